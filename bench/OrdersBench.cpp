// Goals: composing the orders of the 10 MB generated world (25 000 units, the player's about
// 2 700) and checking them, the dry run of the month included, under 50 ms each; the reachable
// area of a unit with 6 points on a 256 x 256 world under 1 ms per click. The orders editor in
// that world: one word completed under 5 ms; a unit page's check (its orders in the whole
// file) under 50 ms; every line of the file coloured, as the orders window opens, under 100 ms.
#include "BenchWorld.h"
#include "map/RoutePlan.h"
#include "model/Game.h"
#include "model/Region.h"
#include "orders/ComposeOrders.h"
#include "orders/EditorNames.h"
#include "orders/EditorProblems.h"
#include "orders/OrderCheck.h"
#include "orders/OrderSyntax.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace hq {
namespace {

// The world is built on the first call and kept for the whole run. The benchmarks call this before
// their timed loops, so loading and reading the world never counts in their times.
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
    // The text is composed once, ahead of the loop, so that only the check is timed. Its size is
    // reported as "bytes" below.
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

// The player's unit with the most neighbours in its region, and its items.
const TUnit& BusyUnit(const TGame& game) {
    const TUnit* busy = nullptr;
    size_t most = 0;
    for (const auto& u : game.PlayerFaction()->Units)
        if (const size_t n = RegionUnits(*u).size(); !busy || n > most) {
            busy = u.get();
            most = n;
        }
    return *busy;
}

// A word completed where the lists are longest: the region's units, the items, the skills,
// the order words.
void BM_CompleteWord(benchmark::State& state) {
    const TGame& game = World();
    const TEditorNames names(TRuleSet::Standard, &game);
    const TUnit& unit = BusyUnit(game);
    const std::string give = "give " + std::to_string(RegionUnits(unit).front()->Num) + " 5 ";
    const std::string lines[] = {"give ", give, "study ", "s", "move n ne "};
    size_t offered = 0;
    for (auto _ : state) {
        const std::string& line = lines[offered++ % std::size(lines)];
        const TCompletion c = CompleteAt(line, line.size(), names, &unit, TEditScope::Unit);
        benchmark::DoNotOptimize(c.Candidates.data());
    }
    state.counters["neighbours"] = static_cast<double>(RegionUnits(unit).size());
}
BENCHMARK(BM_CompleteWord)->Unit(benchmark::kMicrosecond);

// What the editor builds once a game or turn: the names and the player's units by number.
void BM_EditorNames(benchmark::State& state) {
    const TGame& game = World();
    for (auto _ : state) {
        const TEditorNames names(TRuleSet::Standard, &game);
        benchmark::DoNotOptimize(&names);
    }
}
BENCHMARK(BM_EditorNames)->Unit(benchmark::kMillisecond);

void BM_ColourOrdersFile(benchmark::State& state) {
    const TGame& game = World();
    const TEditorNames names(TRuleSet::Standard, &game);
    const TStringList lines = ComposeOrders(game);
    for (auto _ : state) {
        const TUnit* unit = nullptr;
        size_t spans = 0;
        for (const std::string& line : lines) {
            if (const std::optional<int> num = UnitLineNumber(line)) unit = names.OwnUnit(*num);
            spans += ClassifyLine(line, names, unit).size();
        }
        benchmark::DoNotOptimize(spans);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_ColourOrdersFile)->Unit(benchmark::kMillisecond);

void BM_UnitPageCheck(benchmark::State& state) {
    const TGame& game = World();
    const TUnit& unit = BusyUnit(game);
    for (auto _ : state) {
        const auto found = UnitOrderProblems(game, unit, TRuleSet::Standard);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_UnitPageCheck)->Unit(benchmark::kMillisecond);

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
