// hexquire-cli: the headless twin of Hexquire for scripts and checks.
#include "CliPrompts.h"
#include "CliUsage.h"
#include "DumpCommand.h"
#include "GameCommand.h"
#include "MapCommand.h"
#include "OrdersCommand.h"
#include "settings/Config.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace hq {

void PrintUsage(bool toError) {
    std::ostream& out = toError ? std::cerr : std::cout;
    out << "Usage: hexquire-cli dump [--keep N] REPORT...\n"
           "       hexquire-cli [--home DIR] dump --game NAME\n"
           "       hexquire-cli [--home DIR] [--yes] game OPERATION ...\n"
           "       hexquire-cli [--home DIR] map --game NAME [--level 0|1] [--layers LIST]\n"
           "                    --out FILE.png\n"
           "       hexquire-cli [--home DIR] orders --game NAME [--faction N] [--out FILE]\n"
           "       hexquire-cli [--home DIR] check --game NAME [--faction N] [--verbose]\n"
           "                    [--werror] [ORDERSFILE]\n"
           "       hexquire-cli --help\n"
           "\n"
           "dump REPORT...    reads the reports oldest first into a new game, folding all but\n"
           "                  the newest N (default 1) into the history, and prints the newest\n"
           "                  turn as JSON. The reader's log goes to standard error. Of\n"
           "                  several reports of one turn and faction the one listed last is\n"
           "                  read; a report of another faction (an ally's) is merged into\n"
           "                  the turn of its month, the first report's faction staying the\n"
           "                  player's. A report without its orders template takes the file\n"
           "                  beside it (template.3 beside report.3).\n"
           "dump --game NAME  reads the game folder NAME as the game manager does, without\n"
           "                  changing it, and prints its newest turn the same way.\n"
           "map               draws the newest turn's map of the game as the main window\n"
           "                  does, the whole known area of the level (0 surface, default;\n"
           "                  1 underworld), into a PNG picture. LIST is \"all\" or some of\n"
           "                  terrain,fog,settlements,weather,text,flags,icons,objects\n"
           "                  (default: the layers of the settings).\n"
           "orders            composes the orders file of the game's newest turn as Save Order\n"
           "                  does, with the orders the program keeps for it, into FILE\n"
           "                  (default: the game's orders folder, e.g. orders/jun_1.ord;\n"
           "                  \"-\" prints it). --faction N: the orders of faction N, one\n"
           "                  whose report was merged into the turn with its template\n"
           "                  (default: the player's; kept as e.g. orders/jun_1-4.ord).\n"
           "check             checks an orders file (default: the composed one) as the game\n"
           "                  server does and by a dry run of the newest turn's month, and\n"
           "                  prints one line per problem, FILE:LINE: error: unit N: message\n"
           "                  or FILE:LINE: warning: ...; exit status 1 when there is an\n"
           "                  error (--werror: or a warning). --verbose tells on standard\n"
           "                  error how the game was read, and the counts. --faction N as for\n"
           "                  orders; a FILE's own \"#atlantis N\" line tells whose units it\n"
           "                  orders.\n"
           "\n"
           "game operations, on the games of the home folder:\n"
           "  list                   the games; the selected one is marked \"*\"\n"
           "  new NAME               creates a game folder\n"
           "  rename OLD NEW         renames a game and its folder\n"
           "  kill NAME              removes a game from the list (needs --yes; the folder stays)\n"
           "  add NAME FILE...       adds report files (moved into the folder when the settings\n"
           "                         say so) and prints the report list\n"
           "  paste NAME < TEXT      adds a report given on standard input\n"
           "  del NAME FILE          removes a report from the list (the file stays)\n"
           "  read NAME [--keep N]   reads the game, folds all but the newest N reports into the\n"
           "                         history and saves game.dat, game.map and game.ini\n"
           "\n"
           "--home DIR   the home folder (default $HEXQUIRE_HOME, else ~/.local/share/hexquire)\n"
           "--yes        answers Yes to every question (removing failed or duplicate reports,\n"
           "             removing a game)\n"
           "\n"
           "A game that the program or another command has open is refused, with the pid of\n"
           "the process that has it, and nothing is changed; dump, map, check and orders with\n"
           "--out only look and write nothing into the home folder.\n"
           "\n"
           "Exit status: 0 done (a report read with errors counts as read), 1 failed or an\n"
           "error was shown, 2 wrong arguments.\n";
}

// Returns the exit status for wrong arguments, so a caller can report and leave in one statement.
// The reason is printed before the long usage text.
int UsageError(const std::string& reason) {
    std::cerr << "hexquire-cli: " << reason << "\n";
    PrintUsage(true);
    return ExitUsage;
}

} // namespace hq

namespace {

int RunCommand(std::vector<std::string> args) {
    std::optional<std::string> home;
    bool yes = false;
    while (!args.empty() && args[0].rfind("-", 0) == 0) {
        if (args[0] == "--help" || args[0] == "-h") {
            hq::PrintUsage(false);
            return 0;
        }
        if (args[0] == "--yes") {
            yes = true;
        } else if (args[0] == "--home" && args.size() > 1) {
            home = args[1];
            args.erase(args.begin());
        } else {
            return hq::UsageError("unknown option " + args[0]);
        }
        args.erase(args.begin());
    }
    if (args.empty()) return hq::UsageError("no command given");
    if (args[0] == "help") {
        hq::PrintUsage(false);
        return 0;
    }
    const std::string command = args[0];
    args.erase(args.begin());
    // The settings of the home folder, for the commands that work on its games.
    hq::TConfig config;
    if (command == "dump" && !args.empty() && args[0] == "--game") {
        if (args.size() != 2) return hq::UsageError("dump --game needs a NAME");
        return hq::OpenHome(home, config) ? hq::RunDumpGame(config, args[1]) : 1;
    }
    if (command == "dump") return hq::RunDump(args);
    if (command == "map") return hq::OpenHome(home, config) ? hq::RunMap(config, args) : 1;
    if (command == "orders") return hq::OpenHome(home, config) ? hq::RunOrders(config, args) : 1;
    if (command == "check") return hq::OpenHome(home, config) ? hq::RunCheck(config, args) : 1;
    if (command == "game") return hq::OpenHome(home, config) ? hq::RunGame(config, args, yes) : 1;
    return hq::UsageError("unknown command \"" + command + "\"");
}

} // namespace

int main(int argc, char** argv) {
    int status = 1;
    try {
        status = RunCommand(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const hq::EError& e) {
        std::cerr << "hexquire-cli: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        hq::ReportFault("Running the command", e);
        return 1;
    }
    // An error shown on the way fails the command, whatever it did besides.
    return status == 0 && hq::TCliPrompts::ErrorsShown() > 0 ? 1 : status;
}
