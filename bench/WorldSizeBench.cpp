// The world-size guess over the newest turn's maps: a described 128 x 128 world, and a
// turn that knows only a few regions spread as far apart as any world allows. The
// guess looks at the regions there are, so the spread costs nothing.
#include "map/MapLevel.h"
#include "model/Game.h"
#include "model/Region.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace hq;

namespace {

constexpr int WorldSize = 128;

void Describe(TMap& map, int x, int y) {
    map.AddRegion(x, y)->FullInfo = true;
}

void BM_DetectWorldSize_DescribedWorld(benchmark::State& state) {
    TGame game("bench");
    TTurn& turn = game.AddTurn(1);
    for (int y = 0; y < WorldSize; ++y)
        for (int x = y % 2; x < WorldSize; x += 2)
            Describe(*turn.Overworld, x, y);
    for (auto _ : state)
        benchmark::DoNotOptimize(DetectWorldSize(turn));
}
BENCHMARK(BM_DetectWorldSize_DescribedWorld)->Unit(benchmark::kMicrosecond);

void BM_DetectWorldSize_FarApart(benchmark::State& state) {
    TGame game("bench");
    TTurn& turn = game.AddTurn(1);
    for (TMap* map : {turn.Overworld.get(), turn.Underworld.get()}) {
        Describe(*map, -MaxCoordinate, -MaxCoordinate);
        Describe(*map, MaxCoordinate, MaxCoordinate);
        Describe(*map, -MaxCoordinate, MaxCoordinate);
        Describe(*map, MaxCoordinate, -MaxCoordinate);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DetectWorldSize(turn));
}
BENCHMARK(BM_DetectWorldSize_FarApart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
