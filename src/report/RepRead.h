#pragma once

#include "text/Errors.h"
#include "text/MyStrings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

class TGame;
struct TFaction;

// Reports count far below this. The bound keeps runs of stray digits out of the
// model and leaves room for what the reader adds (a skill's next level).
inline constexpr int MaxReportNumber = 1000000000;

// How a report was read. The numbers are the ones the command line's dump shows.
enum class TReadResult { Read = 1, Failed = 2, ReadWithErrors = 3 };

// Reads one report into a new turn of the game, writing progress and problems
// into the log. A report that fails leaves the game as it was, and so does one
// of a month the game already holds as a turn.
TReadResult ReadReport(TGame& game, const std::string& fileName, TStringList& log);
// The same for a report already split into lines; the name is only logged.
TReadResult ReadReportLines(TGame& game, TStringList lines, const std::string& name,
                            TStringList& log);

// Reads an orders template into the faction's units: the quoted password of the line at
// header (the "#atlantis" line) becomes the game's; after each "unit" line the orders of
// that unit of the faction are replaced by the lines that follow (without their
// indentation), up to the next "unit" line or "#end"; blank and comment-only lines are
// not stored, and orders of a unit that is not the faction's are dropped. A "unit" line
// without a number raises ENaN naming the line, the units before it keeping their new
// orders. Returns how many times a unit's orders were replaced; 0 when header is past
// the lines or there is no faction.
int ReadTemplateLines(TGame& game, TFaction* own, const std::vector<std::string_view>& lines,
                      size_t header);

// What a report's header tells: its faction's number and its turn.
struct TReportHeader {
    int Faction = 0;
    int Turn = 0;
};
// The header of a report's text as the reader reads it; nothing when the text holds no
// report or its header cannot be read.
std::optional<TReportHeader> ReadReportHeader(std::string_view text);

// The rule set a report's header names in the lines from the given one on: "Wyreth" of
// "Wyreth, Version: 2.0.0" under "Atlantis Engine Version: ..."; empty when it names none.
std::string HeaderRuleSet(const std::vector<std::string_view>& lines, size_t from = 0);

// The turn number of a report file's date: 0 when it is no report, -1 when it
// cannot be opened. A date that cannot be read raises EWrongRep or EEndOfRep.
// Only the head of the file is read. With json given, it tells whether the file is a JSON
// report; with faction given, the header's faction as ReportFaction tells it, or -2 when the
// part of the head read for the date did not tell it.
int ReportTurn(const std::string& fileName, bool* json = nullptr, int* faction = nullptr);
// The faction number of a report file's header, text or JSON: 0 when it is no report or its
// header cannot be read, -1 when it cannot be opened. Only the head of the file is read.
int ReportFaction(const std::string& fileName);

// Reads a report of another faction than the player's, of a month the game holds as a turn,
// and merges it into that turn (see AllyMerge.h). A report of a month the game lacks is read
// as ReadReport reads it; one of a faction the turn already merged, or of the player's, is
// refused as a repeated month.
TReadResult ReadAllyReport(TGame& game, const std::string& fileName, TStringList& log);
TReadResult ReadAllyReportLines(TGame& game, TStringList lines, const std::string& name,
                                TStringList& log);

} // namespace hq
