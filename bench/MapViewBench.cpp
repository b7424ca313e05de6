// Frame times of the main map on a 1920 x 1080 view of a 128 x 128 world, drawn through the
// main window's own terrain layer from a game read from generated reports: the newest turn
// describes 60% of the world, so that with fog over regions not described in the turn shown
// the others are darkened. Filling a buffer of the same size is the bound no drawing can beat.
#include "RepGen.h"
#include "history/GameData.h"
#include "mainwindow/TerrainLayer.h"
#include "map/CylinderMap.h"
#include "map/MapLevel.h"
#include "model/Game.h"
#include "model/Region.h"
#include "report/RepRead.h"
#include "resources/Resources.h"
#include "settings/Config.h"
#include "settings/ShippedFiles.h"
#include "text/TextFile.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "PerFrame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace hq;

namespace {

constexpr int WorldSize = 128;

TResForm* Res = nullptr;
std::unique_ptr<TGame> Game;
TMapLevel Level;
TCylinderMap* Map = nullptr;
std::unique_ptr<TTerrainLayer> Layer;
long long HexesDrawn = 0;

// The game: the default reference data (terrain pictures), then two turns of the world.
void ReadWorld() {
    Game = std::make_unique<TGame>("bench");
    const auto data = ShippedFile("hexquire.dat");
    const std::string file = (std::filesystem::temp_directory_path() / "hq-mapview-bench.dat").string();
    SaveFile(file, std::string(*data));
    LoadGameData(*Game, file);
    std::filesystem::remove(file);

    TRepGenOptions o;
    o.Seed = 7;
    o.Width = o.Height = WorldSize;
    o.UnderWidth = o.UnderHeight = 0;
    o.UnitsPerRegion = 0.3;
    TStringList log;
    for (const auto& [turn, share] : {std::pair{1, 1.0}, std::pair{2, 0.6}}) {
        o.Turn = turn;
        o.DescribedShare = share;
        if (ReadReportLines(*Game, SplitLines(GenerateReport(o)), "generated", log) == rrFailed)
            throw std::runtime_error("the generated report could not be read");
    }
    Config.Map.FogType = 2;
    Config.CurrentGame.MaxX = WorldSize - 1;
    Config.CurrentGame.MaxY = WorldSize - 1;
}

void CountHexes(benchmark::State& state, long long before) {
    state.counters["hexes"] = benchmark::Counter(static_cast<double>(HexesDrawn - before),
                                                 benchmark::Counter::kAvgIterations);
}

void MakeMap() {
    Level.Setup(0, Game->CurMap(0), {Config.CurrentGame.MaxX, Config.CurrentGame.MaxY});
    Layer = std::make_unique<TTerrainLayer>(*Res, Level);
    // The main window's settings of its map.
    Map = new TCylinderMap;
    Map->resize(1920, 1080);
    Map->SetColor(Qt::black);
    Map->SetGridColor(QColor(128, 128, 128));
    Map->SetHexSize(48);
    Map->SetCellWidth(48);
    Map->SetCellHeight(120);
    Map->SetMargin(15);
    Map->SetColCount(Level.ColCount);
    Map->SetRowCount(Level.RowCount);
    Map->SetFirstOdd(Level.FirstOdd);
    Map->OnDrawHex = [](TCylinderMap& m, int hx, int hy, QPainter& p, int cx, int cy,
                        TCylinderMapDrawState) {
        ++HexesDrawn;
        Layer->DrawHex(m, Game->CurMap(0), hx, hy, p, cx, cy);
    };
    Map->show();
    QApplication::processEvents();
    Map->CenterOn(Level.ColCount / 2, Level.RowCount / 2);
    Map->Redraw();
    Map->repaint();
}

void BM_FillBuffer(benchmark::State& state) {
    QImage buffer(Map->Geometry().BufferWidth(), Map->Geometry().BufferHeight(),
                  QImage::Format_RGB32);
    for (auto _ : state) {
        buffer.fill(Qt::black);
        benchmark::ClobberMemory();
    }
}

void BM_FullRedraw(benchmark::State& state) {
    const long long before = HexesDrawn;
    for (auto _ : state) {
        Map->Redraw();
        Map->repaint();
    }
    CountHexes(state, before);
    state.counters["fogged %"] = [] {
        int fogged = 0, all = 0;
        Game->CurMap(0)->ForEachRegion([&](TRegion* r) {
            ++all;
            fogged += IsFogged(*r, Config.Map.FogType, Game->CurMap(0)->Turn->Num);
        });
        return all ? 100.0 * fogged / all : 0.0;
    }();
}

// Dragging east without end, across the world's edge.
void BM_Scroll10(benchmark::State& state) {
    Map->Redraw();
    const long long before = HexesDrawn;
    for (auto _ : state) {
        const TMapRect& v = Map->Geometry().ViewRect();
        Map->MoveMap(v.Left + 10, v.Top);
        Map->repaint();
    }
    CountHexes(state, before);
}

BENCHMARK(BM_FillBuffer)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_FullRedraw)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_Scroll10)->Apply(hq::bench::PerFrame);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ReadWorld();
    auto res = std::make_unique<TResForm>();
    Res = res.get();
    MakeMap();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Map;
    Game.reset();
    return 0;
}
