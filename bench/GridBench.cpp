// Filling and sorting a list the size of a big faction's unit list, and resorting it
// by a header click on a text, a number and a date column.
#include "controls/GridModel.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>

using namespace hq;

namespace {

void Fill(TGridModel& g, int rows) {
    std::mt19937 random(1);
    const char* months[] = {"jan", "feb", "mar", "apr", "may", "jun"};
    g.SetColCount(4);
    g.AllCols(1)->Format = TColFormat::Number;
    g.AllCols(2)->Format = TColFormat::Date;
    g.SetRowCount(g.FixedRows());
    for (int r = 0; r < rows; ++r) {
        TPowerGridRow& row = g.AddRow();
        row.Texts = {"Unit " + std::to_string(random() % 100000), std::to_string(random() % 200),
                     std::string(months[random() % 6]) + " " + std::to_string(random() % 9 + 1),
                     random() % 3 ? "Elves (3)" : "Orcs (7)"};
    }
    g.RefreshRows();
}

void FillAndRefresh(benchmark::State& state) {
    for (auto _ : state) {
        TGridModel g;
        Fill(g, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(g.Rows(1));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void HeaderClickSort(benchmark::State& state) {
    TGridModel g;
    Fill(g, static_cast<int>(state.range(0)));
    const int col = static_cast<int>(state.range(1));
    for (auto _ : state)
        g.HeaderClick(col); // flips the order each time after the first
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(FillAndRefresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaderClickSort)
    ->ArgsProduct({{10000}, {0, 1, 2, 3}})
    ->ArgNames({"rows", "col"})
    ->Unit(benchmark::kMillisecond);
