// Reading speed and memory of the report reader on generated reports.
#include "AllocCounter.h"
#include "BenchWorld.h"
#include "manager/ReportReading.h"
#include "model/Game.h"
#include "report/RepRead.h"
#include "text/TextFile.h"

#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace hq;

namespace {

fs::path BenchFolder() {
    const fs::path dir = fs::temp_directory_path() / "hexquire-bench";
    fs::create_directories(dir);
    return dir;
}

// The report is generated and saved on the first call only; later calls return the same path.
// Callers fetch it before their timed loops, which keeps generating out of the measured time.
const std::string& BigReportFile() {
    static const std::string path = [] {
        const std::string file = (BenchFolder() / "big.rep").string();
        SaveFile(file, GenerateReport(bench::BigWorld()));
        return file;
    }();
    return path;
}

// Twelve turns of the same world, each describing another tenth of it.
const std::vector<TReportFile>& GameFiles() {
    static const std::vector<TReportFile> files = [] {
        const fs::path folder = BenchFolder() / "game";
        TRepGenOptions first = bench::BigWorld();
        first.SliceCount = 10;
        GenerateGame(folder.string(), first, 12);
        std::vector<std::string> paths;
        for (int k = 0; k < 12; ++k)
            paths.push_back((folder / GameFileName(k)).string());
        return OrderReportsOldestFirst(paths);
    }();
    return files;
}

// Reads the same file as BM_ReadReport but only counts its lines, which gives a floor to compare
// the reader's speed with. The file is opened anew in each pass because the stream is at its end
// after one.
void BM_PlainLineScan(benchmark::State& state) {
    const std::string& file = BigReportFile();
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_PlainLineScan)->Unit(benchmark::kMillisecond);

void BM_ReadReport(benchmark::State& state) {
    const std::string& file = BigReportFile();
    size_t units = 0, modelBytes = 0;
    for (auto _ : state) {
        auto game = std::make_unique<TGame>("bench");
        const size_t before = bench::HeapInUse();
        TStringList log;
        const TReadResult result = ReadReport(*game, file, log);
        modelBytes = bench::HeapInUse() - before;
        if (result != TReadResult::Read)
            state.SkipWithError("the generated report did not read cleanly");
        units = 0;
        for (auto& f : game->CurTurn().Factions)
            units += f->Units.size();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    const double size = static_cast<double>(fs::file_size(file));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
    state.counters["MB"] = size / 1e6;
    state.counters["units"] = static_cast<double>(units);
    // What one turn's model holds for each byte of its report.
    state.counters["model_bytes_per_byte"] = static_cast<double>(modelBytes) / size;
}
BENCHMARK(BM_ReadReport)->Unit(benchmark::kMillisecond);

// The largest real report that has a JSON twin, copied out of the shared folder: range 0
// reads the text, 1 the JSON.
void BM_ReadSharedTwin(benchmark::State& state) {
    const fs::path shared = fs::path(HEXQUIRE_SHARED_DIR) / "reports" / "neworigins-faction3";
    const std::string name = state.range(0) == 0 ? "turn14.rep" : "turn14.json";
    std::error_code ec;
    if (!fs::is_regular_file(shared / name, ec)) {
        state.SkipWithError("no shared reports: configure with -DHEXQUIRE_SHARED_DIR");
        return;
    }
    const fs::path file = BenchFolder() / name;
    fs::copy_file(shared / name, file, fs::copy_options::overwrite_existing);
    for (auto _ : state) {
        auto game = std::make_unique<TGame>("bench");
        TStringList log;
        if (ReadReport(*game, file.string(), log) != TReadResult::Read)
            state.SkipWithError("the shared report did not read cleanly");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
    state.SetLabel(name);
}
BENCHMARK(BM_ReadSharedTwin)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The 10 MB world in the New Origins style, whose server writes its report as JSON too:
// index 0 the text, 1 the JSON of the same world and turn.
const std::string& BigTwinFile(int json) {
    static const std::array<std::string, 2> paths = [] {
        TRepGenOptions o = bench::BigWorld();
        o.Style = TRepStyle::NewOrigins;
        const std::string text = (BenchFolder() / "big-twin.rep").string();
        const std::string jsonFile = (BenchFolder() / "big-twin.json").string();
        SaveFile(text, GenerateReport(o));
        SaveFile(jsonFile, GenerateJsonReport(o));
        return std::array<std::string, 2>{text, jsonFile};
    }();
    return paths[json];
}

// The heap one read of the file takes at its peak, the model it leaves included, read on a
// thread of its own: the buffers the JSON reader keeps for the thread count too.
size_t ReadPeak(const std::string& file) {
    size_t peak = 0;
    std::thread([&] {
        bench::ResetHeapPeak();
        const size_t before = bench::HeapInUse();
        TGame game("peak");
        TStringList log;
        ReadReport(game, file, log);
        peak = bench::HeapPeak() - before;
    }).join();
    return peak;
}

// Reading the 10 MB world's report, file to model, as text and as JSON.
void BM_ReadBigTwin(benchmark::State& state) {
    const std::string& file = BigTwinFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto game = std::make_unique<TGame>("bench");
        TStringList log;
        if (ReadReport(*game, file, log) != TReadResult::Read)
            state.SkipWithError("the generated report did not read cleanly");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    const double size = static_cast<double>(fs::file_size(file));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
    state.counters["MB"] = size / 1e6;
    state.counters["peak_MB"] = static_cast<double>(ReadPeak(file)) / 1e6;
    state.SetLabel(state.range(0) == 0 ? "text" : "JSON");
}
BENCHMARK(BM_ReadBigTwin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadGame(benchmark::State& state) {
    const int keep = static_cast<int>(state.range(0));
    const auto& files = GameFiles();
    size_t peak = 0;
    for (auto _ : state) {
        bench::ResetHeapPeak();
        // Unlike in BM_ReadReport, this is taken before the game is made, so the peak includes the
        // empty game. The peak is reset first so that an earlier pass cannot show through.
        const size_t before = bench::HeapInUse();
        auto game = std::make_unique<TGame>("bench");
        TStringList log;
        ReadReportsIntoGame(*game, files, keep, log);
        peak = bench::HeapPeak() - before;
        // The game is expected to hold one turn more than was asked for: 13 turns for keep 12, and
        // 2 for keep 1.
        if (game->Turns.size() != static_cast<size_t>(keep) + 1)
            state.SkipWithError("wrong number of turns kept");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
}
// Runs once with keep 12 and once with keep 1 over the same twelve reports, so the two peaks show
// what keeping the turns costs in memory.
BENCHMARK(BM_ReadGame)->Arg(12)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The 10 MB world as faction 3 and as its ally, faction 4, see it in the same month.
const std::string& AllyFile(int faction) {
    static const std::array<std::string, 2> paths = [] {
        std::array<std::string, 2> files;
        for (int f : {3, 4}) {
            TRepGenOptions o = bench::BigWorld();
            o.PlayerFaction = f;
            files[f - 3] = (BenchFolder() / ("big-" + std::to_string(f) + ".rep")).string();
            SaveFile(files[f - 3], GenerateReport(o));
        }
        return files;
    }();
    return paths[faction - 3];
}

// Goal: merging faction 4's report into the turn faction 3's made costs no more than reading
// faction 4's alone (range 0: alone into a new game, 1: merged into faction 3's turn), and the
// model grows by no more than what the second report adds.
void BM_MergeAllyReport(benchmark::State& state) {
    const bool merge = state.range(0) == 1;
    const std::string& own = AllyFile(3);
    const std::string& ally = AllyFile(4);
    size_t grown = 0, units = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<TGame>("bench");
        TStringList log;
        if (merge && ReadReport(*game, own, log) == TReadResult::Failed)
            state.SkipWithError("faction 3's report did not read");
        const size_t before = bench::HeapInUse();
        state.ResumeTiming();
        if (ReadAllyReport(*game, ally, log) == TReadResult::Failed)
            state.SkipWithError("faction 4's report did not read");
        state.PauseTiming();
        grown = bench::HeapInUse() - before;
        if (game->Turns.size() != 2) state.SkipWithError("the ally's report made a turn");
        units = 0;
        for (auto& f : game->CurTurn().Factions)
            units += f->Units.size();
        game.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(ally)));
    state.counters["model_MB_added"] = static_cast<double>(grown) / 1e6;
    state.counters["units"] = static_cast<double>(units);
    state.SetLabel(merge ? "merged into faction 3's turn" : "alone");
}
BENCHMARK(BM_MergeAllyReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
