/*
 * Prepares the home folder and settings, then runs one operation on a game from the command line.
 * RunGame locks the named game's folder before the manager opens, selects the game, lets the
 * manager do the work and saves the settings last; a usage error returns before that save. Dumping
 * goes through LookAtGame instead, which takes no lock here and sets the manager to look-only
 * before opening it. Both paths use the home folder that OpenHome puts into the config, so it has
 * to run first.
 */
#include "GameCommand.h"

#include "CliPrompts.h"
#include "CliUsage.h"
#include "ModelDump.h"
#include "manager/GameManager.h"
#include "model/Game.h"
#include "report/RepRead.h"
#include "settings/Config.h"
#include "settings/Home.h"
#include "text/FolderLock.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <iterator>

namespace hq {

namespace {

void PrintReports(const TGameManager& manager) {
    for (size_t i : manager.ShownOrder()) {
        const TReportRow& row = manager.Rows()[i];
        // An empty field prints as "-", so each row keeps its three tab-separated columns.
        std::cout << (row.Status.empty() ? "-" : row.Status) << '\t'
                  << (row.Date.empty() ? "-" : row.Date) << '\t' << row.File << '\n';
    }
}

// The name has to match exactly. A missing game gives false, which stops the && chains in RunGame
// before Rename or KillGame could act on whichever game was selected before.
bool SelectByName(TGameManager& manager, const std::string& name) {
    const auto& games = manager.Games();
    const auto it = std::find(games.begin(), games.end(), name);
    if (it == games.end()) {
        std::cerr << "hexquire-cli: there is no game \"" << name << "\" in "
                  << manager.Settings().Home << '\n';
        return false;
    }
    const int index = static_cast<int>(it - games.begin());
    if (index != manager.Settings().Manager.GameIndex) manager.SelectGame(index);
    return true;
}

bool SaveHistory(IManagerPrompts& prompts, const TConfig& config, const TGame& game) {
    return Attempt(prompts, "Saving the history of game \"" + game.Name + "\"", [&] {
        return SaveHistoryFiles(game, GameFolder(config.Home, game.Name), config.Version);
    });
}

bool SaveProgramSettings(IManagerPrompts& prompts, const TConfig& config) {
    return Attempt(prompts, "Saving the settings", [&] { return config.Save(); });
}

void PrintLog(const TStringList& log) {
    for (const auto& line : log)
        std::cerr << line << '\n';
}

// The game an operation works on, whose folder it locks; none for the operations on the
// list of games.
std::optional<std::string> GameOf(const std::string& op, const std::vector<std::string>& rest) {
    if (op == "list" || op == "new") return std::nullopt;
    for (size_t i = 0; i < rest.size(); ++i) {
        // Skips the option together with its number: in "read --keep 3 north" the game to lock is
        // "north", not "--keep" or "3". It has to agree with how RunGame parses the same
        // arguments, or the wrong folder would be locked.
        if (op == "read" && rest[i] == "--keep") {
            ++i;
            continue;
        }
        return rest[i];
    }
    return std::nullopt;
}

} // namespace

// Only a failure to prepare the folder returns false. Trouble with reading the settings is shown,
// and the command goes on with what the config then holds.
bool OpenHome(const std::optional<std::string>& home, TConfig& config) {
    TCliPrompts prompts(false);
    if (!Attempt(prompts, "Preparing the home folder", [&] {
            config.Home = ResolveProgramDir(home);
            PrepareHome(config.Home);
        }))
        return false;
    Attempt(prompts, "Reading the settings", [&] { Tell(prompts, config.Load()); });
    return true;
}

int RunGame(TConfig& config, const std::vector<std::string>& args, bool yes) {
    if (args.empty()) return UsageError("game needs an operation");
    const std::string& op = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    auto needs = [&](size_t count) { return rest.size() == count; };

    TCliPrompts prompts(yes);
    // Before anything is read: what another process changes meanwhile would be written over.
    std::shared_ptr<TFolderLock> lock;
    if (const std::optional<std::string> game = GameOf(op, rest)) {
        TResult<std::shared_ptr<TFolderLock>> locked = LockFolder(GameFolder(config.Home, *game));
        if (!locked) {
            prompts.ShowError(TGameManager::LockRefusal(*game, locked.Error()));
            return 1;
        }
        // Kept until RunGame returns. As lock is declared before the manager, it is destroyed
        // after it, so the folder stays locked through the final saves too.
        lock = *locked;
    }
    TGameManager manager(prompts, config);
    manager.Open();
    bool ok = true;

    if (op == "list") {
        if (!needs(0)) return UsageError("game list takes no arguments");
        for (size_t i = 0; i < manager.Games().size(); ++i)
            std::cout << (static_cast<int>(i) == config.Manager.GameIndex ? "* " : "  ")
                      << manager.Games()[i] << '\n';
    } else if (op == "new") {
        if (!needs(1)) return UsageError("game new needs a NAME");
        ok = manager.NewGame(rest[0]);
    } else if (op == "rename") {
        if (!needs(2)) return UsageError("game rename needs OLD and NEW");
        ok = SelectByName(manager, rest[0]) && manager.Rename(rest[1]);
    } else if (op == "kill") {
        if (!needs(1)) return UsageError("game kill needs a NAME");
        ok = SelectByName(manager, rest[0]) && manager.KillGame();
    } else if (op == "add") {
        if (rest.size() < 2) return UsageError("game add needs a NAME and at least one FILE");
        ok = SelectByName(manager, rest[0]);
        if (ok) {
            std::vector<std::string> files;
            // Relative paths are resolved against the current directory here, so what the manager
            // receives no longer depends on where the command was started.
            for (size_t i = 1; i < rest.size(); ++i)
                files.push_back(std::filesystem::absolute(rest[i]).string());
            manager.AddReports(files);
            PrintReports(manager);
        }
    } else if (op == "paste") {
        if (!needs(1))
            return UsageError("game paste needs a NAME (the report comes on standard input)");
        ok = SelectByName(manager, rest[0]);
        if (ok) {
            // Reads standard input to its end, line breaks included. The extra parentheses around
            // the first iterator keep this from being parsed as a function declaration.
            const std::string text((std::istreambuf_iterator<char>(std::cin)),
                                   std::istreambuf_iterator<char>());
            if (!TGameManager::CanPaste(text)) {
                std::cerr << "hexquire-cli: the text on standard input holds no turn report\n";
                ok = false;
            } else {
                manager.PasteReport(text);
                PrintReports(manager);
            }
        }
    } else if (op == "del") {
        if (!needs(2)) return UsageError("game del needs a NAME and a FILE");
        ok = SelectByName(manager, rest[0]);
        if (ok) {
            manager.DelReport(rest[1]);
            PrintReports(manager);
        }
    } else if (op == "read") {
        std::optional<int> keep;
        std::vector<std::string> names;
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == "--keep" && i + 1 < rest.size()) {
                int n = 0;
                const std::string& s = rest[++i];
                auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
                if (ec != std::errc() || p != s.data() + s.size() || n < 1)
                    return UsageError("--keep needs a number of at least 1, not \"" + s + "\"");
                keep = n;
            } else {
                names.push_back(rest[i]);
            }
        }
        if (names.size() != 1) return UsageError("game read needs a NAME");
        ok = SelectByName(manager, names[0]);
        if (ok) {
            // The option holds for this run alone: the old value goes back before
            // SaveProgramSettings is called, so "read --keep 3 north" does not turn 3 into the
            // saved setting.
            const int savedKeep = config.Manager.KeepReps;
            if (keep) config.Manager.KeepReps = *keep;
            manager.ReadAndKeep(); // closing then finds it open and reads nothing again
            config.Manager.KeepReps = savedKeep;
            PrintLog(manager.Log);
            PrintReports(manager);
            const TGame* game = manager.OpenGame();
            // Turn number 0 means that no report was read, so there is no history to save and the
            // command fails. The history is saved before Close, while the game is still open.
            ok = game && game->CurTurn().Num > 0 && SaveHistory(prompts, config, *game);
            manager.Close();
        }
    } else {
        return UsageError("unknown game operation \"" + op + "\"");
    }
    if (op != "read") manager.SaveSelectedSettings();
    // The save stands left of && so that it runs even when the operation failed; the other way
    // round, a false ok would skip it.
    ok = SaveProgramSettings(prompts, config) && ok;
    // AddReports and DelReport hand back no result here, so an error they show does not change ok;
    // TCliPrompts::ErrorsShown counts it.
    return ok ? 0 : 1;
}

// Failed does not mean that game is empty: it is also the result when a game was read but its
// first shown report failed. Callers have to test the game itself, which may be null or have a
// current turn numbered 0.
TReadResult LookAtGame(TConfig& config, const std::string& name, std::unique_ptr<TGame>& game,
                       bool log) {
    TCliPrompts prompts(false);
    TGameManager manager(prompts, config);
    // Only look: nothing is saved or deleted, and no settings are written.
    manager.LookOnly = true;
    manager.Open();
    if (!SelectByName(manager, name)) return TReadResult::Failed;
    game = manager.ReadGame();
    if (log) PrintLog(manager.Log);
    if (!game || game->CurTurn().Num == 0) {
        std::cerr << "hexquire-cli: game \"" << name << "\" has no report that could be read\n";
        return TReadResult::Failed;
    }
    TReadResult last = TReadResult::Read;
    // The break ends the loop after the first row in shown order, which alone decides the result.
    // A status other than "failed" or "errors", an empty one included, counts as Read, and so does
    // a list without rows.
    for (size_t i : manager.ShownOrder()) {
        const auto& status = manager.Rows()[i].Status;
        last = status == "failed"   ? TReadResult::Failed
               : status == "errors" ? TReadResult::ReadWithErrors
                                    : TReadResult::Read;
        break;
    }
    return last;
}

int RunDumpGame(TConfig& config, const std::string& name) {
    std::unique_ptr<TGame> game;
    const TReadResult last = LookAtGame(config, name, game);
    // Tests the game rather than the result, so that a turn that was read is still dumped after a
    // Failed; the status is then 1 all the same.
    if (!game || game->CurTurn().Num == 0) return 1;
    DumpCurrentTurn(std::cout, *game, last);
    return last == TReadResult::Failed ? 1 : 0;
}

} // namespace hq
