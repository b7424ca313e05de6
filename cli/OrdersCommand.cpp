#include "OrdersCommand.h"

#include "CliPrompts.h"
#include "CliUsage.h"
#include "GameCommand.h"
#include "model/Game.h"
#include "orders/ComposeOrders.h"
#include "orders/KeptOrders.h"
#include "orders/OrderCheck.h"
#include "orders/RuleSet.h"
#include "report/RepRead.h"
#include "settings/Config.h"
#include "text/TextFile.h"

#include <iostream>
#include <memory>
#include <optional>

namespace hq {

namespace {

// The orders as the game's settings have them composed.
TComposeOptions ComposeOptionsOf(const TConfig& config) {
    TComposeOptions options;
    options.ExportPacks = config.CurrentGame.ExportPacks;
    return options;
}

// The game with the orders the program keeps for its newest turn read back, as the main
// window opens it.
std::unique_ptr<TGame> OpenWithKeptOrders(TConfig& config, const std::string& name) {
    std::unique_ptr<TGame> game;
    if (LookAtGame(config, name, game) == TReadResult::Failed || !game || game->CurTurn().Num == 0)
        return nullptr;
    const TKeptOrders kept =
        LoadKeptOrders(*game, GameFolder(config.Home, game->Name), ComposeOptionsOf(config));
    if (kept.Found) std::cerr << "hexquire-cli: the orders kept in " << kept.Path << " were read\n";
    if (!kept.Error.empty()) std::cerr << "hexquire-cli: " << kept.Error << '\n';
    return game;
}

// --game NAME, --out FILE (where the command has it) and the plain arguments.
bool ParseArgs(const std::vector<std::string>& args, std::optional<std::string>& name,
               std::optional<std::string>* out, std::vector<std::string>& files,
               std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool value = a == "--game" || (out && a == "--out");
        if (!value && a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        }
        if (!value) {
            files.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        (a == "--game" ? name : *out) = args[++i];
    }
    return true;
}

} // namespace

int RunOrders(TConfig& config, const std::vector<std::string>& args) {
    std::optional<std::string> name, out;
    std::vector<std::string> files;
    std::string error;
    if (!ParseArgs(args, name, &out, files, error)) return UsageError("orders: " + error);
    if (!files.empty()) return UsageError("orders: unexpected argument " + files.front());
    if (!name) return UsageError("orders needs --game NAME");
    const std::unique_ptr<TGame> game = OpenWithKeptOrders(config, *name);
    if (!game) return 1;
    const TStringList lines = ComposeOrders(*game, ComposeOptionsOf(config));
    if (out && *out == "-") {
        std::cout << OrdersFileText(lines);
        return 0;
    }
    const std::string path =
        out ? *out : KeptOrdersPath(*game, GameFolder(config.Home, game->Name));
    TCliPrompts prompts(false);
    if (!Attempt(prompts, "Writing the orders", [&] { return WriteOrdersFile(path, lines); }))
        return 1;
    std::cout << path << '\n';
    return 0;
}

int RunCheck(TConfig& config, const std::vector<std::string>& args) {
    std::optional<std::string> name;
    std::vector<std::string> files;
    std::string error;
    if (!ParseArgs(args, name, nullptr, files, error)) return UsageError("check: " + error);
    if (files.size() > 1) return UsageError("check takes one ORDERSFILE, not " + files[1] + " too");
    if (!name) return UsageError("check needs --game NAME");
    const std::optional<std::string> file =
        files.empty() ? std::nullopt : std::optional<std::string>(files.front());
    const std::unique_ptr<TGame> game = OpenWithKeptOrders(config, *name);
    if (!game) return 1;
    std::string text, shownName;
    if (file) {
        const std::optional<std::string> loaded = LoadFile(*file);
        if (!loaded) {
            std::cerr << "hexquire-cli: cannot read " << *file << '\n';
            return 1;
        }
        text = *loaded;
        shownName = *file;
    } else {
        text = OrdersFileText(ComposeOrders(*game, ComposeOptionsOf(config)));
        shownName = KeptOrdersPath(*game, GameFolder(config.Home, game->Name));
    }
    const TRuleSet rules =
        RuleSetOfGame(*game, ReportPaths(config.Home, game->Name, config.CurrentGame.Reports));
    const std::vector<TOrderProblem> problems = CheckOrdersText(text, rules, game.get());
    for (const TOrderProblem& p : problems)
        std::cout << FormatProblem(shownName, p) << '\n';
    std::cerr << "hexquire-cli: " << problems.size()
              << (problems.size() == 1 ? " problem" : " problems") << " (" << RuleSetName(rules)
              << " rules)\n";
    return problems.empty() ? 0 : 1;
}

} // namespace hq
