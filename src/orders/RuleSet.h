#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hq {

class TGame;

// The two rule sets whose orders differ: the standard rules and New Origins.
enum class TRuleSet { Standard, NewOrigins };

const char* RuleSetName(TRuleSet rules);
// The rule set a report's header names ("NewOrigins, Version: ..."); the standard rules
// when it names no other.
TRuleSet RuleSetOfLines(const std::vector<std::string_view>& lines);
// The rule set of the report the game's current turn was read from, found among the given
// report files (the game's report list, see ReportPaths); the standard rules when none is.
// The rule set of a report file, text or JSON, by its content.
TRuleSet RuleSetOfFile(const std::string& path);
TRuleSet RuleSetOfGame(const TGame& game, const std::vector<std::string>& reportPaths);

} // namespace hq
