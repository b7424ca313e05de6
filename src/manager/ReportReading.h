#pragma once

#include "text/MyStrings.h"

#include <functional>
#include <string>
#include <vector>

namespace hq {

class TGame;

struct TReportFile {
    std::string Path;
    int Turn = 0; // from ReportTurn: 0 no report, -1 not readable
};

// Identifies each file by its turn and orders them oldest first; files without
// a turn come first, as the game manager reads them.
std::vector<TReportFile> OrderReportsOldestFirst(const std::vector<std::string>& paths);

enum class TReportOutcome { Read, Errors, Failed, Archived };

// Reads reports (oldest first) into the game, keeping the newest keepReps
// readable reports as turns and folding each older one into the history right
// after it is read. Only files with a turn count towards the number kept, and
// at least one report always stays a turn. After each file, onRead tells its
// index and outcome.
std::vector<TReportOutcome> ReadReportsIntoGame(
    TGame& game, const std::vector<TReportFile>& files, int keepReps, TStringList& log,
    const std::function<void(size_t index, TReportOutcome outcome)>& onRead = {});

} // namespace hq
