// Frame times of the hex map on a 1920 x 1080 view of a 128 x 128 world drawn the way the
// main window draws it: one of 12 terrain pictures of 49 x 43 per hex, a darkened copy of
// it for fogged hexes, the grid on top. Filling a buffer of the same size is the bound no
// drawing can beat.
#include "MapFrames.h"
#include "PerFrame.h"
#include "map/CylinderMap.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace hq;

namespace {

constexpr int WorldSize = 128;

struct TWorld {
    std::vector<QPixmap> Terrains, Fogged;
    std::vector<std::uint8_t> Terrain; // picture index per hex, row after row
    std::vector<bool> Fog;
};

TWorld MakeWorld() {
    TWorld w;
    for (int i = 0; i < 12; ++i) {
        QPixmap pic(49, 43);
        pic.fill(Qt::transparent);
        QPainter p(&pic);
        const QColor c = QColor::fromHsv(i * 30, 160 + i * 7, 150 + i * 8);
        p.setPen(c.darker(130));
        p.setBrush(c);
        const QPoint hex[] = {{0, 21}, {12, 42}, {36, 42}, {48, 21}, {36, 0}, {12, 0}};
        p.drawPolygon(hex, 6);
        p.end();
        QPixmap dark = pic;
        QPainter d(&dark);
        d.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        d.fillRect(dark.rect(), QColor(0, 0, 0, 128));
        d.end();
        w.Terrains.push_back(pic);
        w.Fogged.push_back(dark);
    }
    std::uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < WorldSize * WorldSize; ++i) {
        w.Terrain.push_back(static_cast<std::uint8_t>((next() >> 16) % 12));
        w.Fog.push_back((next() >> 16) % 3 == 0);
    }
    return w;
}

TWorld* World = nullptr;
TCylinderMap* Map = nullptr;

void MakeMap() {
    Map = new TCylinderMap;
    Map->resize(1920, 1080);
    Map->SetColor(Qt::black);
    Map->SetGridColor(Qt::gray);
    Map->SetCellHeight(120);
    Map->SetColCount(WorldSize);
    Map->SetRowCount(WorldSize);
    Map->OnDrawHex = [](TCylinderMap& m, int hx, int hy, QPainter& p, int cx, int cy,
                        TCylinderMapDrawState) {
        ++bench::HexesDrawn;
        const int i = hy * WorldSize + hx;
        const TCylinderGeometry& g = m.Geometry();
        p.drawPixmap(cx - g.Half(), cy - g.HalfHeight(),
                     (World->Fog[i] ? World->Fogged : World->Terrains)[World->Terrain[i]]);
    };
    Map->show();
    QApplication::processEvents(); // the window is exposed only then, and paints
    Map->CenterOn(WorldSize / 2, WorldSize / 2);
    Map->Redraw();
    Map->repaint();
}

void BM_FillBuffer(benchmark::State& state) {
    QPixmap buffer(Map->Geometry().BufferWidth(), Map->Geometry().BufferHeight());
    for (auto _ : state) {
        buffer.fill(Qt::black);
        benchmark::ClobberMemory();
    }
}

// Copying the buffer to the window, as every frame does.
void BM_Paint(benchmark::State& state) {
    for (auto _ : state)
        Map->repaint();
}

// The buffer alone, then the buffer shown in the window.
void BM_RedrawBuffer(benchmark::State& state) {
    bench::CountedFrames(state, [] { Map->Redraw(); });
}

void BM_RedrawFrame(benchmark::State& state) {
    bench::CountedFrames(state, [] { bench::RedrawFrame(*Map); });
}

// Dragging east without end: the view crosses the world's edge every 460 frames.
void BM_Scroll10Right(benchmark::State& state) {
    Map->Redraw();
    bench::CountedFrames(state, [] { bench::Scroll10RightFrame(*Map); });
}

// Dragging north and south between the map's top and bottom, and dx east with it.
void ScrollUpAndDown(benchmark::State& state, int dx) {
    Map->MoveMap(0, 0);
    Map->Redraw();
    int dy = 10;
    const int bottom = Map->Geometry().MapHeight() - Map->height();
    bench::CountedFrames(state, [&] {
        const TMapRect& v = Map->Geometry().ViewRect();
        if (v.Top + dy < 0 || v.Top + dy > bottom) dy = -dy;
        Map->MoveMap(v.Left + dx, v.Top + dy);
        Map->repaint();
    });
}

void BM_Scroll10Down(benchmark::State& state) {
    ScrollUpAndDown(state, 0);
}
void BM_Scroll10Diagonal(benchmark::State& state) {
    ScrollUpAndDown(state, 10);
}

BENCHMARK(BM_FillBuffer)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_Paint)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_RedrawBuffer)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_RedrawFrame)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_Scroll10Right)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_Scroll10Down)->Apply(hq::bench::PerFrame);
BENCHMARK(BM_Scroll10Diagonal)->Apply(hq::bench::PerFrame);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto world = std::make_unique<TWorld>(MakeWorld());
    World = world.get();
    MakeMap();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Map;
    return 0;
}
