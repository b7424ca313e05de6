#pragma once

#include "text/MyStrings.h"

#include <functional>
#include <string>
#include <vector>

namespace hq {

class TGame;

struct TReportFile {
    std::string Path;
    int Turn = 0;      // from ReportTurn: 0 no report, -1 not readable
    bool Json = false; // the server's JSON report rather than a text report
    int Faction = 0;   // from ReportFaction: 0 not known
};

// Identifies each file by its turn and faction and orders them oldest first; files without
// a turn come first, as the game manager reads them. Of one turn, the reports of the
// faction of the first report read (see PutFactionFirst) come first.
std::vector<TReportFile> OrderReportsOldestFirst(const std::vector<std::string>& paths);

// Within each turn, puts the reports of the given faction (the player's) before the others,
// so that its report makes the turn and the allies' are merged into it; 0 takes the faction
// of the first file with one.
void PutFactionFirst(std::vector<TReportFile>& files, int faction = 0);

// For each file, the index of the JSON report of its turn and faction (the last one listed)
// when it is a text report of a turn given as JSON too: its twin, which is read instead. npos
// otherwise.
std::vector<size_t> JsonTwins(const std::vector<TReportFile>& files);

// Of several files of one turn and faction (one file listed twice, or two copies of a
// report) only the one listed last stays; reports of other factions of the turn are allies'. the
// files must be ordered by turn. Each one dropped gets a line in the log, but for a text report
// whose JSON twin stays: it is the same report.
void DropRepeatedTurns(std::vector<TReportFile>& files, TStringList& log);

enum class TReportOutcome { Read, Errors, Failed, Archived };

// Reads reports (oldest first) into the game, keeping the newest keepReps reports that read
// as turns and folding each older one into the history as soon as enough newer ones have
// been read. A report that fails adds nothing and counts for nothing, and at least one
// report always stays a turn. A report without an orders template of its own gets the one
// beside it (see ReportWithTemplateBeside); the log tells why one is left out. onRead
// tells each file's outcome when it has been read, and again (Archived) when its turn is
// folded. A report of another faction for a month a turn was made of is merged into that
// turn (see ReadAllyReport): it makes no turn and is folded with it.
std::vector<TReportOutcome>
ReadReportsIntoGame(TGame& game, const std::vector<TReportFile>& files, int keepReps,
                    TStringList& log,
                    const std::function<void(size_t index, TReportOutcome outcome)>& onRead = {});

} // namespace hq
