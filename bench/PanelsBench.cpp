// The panels of the main window over a read 10 MB world (128 x 128 with a 64 x 64
// underworld in one report): the region page for a region of 40 objects and a 100-line
// battle, the unit list of every unit filled and sorted and re-sorted by a header click,
// and the unit page for a unit of 30 items and 20 skills. Each is timed as the window
// runs it, painting excluded.
#include "BenchWorld.h"
#include "PerFrame.h"
#include "controls/Dialogs.h"
#include "controls/PowerGrid.h"
#include "history/GameData.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/RegionPanel.h"
#include "mainwindow/UnitListPanel.h"
#include "mainwindow/UnitPanel.h"
#include "model/Game.h"
#include "model/Region.h"
#include "report/RepRead.h"
#include "settings/Config.h"
#include "settings/Home.h"
#include "settings/ShippedFiles.h"
#include "text/TextFile.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace hq;

namespace {

TMainForm* Form = nullptr;
TRegion* BusyRegion = nullptr;
TUnit* RichUnit = nullptr;

std::unique_ptr<TGame> ReadWorld() {
    auto game = std::make_unique<TGame>("bench");
    bench::LoadShippedData(*game, "hq-panels-bench.dat");
    TRepGenOptions o = bench::BigWorld();
    // The world lists about 19 600 units; HQ_UNITS_PER_REGION=3.2 makes it 25 000.
    if (const char* perRegion = std::getenv("HQ_UNITS_PER_REGION"))
        o.UnitsPerRegion = std::atof(perRegion);
    bench::ReadGenerated(*game, o);
    return game;
}

// The described region of the current turn with the most units, given 40 objects (its
// units spread over them) and a battle of 100 lines.
TRegion* MakeBusyRegion(TGame& game) {
    TRegion* best = nullptr;
    size_t most = 0;
    game.CurMap(TLevel::Surface)->ForEachRegion([&](TRegion* r) {
        size_t n = 0;
        for (const auto& lf : r->LocalFactions)
            n += lf.Units.size();
        if (r->FullInfo && r->TurnNum == game.CurTurn().Num && n > most) {
            best = r;
            most = n;
        }
    });
    TTurn& t = game.CurTurn();
    TStructData* ship = t.FindOrAddStruct("Longship");
    TStructData* tower = t.FindOrAddStruct("Tower");
    std::vector<TUnit*> units;
    for (const auto& lf : best->LocalFactions)
        units.insert(units.end(), lf.Units.begin(), lf.Units.end());
    for (int i = 0; i < 40; ++i) {
        auto s = std::make_unique<TStruct>();
        s->Data = i % 2 ? ship : tower;
        s->Name = "Object " + std::to_string(i);
        s->Num = 1000 + i;
        for (size_t u = i; u < units.size(); u += 40)
            if (!units[u]->Struct) {
                units[u]->Struct = s.get();
                s->Units.push_back(units[u]);
            }
        best->Structs.push_back(std::move(s));
    }
    best->Battle = std::make_unique<TStringList>();
    for (int i = 0; i < 100; ++i)
        best->Battle->push_back("Unit (" + std::to_string(i) + ") loses " + std::to_string(i % 7) +
                                ", and the battle goes on across the plain.");
    return best;
}

// One of the player's units, given 30 item entries and 20 skills.
TUnit* MakeRichUnit(TGame& game) {
    TTurn& t = game.CurTurn();
    TUnit* unit = game.PlayerFaction()->Units.front().get();
    std::vector<TItemData*> items;
    for (TItemData* d : t.Items)
        items.push_back(d);
    for (const auto& turn : game.Turns)
        for (TItemData* d : turn->Items)
            if (items.size() < 30) items.push_back(d);
    unit->Items.clear();
    for (size_t i = 0; i < 30 && i < items.size(); ++i)
        unit->Items.push_back({items[i], static_cast<int>(i) + 1, 0});
    unit->Skills.clear();
    for (int i = 0; i < 20; ++i)
        unit->Skills.push_back({t.FindOrAddSkill("SK" + std::to_string(i), 1 + i % 5), 30 * i});
    unit->Errors = {"MOVE: Unit has insufficient movement points; remaining moves queued."};
    unit->Events = {"Collects $40 in taxes.", "Studies riding."};
    unit->Orders = {"tax", "study ride"};
    return unit;
}

void ChooseAll() {
    Form->UnitList()->RegionCombo->setCurrentIndex(0);
    Form->UnitList()->FactionCombo->setCurrentIndex(0);
}

void BM_RegionPanel(benchmark::State& state) {
    for (auto _ : state)
        Form->RegionPanel()->ShowRegion(*BusyRegion);
    state.counters["objects"] = static_cast<double>(BusyRegion->Structs.size());
}
BENCHMARK(BM_RegionPanel)->Apply(bench::PerFrame)->Unit(benchmark::kMicrosecond);

void BM_UnitListAll(benchmark::State& state) {
    ChooseAll();
    for (auto _ : state)
        Form->UnitList()->RefreshUnits();
    state.counters["units"] = Form->UnitGrid()->ViewRowCount() - 1;
}
BENCHMARK(BM_UnitListAll)->Apply(bench::PerFrame);

void BM_UnitListHeaderClick(benchmark::State& state) {
    ChooseAll();
    Form->UnitList()->RefreshUnits();
    TPowerGrid& grid = *Form->UnitGrid();
    // Alternates between two columns, so that every click sorts by another one.
    const int columns[] = {grid.AllCols(Col(TUnitColumn::Men))->Position(),
                           grid.AllCols(Col(TUnitColumn::Unit))->Position()};
    int k = 0;
    for (auto _ : state)
        grid.HeaderClick(columns[k++ % 2]);
    state.counters["units"] = grid.ViewRowCount() - 1;
}
BENCHMARK(BM_UnitListHeaderClick)->Apply(bench::PerFrame);

void BM_UnitPanel(benchmark::State& state) {
    for (auto _ : state)
        Form->UnitPanel()->ShowUnit(*RichUnit);
    state.counters["items"] = static_cast<double>(RichUnit->Items.size());
    state.counters["skills"] = static_cast<double>(RichUnit->Skills.size());
}
BENCHMARK(BM_UnitPanel)->Apply(bench::PerFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetHeadlessDialogs(true);
    const fs::path home = fs::temp_directory_path() / "hq-panels-bench-home";
    TConfig settings;
    settings.Home = home.string() + "/";
    PrepareHome(settings.Home);
    {
        TMainForm form(settings);
        Form = &form;
        form.AutoOpenManager = false;
        std::unique_ptr<TGame> game = ReadWorld();
        BusyRegion = MakeBusyRegion(*game);
        RichUnit = MakeRichUnit(*game);
        form.Document().SetGame(std::move(game));
        form.resize(1400, 900);
        benchmark::RunSpecifiedBenchmarks();
        Form = nullptr;
    }
    benchmark::Shutdown();
    fs::remove_all(home);
    return 0;
}
