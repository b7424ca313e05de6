#pragma once

#include "rules/RuleBook.h"

#include <string>
#include <string_view>
#include <vector>

namespace hq {

class TGame;

const char* RuleSetName(TRuleSet rules);
// The rule set a report's header names ("NewOrigins, Version: ..."); the standard rules
// when it names no other.
TRuleSet RuleSetOfLines(const std::vector<std::string_view>& lines);
// The rule set of a report file, text or JSON, by its content.
TRuleSet RuleSetOfFile(const std::string& path);
// The rule set the header of the game's current turn named; for a turn whose header named
// none, the one of its report among the given report files (the game's report list, see
// ReportPaths); the standard rules when none is.
TRuleSet RuleSetOfGame(const TGame& game, const std::vector<std::string>& reportPaths);
// What to tell the player when the current turn's header names a rule set the program does
// not know; empty when it knows it or the header names none.
std::string UnknownRuleSetNote(const TGame& game);

} // namespace hq
