/*
 * Turns the dump arguments into a keep count and a list of report paths, reads the reports into a
 * fresh game and prints its current turn. Bad arguments return before any report is read. The
 * reading log goes to standard error, so standard output carries the dump alone.
 */
#include "DumpCommand.h"

#include "CliUsage.h"
#include "ModelDump.h"
#include "manager/ReportReading.h"
#include "model/Game.h"
#include "report/RepRead.h"

#include <charconv>
#include <iostream>

namespace hq {

int RunDump(const std::vector<std::string>& args) {
    int keep = 1;
    std::vector<std::string> reports;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--keep") {
            if (i + 1 >= args.size()) return UsageError("--keep needs a number");
            const std::string& n = args[++i];
            auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), keep);
            // The number has to use up the whole word: "3x" stops before the end and is refused,
            // as are "0" and a value too large for int.
            if (ec != std::errc() || p != n.data() + n.size() || keep < 1)
                return UsageError("--keep needs a number of at least 1, not \"" + n + "\"");
        } else if (args[i].rfind("--", 0) == 0) {
            return UsageError("unknown option " + args[i]);
        } else {
            reports.push_back(args[i]);
        }
    }
    if (reports.empty()) return UsageError("dump needs at least one report");

    TGame game("dump");
    TStringList log;
    auto files = OrderReportsOldestFirst(reports);
    DropRepeatedTurns(files, log);
    // The outcomes are matched to files by index below, so repeated turns have to be dropped
    // before this call.
    const auto outcomes = ReadReportsIntoGame(game, files, keep, log);
    // The result of the newest report, whose turn is dumped when it read.
    TReadResult last = TReadResult::Failed;
    // The current turn is the newest one read.
    bool fromJson = false;
    for (size_t i = outcomes.size(); i-- > 0;)
        if (outcomes[i] != TReportOutcome::Failed) {
            fromJson = files[i].Json;
            break;
        }
    if (!outcomes.empty())
        last = outcomes.back() == TReportOutcome::Failed   ? TReadResult::Failed
               : outcomes.back() == TReportOutcome::Errors ? TReadResult::ReadWithErrors
                                                           : TReadResult::Read;
    for (const auto& line : log)
        std::cerr << line << '\n';
    if (game.CurTurn().Num == 0) {
        std::cerr << "No report could be read.\n";
        return 1;
    }
    DumpCurrentTurn(std::cout, game, last, fromJson);
    // When the newest report failed but an older one read, the older turn has been dumped and the
    // status is still 1.
    return last == TReadResult::Failed ? 1 : 0;
}

} // namespace hq
