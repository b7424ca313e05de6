/*
 * Keeps one open game for the fuzz harnesses to feed with game data, map history and reports, and
 * offers round trips for the history and settings formats. An input begins with OpenDefaultGame or
 * OpenEmptyGame, goes through the functions that work on Open, and ends with FinishInput. The
 * default game is read once and then put back from snapshots, so its original records must keep
 * their addresses and their places in the lists. The functions that load, read, fold, show or save
 * expect an open game and do not check for one. The round trips use objects of their own and leave
 * Open alone.
 */
#include "FuzzModel.h"

#include "controls/GridModel.h"
#include "history/GameData.h"
#include "history/MapHistory.h"
#include "manager/GameManager.h"
#include "manager/ReportReading.h"
#include "map/MapLevel.h"
#include "model/Game.h"
#include "report/JsonReportReader.h"
#include "settings/Config.h"
#include "settings/ShippedFiles.h"
#include "text/TextFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hq::fuzz {

namespace {

// Aborts instead of returning an error, because a broken starting state would make the results of
// the inputs after it meaningless.
[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "fuzz setup: %s\n", message.c_str());
    std::abort();
}

// Removed at exit; each process has its own, so parallel jobs never share files.
struct TScratch {
    fs::path Dir;

    TScratch() {
        std::error_code ec;
        const fs::path shm = "/dev/shm";
        // The error code keeps a missing folder from throwing; the usual temporary folder is taken
        // then. On Linux /dev/shm lies in memory, which suits files rewritten for each input.
        const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
        Dir = base / ("hexquire-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(Dir, ec);
        // A folder that already exists is no error for create_directories, so this stops only when
        // there is really nowhere to write.
        if (ec) Fail("cannot create " + Dir.string() + ": " + ec.message());
    }
    ~TScratch() {
        std::error_code ec;
        // The overload with an error code is used so that a failed removal does not throw out of
        // the destructor.
        fs::remove_all(Dir, ec);
    }
};

// Made on first use, so the folder exists before the first path into it is handed out.
TScratch& Scratch() {
    static TScratch scratch;
    return scratch;
}

std::string Shipped(std::string_view name) {
    const auto file = ShippedFile(name);
    if (!file) Fail("the program ships no " + std::string(name));
    return std::string(*file);
}

// The open game; the harnesses work on it alone.
TGame* Open = nullptr;
// Open itself owns nothing: it points either here or into DefaultGame, and has to be set again
// whenever the game it points to goes away.
std::unique_ptr<TGame> OwnedGame; // the open game unless it is the default one

// The settings as at the program's start, in the scratch folder as the home folder.
const TConfig& ShippedSettings() {
    static const TConfig shipped = [] {
        TConfig c;
        // Home ends with a slash because file names are appended to it directly.
        c.Home = Scratch().Dir.string() + "/";
        c.ReadLines(SplitLines(Shipped("hexquire.ini")));
        return c;
    }();
    return shipped;
}

// The game's copy of the settings' attitude colours.
void ResetProgramState(TGame& game) {
    game.Colors = AttitudeColorsOf(ShippedSettings().Attitudes);
}

// The savers write to a file, so the text takes a detour through one scratch file that each call
// overwrites. A file that cannot be read gives an empty text.
std::string SavedText(const TGame& game,
                      void (*save)(const TGame&, const std::string&, std::string_view)) {
    const std::string path = ScratchPath("check");
    save(game, path, ShippedSettings().Version);
    return LoadFile(path).value_or("");
}

// What a list held after the default data was read: its records, which stay allocated,
// and their values. Records that later came in are always behind those.
template <class T> struct TListSnapshot {
    // Addresses of the objects themselves, not of their owners, so they stay valid when the list
    // moves its owning pointers about.
    std::vector<T*> Records;
    std::vector<T> Values;

    template <class List> explicit TListSnapshot(const List& list) {
        for (const auto& r : list) {
            Records.push_back(&*r);
            Values.push_back(*r);
        }
    }

    // True if nothing was added. With 40 originals in a list of 42 it checks the first 40 and
    // returns false; a list of 39, or one in another order, ends the run, since the snapshot could
    // no longer be matched by position.
    template <class List> bool OnlyOriginals(const List& list) const {
        if (list.size() < Records.size())
            Fail("a record of the default data was taken out of the history");
        for (size_t i = 0; i < Records.size(); ++i)
            if (&*list[i] != Records[i])
                Fail("the history's records of the default data changed places");
        return list.size() == Records.size();
    }

    // Assigns into the existing objects, so pointers held elsewhere to the original records stay
    // good.
    void RestoreValues() const {
        for (size_t i = 0; i < Records.size(); ++i)
            *Records[i] = Values[i];
    }

    // The values first: the store indexes the records again by their restored keys.
    template <class Store> void RestoreStore(Store& store) const {
        RestoreValues();
        if (OnlyOriginals(store)) return;
        // Empties the store and takes over its records. The originals stand in front and are moved
        // back in their old order; the later ones are destroyed with this list at the end of the
        // function.
        auto all = store.TakeAll();
        for (size_t i = 0; i < Records.size(); ++i)
            store.Add(std::move(all[i]));
    }

    template <class Owners> void RestoreOwners(Owners& owners) const {
        RestoreValues();
        // OnlyOriginals has already ruled out a shorter list, so the resize can only cut off what
        // was added.
        if (!OnlyOriginals(owners)) owners.resize(Records.size());
    }
};

// The open game as it is right after reading the default data, and the way back to that
// state: every input runs in this one game, which is far cheaper than reading the data
// or copying it for each. With HEXQUIRE_FUZZ_CHECK_RESET set (the seed runs under ctest
// set it), each return is checked against the files that the fresh game wrote.
class TDefaultGame {
public:
    TDefaultGame()
        : game_(Load()), filters_(game_->AvFilters), factionData_(History().FactionData),
          items_(History().Items), skills_(History().Skills), structs_(History().Structs),
          terrains_(History().Terrains), weathers_(History().Weathers),
          check_(std::getenv("HEXQUIRE_FUZZ_CHECK_RESET") != nullptr) {
        const TTurn& h = History();
        // Reset sets these back to zero or empty without a snapshot. That is right only if the
        // default data leaves them so, hence the check before the first input.
        if (h.Num != 0 || !h.Overworld->IsEmpty() || !h.Underworld->IsEmpty() || h.Gates != 0 ||
            h.Unclaimed != 0 || !h.Events.empty() || !h.Errors.empty())
            Fail("the default data holds more than records: the reset must learn it");
        for (const auto& f : h.Factions) {
            // RestoreFactions clears the units for the same reason: there must be none to begin
            // with.
            if (!f->Units.empty()) Fail("the default data holds units: the reset must learn them");
            factions_.push_back({f.get(), f->Attitude, f->Data, f->Name, f->Num});
        }
        // Taken from the fresh game as the measure for the check in Reset.
        gameData_ = SavedText(*game_, SaveGameData);
        mapHistory_ = SavedText(*game_, SaveMapHistory);
    }

    TGame& Game() const { return *game_; }
    // Untouched since it was read or reset; false once a harness has it.
    bool Fresh = true;

    void Reset() {
        TGame& g = *game_;
        // Turn 0 is the history and stays; the later turns are dropped from the newest back.
        while (g.Turns.size() > 1)
            g.Turns.pop_back();
        g.Name = "fuzz";
        g.Password = DefaultPassword;
        g.HistoryProblems.clear();
        filters_.RestoreOwners(g.AvFilters);
        TTurn& h = History();
        h.WarPoints = h.TradePoints = h.MagicPoints = h.MartialPoints = h.Unclaimed = 0;
        h.Gates = 0;
        h.Events.clear();
        h.Errors.clear();
        // Sets each faction's Data back to its original record. That record is still there, as
        // RestoreOwners drops only records added later.
        RestoreFactions(h.Factions);
        factionData_.RestoreOwners(h.FactionData);
        items_.RestoreStore(h.Items);
        skills_.RestoreStore(h.Skills);
        structs_.RestoreStore(h.Structs);
        terrains_.RestoreStore(h.Terrains);
        weathers_.RestoreStore(h.Weathers);
        // The maps were empty after loading, which the constructor has checked, so new ones
        // restore them fully.
        h.Overworld = std::make_unique<TMap>(&h, nullptr);
        h.Underworld = std::make_unique<TMap>(&h, nullptr);
        ResetProgramState(g); // before the markers are painted again
        g.SetCurrent(0);
        // Comparing means writing both files again on each reset, so it is done only on request.
        if (check_ && (SavedText(g, SaveGameData) != gameData_ ||
                       SavedText(g, SaveMapHistory) != mapHistory_))
            Fail("the reset left the game other than the default data: FuzzModel.cpp misses a "
                 "field");
        Fresh = true;
    }

private:
    // The colours are set before the data is read, the same order as in Reset, where they come
    // before the turn is chosen.
    static std::unique_ptr<TGame> Load() {
        auto g = std::make_unique<TGame>("fuzz");
        ResetProgramState(*g);
        LoadGameData(*g, WriteScratch("hexquire.dat", Shipped("hexquire.dat")));
        return g;
    }
    TTurn& History() const { return *game_->Turns[0]; }

    // Factions own their units, so they keep their fields apart.
    struct TFactionValues {
        TFaction* Faction;
        int Attitude;
        TFactionData* Data;
        std::string Name;
        int Num;
    };

    void RestoreFactions(TFactionList& list) const {
        if (list.size() < factions_.size())
            Fail("a faction of the default data was taken out of the history");
        // Shrinks the list or leaves it alone, given the check above, and destroys the factions an
        // input added.
        list.resize(factions_.size());
        for (size_t i = 0; i < factions_.size(); ++i) {
            const TFactionValues& v = factions_[i];
            // Compares addresses, because an input may have changed the number and name but not
            // which object stands here.
            if (list[i].get() != v.Faction)
                Fail("the history's factions of the default data changed places");
            v.Faction->Units.clear();
            v.Faction->Attitude = v.Attitude;
            v.Faction->Data = v.Data;
            v.Faction->Name = v.Name;
            v.Faction->Num = v.Num;
        }
    }

    // Has to stay the first member: members are initialised in the order of their declaration, and
    // the snapshots below are taken from this game.
    std::unique_ptr<TGame> game_;
    TListSnapshot<TAvFilter> filters_;
    std::vector<TFactionValues> factions_;
    TListSnapshot<TFactionData> factionData_;
    TListSnapshot<TItemData> items_;
    TListSnapshot<TSkillData> skills_;
    TListSnapshot<TStructData> structs_;
    TListSnapshot<TTerrainData> terrains_;
    TListSnapshot<TWeatherData> weathers_;
    // Set when the variable exists at all; its value does not matter.
    bool check_;
    std::string gameData_;
    std::string mapHistory_;
};

// Made again when another game took the open one's place.
std::unique_ptr<TDefaultGame> DefaultGame;

} // namespace

std::string ScratchPath(const std::string& name) {
    return (Scratch().Dir / name).string();
}

std::string WriteScratch(const std::string& name, std::string_view bytes) {
    const std::string path = ScratchPath(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) Fail("cannot write " + path);
    // An empty view may hold a null pointer, so nothing is passed to fwrite then; the file is
    // still created, or cut to zero length.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// The first call reads the default data. Later calls reset the game only if it was handed out and
// not finished since; after FinishInput it is fresh and opening costs next to nothing.
void OpenDefaultGame() {
    OwnedGame.reset();
    if (!DefaultGame)
        DefaultGame = std::make_unique<TDefaultGame>();
    else if (!DefaultGame->Fresh)
        DefaultGame->Reset();
    // Cleared before the harness gets the game, so an input that never reaches FinishInput is
    // still undone at the next opening.
    DefaultGame->Fresh = false;
    Open = &DefaultGame->Game();
}

void OpenEmptyGame() {
    Scratch();
    OwnedGame = std::make_unique<TGame>("fuzz");
    ResetProgramState(*OwnedGame);
    Open = OwnedGame.get();
}

void FinishInput() {
    // Resets without asking Fresh, because the game left open below can be used again without a
    // call to OpenDefaultGame.
    if (DefaultGame && Open == &DefaultGame->Game()) DefaultGame->Reset();
    OwnedGame.reset();
    Open = DefaultGame ? &DefaultGame->Game() : nullptr;
}

void LoadGameDataFile(const std::string& path) {
    LoadGameData(*Open, path);
}

void LoadMapHistoryFile(const std::string& path) {
    LoadMapHistory(*Open, path);
}

void ReadReports(const std::vector<std::string>& paths, int keep) {
    TStringList log;
    // Sorting by age comes before dropping repeated turns and reading, as turns have to enter the
    // game oldest first. The log is filled and thrown away.
    auto files = OrderReportsOldestFirst(paths);
    DropRepeatedTurns(files, log);
    ReadReportsIntoGame(*Open, files, keep, log);
}

void ReadReportsOfInput(std::string_view input, const std::string& extension) {
    constexpr size_t MaxReports = 4;
    std::vector<std::string> paths;
    // Form feeds separate the reports. The condition allows start to equal the size, so an empty
    // input gives one empty report and a trailing form feed gives an empty last one.
    for (size_t start = 0; start <= input.size();) {
        // The fourth report takes all the rest, form feeds included: five parts a to e become a,
        // b, c and "d\fe".
        size_t end = paths.size() + 1 < MaxReports ? input.find('\f', start) : input.npos;
        if (end == input.npos) end = input.size();
        paths.push_back(WriteScratch("report" + std::to_string(paths.size()) + extension,
                                     input.substr(start, end - start)));
        start = end + 1;
    }
    OpenDefaultGame();
    ReadReports(paths, 1);
    ShowMaps();
    // Only the map: writing the default data's records each time would cost more than
    // reading a report, and the game data harness covers their writer.
    SaveMapHistoryFile(ScratchPath("game.map"));
    FinishInput();
}

void StreamJsonOfInput(std::string_view input) {
    OpenEmptyGame();
    // Pieces of every size from tiny on, which cut the document anywhere.
    const size_t piece = 16 + input.size() % 509;
    TStringList log;
    // Stops at the first form feed, the same part that ReadReportsOfInput takes as its first
    // report; without one the whole input is read.
    ReadJsonReportInPieces(*Open, input.substr(0, input.find('\f')), "streamed", log, piece);
    FinishInput();
}

void FoldOldestTurn() {
    // Index 0 is the history, so index 1 is the oldest turn. With the history alone there is
    // nothing to fold.
    if (Open->Turns.size() > 1) MergeIntoHistory(Open->Turns[1].get());
}

void ShowMaps() {
    // The newest turn decides the size; if no report was read, that is the history itself.
    const TWorldSize world = DetectWorldSize(*Open->Turns.back());
    for (TLevel level : {TLevel::Surface, TLevel::Underworld}) {
        const TMap* map = Open->CurMap(level);
        TMapLevel shown;
        shown.Setup(level, map, world);
        int hx = 0, hy = 0, x = 0, y = 0;
        // The far corner goes through the conversion one way and the last cell of the grid the
        // other way, where an index out of bounds would show first. The results are not used.
        shown.GameToHex(map, world.MaxX, world.MaxY, hx, hy);
        shown.HexToGame(map, shown.ColCount - 1, shown.RowCount - 1, x, y);
    }
}

void SaveGameDataFile(const std::string& path) {
    SaveGameData(*Open, path, ShippedSettings().Version);
}

void SaveMapHistoryFile(const std::string& path) {
    SaveMapHistory(*Open, path, ShippedSettings().Version);
}

void SaveHistory(const std::string& gameData, const std::string& mapHistory) {
    SaveGameDataFile(gameData);
    SaveMapHistoryFile(mapHistory);
}

void SaveHistory() {
    SaveHistory(ScratchPath("game.dat"), ScratchPath("game.map"));
}

TRepGenOptions SmallWorld(TRepStyle style) {
    TRepGenOptions o;
    // A fixed seed, so the generated report stays the same from run to run.
    o.Seed = 7;
    o.Width = 6;
    o.Height = 6;
    o.UnderWidth = 4;
    o.UnderHeight = 4;
    o.Factions = 2;
    o.UnitsPerRegion = 0.5;
    o.DescribedShare = 0.3;
    o.Style = style;
    return o;
}

const std::string& SmallReportPath() {
    // Generated and written once per process; later calls return the same path, so no harness
    // should write another file under this name.
    static const std::string path = WriteScratch("small.rep", GenerateReport(SmallWorld()));
    return path;
}

namespace {

template <class Load, class Save>
bool HistoryRoundTrip(std::string_view text, std::vector<std::string>& written, Load load,
                      Save save) {
    // A game of its own, so a round trip can run whatever game is open and needs no reset
    // afterwards.
    TGame game("fuzz");
    // The loader returns its problems, and none means the text was read whole. Saving goes ahead
    // either way, so written is filled for a faulty text too.
    const bool whole = load(game, WriteScratch("round-trip.in", text)).empty();
    const std::string out = ScratchPath("round-trip.out");
    save(game, out, "fuzz");
    written = LoadLines(out).value_or(TStringList{});
    return whole;
}

} // namespace

bool GameDataRoundTrip(std::string_view text, std::vector<std::string>& written) {
    return HistoryRoundTrip(text, written, LoadGameData, SaveGameData);
}

bool MapHistoryRoundTrip(std::string_view text, std::vector<std::string>& written) {
    return HistoryRoundTrip(text, written, LoadMapHistory, SaveMapHistory);
}

namespace {

// The main window's grids, with its numbers of columns.
struct TGrids {
    TGridModel Units;
    TGridModel Structs;
    TGrids() {
        Units.SetColCount(15);
        Structs.SetColCount(8);
    }
};

// Asks for the column positions and the total width as painting would, with whatever columns the
// settings text has produced. The numbers are thrown away; the calls just have to survive.
void Paint(const TGridModel& grid) {
    for (int c = 0; c < grid.VisibleColCount(); ++c)
        (void)grid.ColumnLeft(c);
    (void)grid.TotalWidth();
}

} // namespace

bool ProgramSettingsRoundTrip(std::string_view text, std::vector<std::string>& written) {
    // Declared before the config, which holds pointers to them, so they are destroyed after it.
    TGrids grids;
    TConfig config;
    // Both grids are attached before reading, so the config has them at hand for the lines that
    // concern columns and again for WriteLines.
    config.UnitGrid.Grid = &grids.Units;
    config.StructGrid.Grid = &grids.Structs;
    const bool ok = config.ReadLines(SplitLines(text)).BadLines.empty();
    Paint(grids.Units);
    Paint(grids.Structs);
    written = config.WriteLines();
    return ok;
}

// True only if no line was rejected; as with the program settings, written is filled in either
// case.
bool GameSettingsRoundTrip(std::string_view text, std::vector<std::string>& written) {
    TCurrentGameConfig game;
    const bool ok = game.ReadLines(SplitLines(text)).BadLines.empty();
    written = game.WriteLines(GameFolder(ShippedSettings().Home, "fuzz"));
    return ok;
}

} // namespace hq::fuzz
