// Saving and loading the history of a big world: a 128 x 128 map on both
// levels with every hex described, as after a long game.
#include "history/GameData.h"
#include "history/MapHistory.h"
#include "model/Game.h"
#include "model/Region.h"
#include "model/WordTables.h"
#include "settings/Config.h"
#include "settings/ShippedFiles.h"
#include "text/TextFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace hq;

namespace {

// Columns wrap round at this width and rows do not. It has to stay even: a step over the edge,
// from column 127 to 0, must change the column from odd to even just as an inner step does.
constexpr int WorldSize = 128;

std::string Named(std::string prefix, int n) {
    return prefix += std::to_string(n);
}
// Serves the skill codes in FillWorld: "GRAI" with "S" gives "GRAIS", so each item gets a skill
// code of its own.
std::string Named(std::string prefix, const char* suffix) {
    return prefix += suffix;
}

// The name is the same in every run, so each benchmark passes a different one, and removes its
// file when done.
std::string TempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("hexquire-bench-" + name)).string();
}

// Call it after the timing loop, when the number of rounds is final, and before the file is
// removed, as file_size throws for a missing file. The bytes are the total over all rounds, from
// which the library works out the throughput.
void ReportSize(benchmark::State& state, const std::string& path) {
    const auto size = static_cast<int64_t>(std::filesystem::file_size(path));
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_bytes"] = static_cast<double>(size);
}

// Saving the game into a scratch file of that name, over and over.
void TimeSave(benchmark::State& state, const TGame& game, const std::string& name,
              void (*save)(const TGame&, const std::string&, std::string_view)) {
    const std::string path = TempFile(name);
    for (auto _ : state)
        save(game, path, ProgramVersion);
    ReportSize(state, path);
    std::filesystem::remove(path);
}

// Loading the scratch file that write made into a game just created, as opening a game does;
// the game of the last round, for a look at what was read.
using TLoader = std::vector<THistoryProblem> (*)(TGame&, const std::string&);
std::unique_ptr<TGame> TimeLoad(benchmark::State& state, const std::string& name,
                                const std::function<void(const std::string&)>& write,
                                TLoader load) {
    const std::string path = TempFile(name);
    // Runs once, ahead of the loop, so building and saving the game to be loaded is not timed.
    write(path);
    std::unique_ptr<TGame> game;
    for (auto _ : state) {
        // The assignment also destroys the game of the round before. Both that and the creation of
        // the new one stay out of the time.
        state.PauseTiming();
        game = std::make_unique<TGame>("bench");
        state.ResumeTiming();
        // The list of problems is dropped here; callers judge the load by looking at the returned
        // game.
        load(*game, path);
    }
    ReportSize(state, path);
    std::filesystem::remove(path);
    return game;
}

// Nothing here is random: all values come from the coordinates, so every call builds the same
// world and file sizes can be compared between runs.
std::unique_ptr<TGame> FillWorld() {
    auto game = std::make_unique<TGame>("bench");
    TTurn& h = game->HistoryTurn();
    const char* terrains[] = {"plain", "forest", "mountain", "swamp", "jungle", "ocean"};
    const char* codes[] = {"GRAI", "LIVE", "IRON", "WOOD", "STON", "HORS", "FUR", "WINE"};
    for (const char* t : terrains)
        h.FindOrAddTerrain(t)->MoveRate = 0.5;
    for (const char* c : codes) {
        TItemData* item = h.FindOrAddItem(c);
        item->Name = item->Plural = c;
        item->ProduceSkill = h.FindOrAddSkill(Named(c, "S"), 1);
    }
    TStructData* tower = h.FindOrAddStruct("Tower");
    tower->Type = 1;
    h.Gates = 40;
    // Steps to the neighbour in directions 1 to 6; entry 0 only fills the place, since exits count
    // from 1. Directions d and d + 3 are opposite: 1 goes two rows up, 4 two rows down.
    const int dx[] = {0, 0, 1, 1, 0, -1, -1};
    const int dy[] = {0, -2, -1, 1, 2, 1, -1};
    for (TMap* map : {h.Overworld.get(), h.Underworld.get()}) {
        for (int y = 0; y < WorldSize; ++y) {
            // Only places where x and y are both even or both odd are hexes, which makes 64 in a
            // row and 8192 on each map.
            for (int x = y % 2; x < WorldSize; x += 2) {
                // Many hexes were already asked for as a neighbour's exit: (1, 1) comes up first
                // as exit 3 of (0, 0). The exits lead to the regions described here only if a
                // second call gives back the same region.
                TRegion* r = map->AddRegion(x, y);
                // Spreads the values over the map. At (3, 1) k is 24: terrain 24 % 6 = 0 is
                // "plain", the name is "Province 24", there is no town as 24 % 5 is 4, and the
                // race is codes[0], "GRAI".
                const int k = x * 7 + y * 3;
                r->FullInfo = true;
                r->Terrain = h.FindOrAddTerrain(terrains[k % 6]);
                r->Name = Named("Province ", k % 97);
                if (k % 5 == 0) {
                    r->TownName = Named("Town ", k);
                    r->TownType = 1 + k % 3;
                }
                r->Race = h.FindOrAddItem(codes[k % 8]);
                r->Peasants = 1000 + k % 3000;
                r->Silver = 5000 + k;
                r->Wages = 12;
                r->MaxWages = 500 + k % 700;
                r->Entertainment = 40 + k % 60;
                for (int d = 1; d <= 6; ++d) {
                    // WorldSize is added first because % keeps the sign in C++: from column 0 a
                    // step left gives (0 - 1 + 128) % 128 = 127. Rows beyond the top or bottom get
                    // no exit, so row 0 lacks directions 1, 2 and 6.
                    const int ex = (x + dx[d] + WorldSize) % WorldSize, ey = y + dy[d];
                    if (ey >= 0 && ey < WorldSize) r->Exits[d] = map->AddRegion(ex, ey);
                }
                // The offsets 0 and 3 here and 1 for the goods on sale differ modulo 8, so no
                // region both wants and sells the same item.
                r->Wanted = {{h.FindOrAddItem(codes[k % 8]), 10 + k % 50, 30 + k % 20},
                             {h.FindOrAddItem(codes[(k + 3) % 8]), -1, 80}};
                r->ForSale = {{h.FindOrAddItem(codes[(k + 1) % 8]), 25, 60}};
                r->Products = {{h.FindOrAddItem(codes[k % 8]), 20 + k % 30, 0},
                               {h.FindOrAddItem(codes[(k + 5) % 8]), 5, 0}};
                // k is even at every hex, because x and y are both even or both odd, so this holds
                // for half of them and not a quarter.
                if (k % 4 == 0) {
                    auto s = std::make_unique<TStruct>();
                    // All buildings point to the one tower record of the game, while each region
                    // owns its own TStruct.
                    s->Data = tower;
                    s->Name = "Building";
                    s->Num = 1 + k % 10;
                    r->Structs.push_back(std::move(s));
                }
            }
        }
    }
    return game;
}

void BM_SaveMapHistory(benchmark::State& state) {
    // The temporary game lives until the whole call ends, so the reference TimeSave holds stays
    // valid, and it is built before the timing starts.
    TimeSave(state, *FillWorld(), "save.map", SaveMapHistory);
}
BENCHMARK(BM_SaveMapHistory)->Unit(benchmark::kMillisecond);

void BM_LoadMapHistory(benchmark::State& state) {
    const auto game = TimeLoad(
        state, "load.map",
        [](const std::string& path) { SaveMapHistory(*FillWorld(), path, ProgramVersion); },
        LoadMapHistory);
    // The last hex FillWorld visits on a map: row 127 is odd, so its columns run 1, 3 and on to
    // 127.
    if (game->HistoryTurn().Overworld->FindRegion(WorldSize - 1, WorldSize - 1) == nullptr)
        state.SkipWithError("the map did not load completely");
}
BENCHMARK(BM_LoadMapHistory)->Unit(benchmark::kMillisecond);

// The game data file of a big game: many skill levels with specialists.
std::unique_ptr<TGame> FillData() {
    auto game = std::make_unique<TGame>("bench");
    TTurn& h = game->HistoryTurn();
    std::vector<TItemData*> races;
    for (int i = 0; i < 400; ++i) {
        TItemData* item = h.FindOrAddItem(Named("I", i));
        item->Name = Named("item ", i);
        item->Plural = Named("items ", i);
        item->Type = ItemTypeOf(i % 9);
        item->Weight = i % 50;
        // Collected for the specialists below, which need at least ten. Each remainder of i % 9
        // comes up 44 or 45 times in 400 items.
        if (item->Type == ItemType::Men) races.push_back(item);
    }
    for (int i = 0; i < 300; ++i) {
        // 300 skills of 5 levels make the 1500 records BM_LoadGameData expects; change the two
        // together. Levels 3 to 5 are not common and get ten specialists each.
        for (int level = 1; level <= 5; ++level) {
            TSkillData* s = h.FindOrAddSkill(Named("S", i), level);
            s->Name = Named("skill ", i);
            s->Description = std::string(300, 'd');
            s->Common = level < 3;
            if (!s->Common) s->Specialists.assign(races.begin(), races.begin() + 10);
        }
    }
    // Reads Items by index, so it has to come after the loop that adds the items.
    for (int i = 0; i < 100; ++i)
        h.FindOrAddStruct(Named("Object ", i))->ItemLink1 = h.Items[i];
    for (int i = 0; i < 200; ++i)
        h.FindOrAddFaction(i + 1)->Name = Named("Faction ", i + 1);
    return game;
}

void BM_SaveGameData(benchmark::State& state) {
    TimeSave(state, *FillData(), "save.dat", SaveGameData);
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMillisecond);

void BM_LoadGameData(benchmark::State& state) {
    const auto game = TimeLoad(
        state, "load.dat",
        [](const std::string& path) { SaveGameData(*FillData(), path, ProgramVersion); },
        LoadGameData);
    // An exact count, so both missing and doubled skill levels are reported.
    if (game->HistoryTurn().Skills.size() != 1500)
        state.SkipWithError("the data did not load completely");
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

// The shipped default data, which every new game loads before its first report.
void BM_LoadDefaultData(benchmark::State& state) {
    const auto game = TimeLoad(
        state, "default.dat",
        [](const std::string& path) {
            // With no such shipped file an empty one is written, and the check for skills after
            // the loading is what reports a load that brought nothing.
            SaveFile(path, std::string(ShippedFile("hexquire.dat").value_or("")));
        },
        LoadGameData);
    // The amount of default data is not fixed here, so the check asks only for some skills and not
    // for a number.
    if (game->HistoryTurn().Skills.empty()) state.SkipWithError("the default data did not load");
}
BENCHMARK(BM_LoadDefaultData)->Unit(benchmark::kMicrosecond);

// A settings file's save as every command makes several: a temporary file beside it,
// written, synced, renamed over the old one, the folder synced.
void BM_SaveSettingsSizedFile(benchmark::State& state) {
    const std::string path = TempFile("game.ini");
    // Made once outside the loop, so a round times SaveFile alone. From the second round on, the
    // save replaces an existing file of the same 1024 bytes.
    const std::string text(1024, 'x');
    for (auto _ : state)
        SaveFile(path, text);
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveSettingsSizedFile)->Unit(benchmark::kMicrosecond);

} // namespace
