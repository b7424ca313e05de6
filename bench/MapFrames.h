#pragma once

#include "map/CylinderMap.h"

#include <benchmark/benchmark.h>

namespace hq::bench {

// The hexes a map asked its owner for: the owner's drawing counts them.
inline long long HexesDrawn = 0;

// Runs a frame per iteration and reports how many hexes a frame asked for.
template <class Frame> void CountedFrames(benchmark::State& state, Frame frame) {
    const long long before = HexesDrawn;
    for (auto _ : state)
        frame();
    state.counters["hexes"] = benchmark::Counter(static_cast<double>(HexesDrawn - before),
                                                 benchmark::Counter::kAvgIterations);
}

// The buffer drawn anew and shown in the window.
inline void RedrawFrame(TCylinderMap& map) {
    map.Redraw();
    map.repaint();
}

// A frame of dragging east without end: the view crosses the world's edge again and again.
inline void Scroll10RightFrame(TCylinderMap& map) {
    const TMapRect& v = map.Geometry().ViewRect();
    map.MoveMap(v.Left + 10, v.Top);
    map.repaint();
}

} // namespace hq::bench
