// The sequence harness's run (see sequence/FuzzSequence.cpp).
#include "FuzzModel.h"
#include "manager/GameManager.h"
#include "manager/HistoryLoading.h"
#include "model/Game.h"
#include "settings/Config.h"
#include "settings/Home.h"
#include "text/TextFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

namespace fs = std::filesystem;

namespace hq::fuzz {

namespace {

// Prints to stderr and flushes before aborting, since abort need not flush streams; libFuzzer then
// keeps the input as a crash. Being noreturn, it lets callers go on without handling the failed
// case, as WithManager does with the iterator it has just checked.
[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "sequence: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Every message the manager shows is a finding: nothing in these sequences is wrong.
class TStrictPrompts : public IManagerPrompts {
public:
    // Questions are no findings: they get fixed answers, no here and OK below, so each run takes
    // the same path.
    bool AskYesNo(const std::string&) override { return false; }
    bool AskOkCancel(const std::string&) override { return true; }
    void ShowError(const std::string& m) override { Finding("error shown: " + m); }
    void ShowWarning(const std::string& m) override { Finding("warning shown: " + m); }
};

struct TSequence {
    TRepGenOptions World;
    int Turns = 2;
    int Keep = 1;
    unsigned Batches = 0; // bit k: a batch ends after report k
    bool DelOldReps = false;
};

// Bytes beyond the end count as 0, so every input, even an empty one, is a valid sequence: empty
// gives two turns, keep 1 and a single batch. The remainders bound the cost: 2 to 5 turns, keep 1
// to 3, 16 seeds.
TSequence SequenceOf(std::string_view input) {
    auto byte = [&](size_t i) { return i < input.size() ? static_cast<uint8_t>(input[i]) : 0; };
    TSequence s;
    s.Turns = 2 + byte(0) % 4;
    s.Keep = 1 + byte(1) % 3;
    s.Batches = byte(2);
    // Each bit is one switch. For example 0x27 = 32 + 4 + 2 + 1 gives a 2 by 2 underworld, the
    // NewOrigins style, CRLF line ends and DelOldReps, while battles and events stay on because
    // bits 8 and 16 turn them off.
    const uint8_t flags = byte(4);
    s.DelOldReps = flags & 1;
    TRepGenOptions& o = s.World;
    o.Seed = 1 + byte(3) % 16;
    o.Width = o.Height = 4;
    o.UnderWidth = o.UnderHeight = flags & 32 ? 2 : 0;
    o.Factions = 2;
    o.UnitsPerRegion = 0.5 + (byte(5) % 4) * 0.5;
    o.SliceCount = 1 + byte(6) % 3;
    o.DescribedShare = flags & 64 ? 0.6 : 1.0;
    o.CrLf = flags & 2;
    o.Style = flags & 4 ? TRepStyle::NewOrigins : TRepStyle::Standard;
    o.Battles = !(flags & 8);
    o.Events = !(flags & 16);
    o.Turn = 1 + byte(7) % 24;
    return s;
}

// Reports are made once per process: the runs share a few worlds.
const std::string& ReportOf(const TSequence& s, int k) {
    static std::map<std::tuple<uint64_t, int, int, int, int, bool, bool, bool, bool, int>,
                    std::string>
        made;
    const TRepGenOptions o = GameTurnOptions(s.World, s.Turns, k);
    // The key must hold each option that SequenceOf varies, or a report of another world would be
    // returned. Width, Height and Factions are constant there and UnderHeight equals UnderWidth,
    // so they are left out. Two numbers are packed in pairs: 1 unit per region with a share of 1.0
    // gives 2 + 100 = 102.
    const auto key =
        std::make_tuple(o.Seed, o.Turn, o.SliceIndex * 10 + o.SliceCount, o.UnderWidth,
                        static_cast<int>(o.UnitsPerRegion * 2 + o.DescribedShare * 100), o.CrLf,
                        o.Style == TRepStyle::NewOrigins, o.Battles, o.Events, 0);
    // Bounds the memory of a long fuzzing process. Clearing ends the life of references returned
    // earlier, so callers must use a report before asking for the next.
    if (made.size() > 4096) made.clear();
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, GenerateReport(o)).first;
    return it->second;
}

// Prepared once per process and shared by all inputs, which is why each run first removes its
// games' folders.
const std::string& Home() {
    static const std::string home = [] {
        const std::string dir = ScratchPath("home") + "/";
        PrepareHome(dir);
        return dir;
    }();
    return home;
}

// The settings as the player's commands find them on disk.
void LoadSettings(TConfig& config) {
    // Starts from defaults so that nothing set in memory survives; Home has to be set before Load.
    config = TConfig();
    config.Home = Home();
    const TSettingsLoad load = config.Load();
    if (!load.Error.empty()) Finding("the settings did not read: " + load.Error);
}

void Expect(bool done, const std::string& what) {
    if (!done) Finding(what);
}

// Each step gets a new config and manager built from the saved settings, so steps pass state on
// only through files, as separate runs of a program would.
template <class Step> void WithManager(const std::string& game, Step step) {
    TConfig config;
    LoadSettings(config);
    TStrictPrompts prompts;
    TGameManager manager(prompts, config);
    manager.Open();
    const auto& games = manager.Games();
    const auto it = std::find(games.begin(), games.end(), game);
    if (it == games.end()) Finding("game " + game + " is not listed");
    manager.SelectGame(static_cast<int>(it - games.begin()));
    step(manager, config);
    manager.SaveSelectedSettings();
}

// Adds reports from up to but not including to. The mail files are written anew at each call, so
// both games can use the same names.
void Add(const std::string& game, const TSequence& s, int from, int to) {
    WithManager(game, [&](TGameManager& manager, TConfig&) {
        std::vector<std::string> files;
        for (int k = from; k < to; ++k) {
            files.push_back(ScratchPath("mail-" + std::to_string(k) + ".rep"));
            SaveFile(files.back(), ReportOf(s, k));
        }
        manager.AddReports(files);
    });
}

// As `game read` does: read, keep, save the history, close.
void Read(const std::string& game, int keep) {
    WithManager(game, [&](TGameManager& manager, TConfig& config) {
        const int saved = config.Manager.KeepReps;
        // The override covers ReadAndKeep alone; the old value is back before the game is closed
        // and the settings are saved.
        config.Manager.KeepReps = keep;
        Expect(manager.ReadAndKeep(), "game " + game + " read nothing");
        config.Manager.KeepReps = saved;
        const TGame* read = manager.OpenGame();
        Expect(read && read->CurTurn().Num > 0, "game " + game + " has no turn");
        const TResult<> history =
            SaveHistoryFiles(*read, GameFolder(config.Home, game), config.Version);
        Expect(history.Ok(), "the history was not saved: " + history.Error());
        Expect(manager.Close(), "game " + game + " did not close");
    });
}

std::map<std::string, std::string> FilesOf(const std::string& game) {
    std::map<std::string, std::string> files;
    // A file that can't be loaded gets a marker text, so one missing from just one game shows up
    // as a difference.
    for (const char* name : {"game.dat", "game.map", "game.ini"})
        files[name] = LoadFile(GameFolder(Home(), game) + "/" + name).value_or("(missing)");
    return files;
}

void ExpectSame(const std::map<std::string, std::string>& a,
                const std::map<std::string, std::string>& b, const std::string& what) {
    for (const auto& [name, text] : a) {
        // Both maps come from FilesOf and have the same keys, so at() finds each name.
        if (b.at(name) == text) continue;
        const std::string one = ScratchPath("one-" + name), other = ScratchPath("other-" + name);
        SaveFile(one, text);
        SaveFile(other, b.at(name));
        Finding(what + ": " + name + " differs (kept as " + one + " and " + other + ")");
    }
}

} // namespace

void ReadSequenceOfInput(std::string_view input) {
    const TSequence s = SequenceOf(input);
    {
        TConfig config;
        LoadSettings(config);
        for (const std::string game : {"batches", "once"}) {
            std::error_code ec;
            fs::remove_all(GameFolder(config.Home, game), ec);
        }
        // Forgets the games listed by the previous input before the two are made again.
        config.Manager.Games.clear();
        config.Manager.GameIndex = -1;
        config.Manager.MoveReps = true;
        config.Manager.DelOldReps = s.DelOldReps;
        config.Manager.PromptRemWrong = config.Manager.WarnRemDup = false;
        TStrictPrompts prompts;
        TGameManager manager(prompts, config);
        Expect(manager.NewGame(std::string("batches")) && manager.NewGame(std::string("once")),
               "the games were not made");
        // WithManager reads the settings from disk, so they must be saved before the first Add.
        Expect(config.Save().Ok(), "the settings were not saved");
    }
    // In batches, in turn order.
    int from = 0;
    for (int k = 0; k < s.Turns; ++k) {
        // The last report always ends a batch, whatever its bit. With five turns and Batches 0x0a
        // (bits 1 and 3) the batches are reports 0-1, 2-3 and 4.
        if (k + 1 < s.Turns && !(s.Batches >> k & 1)) continue;
        Add("batches", s, from, k + 1);
        Read("batches", s.Keep);
        from = k + 1;
    }
    // All at once.
    Add("once", s, 0, s.Turns);
    Read("once", s.Keep);
    const auto batches = FilesOf("batches"), once = FilesOf("once");
    ExpectSame(batches, once, "read in batches and at once");
    // Opened again and read, nothing changes.
    Read("batches", s.Keep);
    // Compares with the texts taken before this extra read, so reading again must leave all three
    // files as they were.
    ExpectSame(batches, FilesOf("batches"), "read again");
}

} // namespace hq::fuzz
