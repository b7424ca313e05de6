// Frame times of the main map on a 1920 x 1080 view of the 10 MB generated world (128 x 128
// with a 64 x 64 underworld), drawn through the main window's own layers from a game read
// from generated reports: the newest turn describes 60% of the world, so fog over regions
// not described in the turn shown darkens the others. Filling a buffer of the same size is
// the bound no drawing can beat. Also: the mini map of a 256 x 256 world, and the picture of
// the whole world that File > Export Map and "hexquire-cli map" write.
#include "BenchWorld.h"
#include "MapFrames.h"
#include "PerFrame.h"
#include "history/GameData.h"
#include "mainwindow/GameDocument.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MiniMapForm.h"
#include "map/CylinderMap.h"
#include "map/MapLayers.h"
#include "map/MapLevel.h"
#include "map/MapRender.h"
#include "model/Game.h"
#include "model/Region.h"
#include "report/RepRead.h"
#include "resources/Resources.h"
#include "settings/Config.h"
#include "settings/Home.h"
#include "settings/ShippedFiles.h"
#include "text/TextFile.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace hq;

namespace {

constexpr int WorldSize = 128;
constexpr TWorldSize World{WorldSize - 1, WorldSize - 1};

TResForm* Res = nullptr;
std::unique_ptr<TGame> Game;
TMapConfig MapSettings; // the layers drawn
TMapLevel Level;
TCylinderMap* Map = nullptr;
std::unique_ptr<TMapLayers> Layers;

// The game: the default reference data (terrain pictures), then two turns of the world.
void ReadWorld() {
    Game = std::make_unique<TGame>("bench");
    bench::LoadShippedData(*Game, "hq-mapview-bench.dat");
    TRepGenOptions o = bench::BigWorld();
    for (const auto& [turn, share] : {std::pair{1, 1.0}, std::pair{2, 0.6}}) {
        o.Turn = turn;
        o.DescribedShare = share;
        bench::ReadGenerated(*Game, o);
    }
    Game->RepaintFactions();
}

// The layer settings a benchmark runs with.
enum TLayers { lyTerrain, lyAll, lyList };

void SetLayers(TLayers layers) {
    TMapConfig& s = MapSettings;
    s = TMapConfig{};
    if (layers == lyTerrain) return;
    s.FogType = 2;
    if (layers == lyList) {
        s.List = 3;
        return;
    }
    s.SettlIcon = 1;
    s.SettlText = 3; // peasants with count: a text in every settled region
    s.Flags = s.SelfFlag = s.OtherFlags = s.OldFlags = true;
    s.Scouts = 1;
    s.MICs = s.MicMonster = s.MicGate = s.MicBattle = true;
    s.Structs = true;
}

void MakeMap() {
    Level.Setup(TLevel::Surface, Game->CurMap(TLevel::Surface), World);
    Layers = std::make_unique<TMapLayers>(*Res);
    Layers->Scene = {Game.get(), TLevel::Surface, &Level, &MapSettings, false};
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
        ++bench::HexesDrawn;
        Layers->Prepare(m.HexSize(), m.PixelScale());
        Layers->DrawHex(m.Geometry(), hx, hy, p, cx, cy);
    };
    Map->OnDrawExtra = [](TCylinderMap& m, int hx, int hy, QPainter& p, int cx, int cy,
                          TCylinderMapDrawState) {
        Layers->DrawExtra(m.Geometry(), hx, hy, p, cx, cy);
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
    SetLayers(static_cast<TLayers>(state.range(0)));
    Map->Redraw();
    Map->repaint(); // texts are made into pictures once
    bench::CountedFrames(state, [] { bench::RedrawFrame(*Map); });
    state.counters["fogged %"] = [] {
        int fogged = 0, all = 0;
        Game->CurMap(TLevel::Surface)->ForEachRegion([&](TRegion* r) {
            ++all;
            fogged += IsFogged(*r, MapSettings.FogType, Game->CurMap(TLevel::Surface)->Turn->Num);
        });
        return all ? 100.0 * fogged / all : 0.0;
    }();
}

// Dragging east without end, across the world's edge.
void BM_Scroll10(benchmark::State& state) {
    SetLayers(static_cast<TLayers>(state.range(0)));
    Map->Redraw();
    bench::CountedFrames(state, [] { bench::Scroll10RightFrame(*Map); });
}

// The whole surface in one picture at 48 pixels a hex, with every layer, and its PNG as
// "hexquire-cli map" writes it.
void BM_WholeMapPicture(benchmark::State& state) {
    SetLayers(lyAll);
    const bool png = state.range(0) != 0;
    for (auto _ : state) {
        const QImage picture = RenderWholeMap(*Layers, Level, {});
        if (png) {
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            QImageWriter writer(&out, "png");
            writer.setCompression(30); // as the command line writes it
            writer.write(picture);
            state.counters["MB"] = out.size() / 1e6;
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// The mini map of a 256 x 256 world: every hex a known region. It lives in a main window
// on settings of a home folder of its own, as the program opens it.
struct TMiniMapProgram {
    TConfig Settings;
    std::unique_ptr<TMainForm> Window;
};
std::unique_ptr<TMiniMapProgram> MiniMapProgram;

void MakeMiniMapWindow() {
    MiniMapProgram = std::make_unique<TMiniMapProgram>();
    TConfig& settings = MiniMapProgram->Settings;
    settings.Home = (std::filesystem::temp_directory_path() / "hq-minimap-bench").string() + "/";
    PrepareHome(settings.Home);
    MiniMapProgram->Window = std::make_unique<TMainForm>(settings);
    TMainForm& window = *MiniMapProgram->Window;
    window.AutoOpenManager = false;
    auto game = std::make_unique<TGame>("mini");
    bench::LoadShippedData(*game, "hq-mapview-bench.dat");
    TTurn& turn = game->AddTurn(1);
    const char* terrains[] = {"plain", "forest", "mountain", "ocean", "desert", "swamp"};
    for (int y = 0; y < 256; ++y)
        for (int x = y % 2; x < 256; x += 2) {
            TRegion* r = turn.Overworld->AddRegion(x, y);
            r->FullInfo = true;
            r->Terrain = turn.FindOrAddTerrain(terrains[(x * 7 + y * 3) % 6]);
        }
    settings.CurrentGame.FixedMap = true;
    settings.CurrentGame.MaxX = 255;
    settings.CurrentGame.MaxY = 255;
    settings.MiniMap.Width = 800;
    settings.MiniMap.Height = 560;
    window.Document().SetGame(std::move(game));
    window.ToggleMiniMap();
    QApplication::processEvents();
}

void BM_MiniMap256(benchmark::State& state) {
    TCylinderMap& mini = *MiniMapProgram->Window->MiniMapWindow()->MiniMap;
    state.counters["columns"] = mini.ColCount();
    for (auto _ : state) {
        mini.Redraw();
        mini.repaint();
    }
}

// The whole command as a player runs it: reading the game folder of the 10 MB report, then
// drawing and writing the picture of its surface with every layer.
std::string CliHome;

void MakeCliGame() {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "hq-cli-map-bench";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const std::string report = (home / "big.rep").string();
    SaveFile(report, GenerateReport(bench::BigWorld()));
    CliHome = (home / "home").string();
    const std::string cli = std::string("\"") + HQ_CLI_BIN + "\" --home \"" + CliHome + "\" ";
    if (std::system((cli + "game new Big > /dev/null").c_str()) != 0 ||
        std::system((cli + "--yes game add Big \"" + report + "\" > /dev/null").c_str()) != 0)
        throw std::runtime_error("the command line could not make the game");
}

void BM_CliMap(benchmark::State& state) {
    const std::string command = std::string("\"") + HQ_CLI_BIN + "\" --home \"" + CliHome +
                                "\" map --game Big --layers all --out \"" + CliHome +
                                "/big.png\" > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("hexquire-cli map failed");
    std::error_code ec;
    state.counters["MB"] = std::filesystem::file_size(CliHome + "/big.png", ec) / 1e6;
}

BENCHMARK(BM_FillBuffer)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_FullRedraw)
    ->Apply(hq::bench::PerFrame)
    ->ArgName("layers")
    ->Arg(lyTerrain)
    ->Arg(lyAll)
    ->Arg(lyList);
BENCHMARK(BM_Scroll10)->Apply(hq::bench::PerFrame)->ArgName("layers")->Arg(lyTerrain)->Arg(lyAll);
BENCHMARK(BM_MiniMap256)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_WholeMapPicture)
    ->Apply(hq::bench::PerFrame)
    ->ArgName("png")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3);
BENCHMARK(BM_CliMap)->Apply(hq::bench::PerFrame)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ReadWorld();
    auto res = std::make_unique<TResForm>();
    Res = res.get();
    MakeMap();
    MakeMiniMapWindow();
    MakeCliGame();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MiniMapProgram.reset();
    delete Map;
    Game.reset();
    return 0;
}
