// Goals: composing the orders of the 10 MB generated world (25 000 units, the player's about
// 2 700) and checking them, the dry run of the month included, under 50 ms each; the reachable
// area of a unit with 6 points on a 256 x 256 world under 1 ms per click.
#include "BenchWorld.h"
#include "map/RoutePlan.h"
#include "model/Game.h"
#include "model/Region.h"
#include "orders/ComposeOrders.h"
#include "orders/OrderCheck.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace hq {
namespace {

TGame& World() {
    static std::unique_ptr<TGame> game = [] {
        auto g = std::make_unique<TGame>("bench");
        bench::LoadShippedData(*g, "hq-orders-bench.dat");
        TRepGenOptions o = bench::BigWorld();
        o.UnitsPerRegion = 3.2; // 25 000 units
        bench::ReadGenerated(*g, o);
        return g;
    }();
    return *game;
}

void BM_ComposeOrders(benchmark::State& state) {
    TGame& game = World();
    size_t lines = 0;
    for (auto _ : state) {
        const TStringList composed = ComposeOrders(game);
        lines = composed.size();
        benchmark::DoNotOptimize(composed.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["own_units"] = static_cast<double>(game.PlayerFaction()->Units.size());
}
BENCHMARK(BM_ComposeOrders)->Unit(benchmark::kMillisecond);

void BM_CheckOrders(benchmark::State& state) {
    TGame& game = World();
    const std::string text = OrdersFileText(ComposeOrders(game));
    size_t problems = 0;
    for (auto _ : state) {
        const auto found = CheckOrdersText(text, TRuleSet::Standard, &game);
        problems = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_CheckOrders)->Unit(benchmark::kMillisecond);

void BM_ReachableArea(benchmark::State& state) {
    TGame game("routes");
    TTurn& turn = game.AddTurn(1);
    TTerrainData* plain = turn.FindOrAddTerrain("plain");
    plain->MoveRate = 1;
    for (int y = 0; y < 256; ++y)
        for (int x = y % 2; x < 256; x += 2) {
            TRegion* r = turn.Overworld->AddRegion(x, y);
            r->Terrain = plain;
            r->FullInfo = true;
        }
    TItemData* eagle = turn.FindOrAddItem("EAGL");
    eagle->Type = ItemType::Horses;
    eagle->Capacity = 100;
    eagle->MoveType = 3;
    TUnit unit;
    unit.Items.push_back({eagle, 1, 0});
    unit.Region = turn.Overworld->FindRegion(128, 128);
    const TRouteWorld world(turn.Overworld.get(), {255, 255});
    const int points = RouteStartPoints(unit); // flying: 6
    size_t hexes = 0;
    for (auto _ : state) {
        const TReachable area = world.Reachable("move", unit, 128, 128, points);
        hexes = area.size();
        benchmark::DoNotOptimize(hexes);
    }
    state.counters["points"] = points;
    state.counters["hexes"] = static_cast<double>(hexes);
}
BENCHMARK(BM_ReachableArea)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace hq

BENCHMARK_MAIN();
