/*
 * Composes the orders of a game's newest turn, or checks them against the game's rules. Both
 * commands parse their arguments, open the game with its kept orders read back, settle the faction
 * with FactionOf, and only then compose. RunOrders writes the result to a file or standard output,
 * while RunCheck prints the problems found. Notes and refusals go to standard error, which keeps
 * standard output for the results.
 */
#include "OrdersCommand.h"

#include "CliPrompts.h"
#include "CliUsage.h"
#include "GameCommand.h"
#include "manager/GameManager.h"
#include "model/Game.h"
#include "orders/ComposeOrders.h"
#include "orders/KeptOrders.h"
#include "orders/OrderCheck.h"
#include "orders/RuleSet.h"
#include "report/RepRead.h"
#include "settings/Config.h"
#include "text/FolderLock.h"
#include "text/TextFile.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>

namespace hq {

namespace {

// The orders as the game's settings have them composed.
TComposeOptions ComposeOptionsOf(const TConfig& config) {
    // The same options serve for reading the kept orders back and for composing them again.
    TComposeOptions options;
    options.ExportPacks = config.CurrentGame.ExportPacks;
    return options;
}

// The game with the orders the program keeps for its newest turn read back, as the main
// window opens it; what was read is told when log is true.
std::unique_ptr<TGame> OpenWithKeptOrders(TConfig& config, const std::string& name, bool log) {
    std::unique_ptr<TGame> game;
    // Null covers a failed read, no game and a game still at turn 0 alike, so callers have one
    // case to test.
    if (LookAtGame(config, name, game, log) == TReadResult::Failed || !game ||
        game->CurTurn().Num == 0)
        return nullptr;
    const TKeptOrders kept =
        LoadKeptOrders(*game, GameFolder(config.Home, game->Name), ComposeOptionsOf(config));
    if (log)
        for (const std::string& file : kept.Files)
            std::cerr << "hexquire-cli: the orders kept in " << file << " were read\n";
    // Told even when log is false, since the game is still returned and the work goes on without a
    // clean read of the kept orders.
    if (!kept.Error.empty()) std::cerr << "hexquire-cli: " << kept.Error << '\n';
    return game;
}

struct TArgs {
    std::optional<std::string> Name, Out, Faction;
    std::vector<std::string> Files;
    bool Verbose = false, Werror = false;
};

// --game NAME, --out FILE and the switches where the command has them, and the plain
// arguments.
bool ParseArgs(const std::vector<std::string>& args, bool check, TArgs& parsed,
               std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (check && (a == "--verbose" || a == "--werror")) {
            (a == "--verbose" ? parsed.Verbose : parsed.Werror) = true;
            continue;
        }
        // --out takes a value only for the orders command; for check it falls through to the
        // unknown options below.
        const bool value = a == "--game" || a == "--faction" || (!check && a == "--out");
        // A lone "-" is a plain argument, not an option, because of the size test.
        if (!value && a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        }
        if (!value) {
            parsed.Files.push_back(a);
            continue;
        }
        // The next argument is taken as the value without a look at its first character, which is
        // what lets "--out -" through.
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        (a == "--game" ? parsed.Name : a == "--faction" ? parsed.Faction : parsed.Out) = args[++i];
    }
    return true;
}

// The faction --faction names, when its orders can be written (0: the player's); -1 after
// telling why not.
int FactionOf(const TGame& game, const TArgs& a) {
    if (!a.Faction) return 0;
    int num = -1;
    const std::string& n = *a.Faction;
    const auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), num);
    // The whole text must be a number: "12x" stops at the x and is refused, as is one too large
    // for an int. 0 is refused too, because it stands for the player's faction in the result.
    if (ec != std::errc() || p != n.data() + n.size() || num < 1) {
        std::cerr << "hexquire-cli: --faction needs a faction number, not \"" << n << "\"\n";
        return -1;
    }
    if (OrdersFaction(game, num)) return num;
    std::string known;
    // Builds the list for the message, such as "3, 17", so the user can pick a number that works.
    for (const int f : OrderFactions(game))
        known += (known.empty() ? "" : ", ") + std::to_string(f);
    std::cerr << "hexquire-cli: the game's newest turn holds no orders of faction " << num
              << " (its factions with orders: " << known << ")\n";
    return -1;
}

} // namespace

int RunOrders(TConfig& config, const std::vector<std::string>& args) {
    TArgs a;
    std::string error;
    if (!ParseArgs(args, false, a, error)) return UsageError("orders: " + error);
    if (!a.Files.empty()) return UsageError("orders: unexpected argument " + a.Files.front());
    if (!a.Name) return UsageError("orders needs --game NAME");
    // Written into the game's folder, the orders wait for the process that has it open.
    std::shared_ptr<TFolderLock> lock;
    // No lock is taken with --out, as the game's folder is then only read.
    if (!a.Out) {
        TResult<std::shared_ptr<TFolderLock>> locked = LockFolder(GameFolder(config.Home, *a.Name));
        if (!locked) {
            TCliPrompts(false).ShowError(TGameManager::LockRefusal(*a.Name, locked.Error()));
            return 1;
        }
        // Held until RunOrders returns, so the kept orders are read and written back under one
        // lock.
        lock = *locked;
    }
    const std::unique_ptr<TGame> game = OpenWithKeptOrders(config, *a.Name, true);
    if (!game) return 1;
    const int faction = FactionOf(*game, a);
    if (faction < 0) return 1;
    const TStringList lines = ComposeFactionOrders(*game, faction, ComposeOptionsOf(config));
    if (a.Out && *a.Out == "-") {
        std::cout << OrdersFileText(lines);
        return 0;
    }
    // Without --out the orders go to the place the program keeps them for this faction, replacing
    // what was just read back and composed anew.
    const std::string path =
        a.Out ? *a.Out : KeptOrdersPath(*game, GameFolder(config.Home, game->Name), faction);
    TCliPrompts prompts(false);
    if (!Attempt(prompts, "Writing the orders", [&] { return WriteOrdersFile(path, lines); }))
        return 1;
    std::cout << path << '\n';
    return 0;
}

int RunCheck(TConfig& config, const std::vector<std::string>& args) {
    TArgs a;
    std::string error;
    if (!ParseArgs(args, true, a, error)) return UsageError("check: " + error);
    if (a.Files.size() > 1)
        return UsageError("check takes one ORDERSFILE, not " + a.Files[1] + " too");
    if (!a.Name) return UsageError("check needs --game NAME");
    const std::unique_ptr<TGame> game = OpenWithKeptOrders(config, *a.Name, a.Verbose);
    if (!game) return 1;
    const int faction = FactionOf(*game, a);
    if (faction < 0) return 1;
    std::string text, shownName;
    // A file given is checked as it stands. Otherwise the orders are composed in memory and
    // nothing is written; the path of the kept orders then serves only as the name shown in the
    // messages.
    if (!a.Files.empty()) {
        const std::optional<std::string> loaded = LoadFile(a.Files.front());
        if (!loaded) {
            std::cerr << "hexquire-cli: cannot read " << a.Files.front() << '\n';
            return 1;
        }
        text = *loaded;
        shownName = a.Files.front();
    } else {
        text = OrdersFileText(ComposeFactionOrders(*game, faction, ComposeOptionsOf(config)));
        shownName = KeptOrdersPath(*game, GameFolder(config.Home, game->Name), faction);
    }
    const TRuleSet rules =
        RuleSetOfGame(*game, ReportPaths(config.Home, game->Name, config.CurrentGame.Reports));
    const std::vector<TOrderProblem> problems = CheckOrdersText(text, rules, game.get());
    size_t errors = 0;
    for (const TOrderProblem& p : problems) {
        std::cout << CompilerMessage(shownName, p) << '\n';
        // The comparison adds 1 for an error and 0 for anything else, so whatever is not an error
        // counts as a warning: 5 problems with 2 errors leave 3 warnings.
        errors += p.Kind == TProblemKind::Error;
    }
    const size_t warnings = problems.size() - errors;
    if (a.Verbose)
        std::cerr << "hexquire-cli: " << errors << (errors == 1 ? " error, " : " errors, ")
                  << warnings << (warnings == 1 ? " warning" : " warnings") << " ("
                  << RuleSetName(rules) << " rules)\n";
    // Errors alone decide the status unless --werror is given: no errors and 3 warnings give 0
    // without it and 1 with it.
    return errors || (a.Werror && warnings) ? 1 : 0;
}

} // namespace hq
