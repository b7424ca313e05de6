#pragma once

#include "report/RepRead.h"
#include "text/MyStrings.h"

#include <optional>
#include <string>
#include <string_view>

namespace hq {

class TGame;

// Whether a text is the server's JSON report rather than a text report: its first
// character but blanks opens an object, and it names a report's date.
bool IsJsonReport(std::string_view text);

// Whether a report file holds the server's JSON report: its first character but blanks
// opens an object, which no text report's does.
bool IsJsonReportFile(const std::string& path);

// Reads a JSON report into a new turn of the game, as ReadReport reads a text report: the
// same turn, the same log lines for its sections, the same ReadResult.
TReadResult ReadJsonReport(TGame& game, std::string_view text, const std::string& name,
                           TStringList& log);

// The same as it streams in pieces of that size, whatever its size (see
// TJsonParse::WalkStream).
TReadResult ReadJsonReportInPieces(TGame& game, std::string_view text, const std::string& name,
                                   TStringList& log, size_t piece);

// The same for a report file, which streams in: no more of it is held than a region
// needs (see TJsonParse::WalkStream).
TReadResult ReadJsonReportFile(TGame& game, const std::string& path, TStringList& log);

// The turn of the date of a JSON report's head, read no further than its "date" object;
// nothing when the head ends before it, 0 when the whole text holds no date. Raises
// EWrongRep for a date that names no month or year.
std::optional<int> JsonReportTurn(std::string_view head, bool whole);

// The faction number of a JSON report's head, as JsonReportTurn reads its date: nothing when
// the head ends before its "number", 0 when the whole text holds none.
std::optional<int> JsonReportFaction(std::string_view head, bool whole);

// The rule set a JSON report's head names in its "engine" object ("NewOrigins"); empty when
// the document names none, nothing when the head ends before.
std::optional<std::string> JsonReportRuleSet(std::string_view head);

} // namespace hq
