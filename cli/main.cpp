// hexquire-cli: the headless twin of Hexquire for scripts and checks.
#include "CliUsage.h"
#include "DumpCommand.h"

#include <iostream>
#include <string>
#include <vector>

namespace hq {

void PrintUsage(bool toError) {
    std::ostream& out = toError ? std::cerr : std::cout;
    out << "Usage: hexquire-cli dump [--keep N] REPORT...\n"
           "       hexquire-cli --help\n"
           "\n"
           "dump   reads the reports oldest first into a new game, folding all but the\n"
           "       newest N (default 1) into the history, and prints the newest turn as\n"
           "       JSON. The reader's log goes to standard error. Exit status: 0 when the\n"
           "       last report was read (with or without errors), 1 when it failed, 2 for\n"
           "       wrong arguments.\n";
}

int UsageError(const std::string& reason) {
    std::cerr << "hexquire-cli: " << reason << "\n";
    PrintUsage(true);
    return ExitUsage;
}

} // namespace hq

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return hq::UsageError("no command given");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        hq::PrintUsage(false);
        return 0;
    }
    const std::string command = args[0];
    args.erase(args.begin());
    if (command == "dump")
        return hq::RunDump(args);
    return hq::UsageError("unknown command \"" + command + "\"");
}
