#pragma once

#include <optional>
#include <string_view>

namespace hq {

class TRuleBook;
struct TUnit;

// The rule set of the turn whose map holds the unit's region, when its report's header named
// one (a rule set the program does not know gives the standard rules).
const TRuleBook* UnitRuleBook(const TUnit& unit);
// The highest level every man of the unit may reach in the skill by the rule set's race
// table; none when the rule set lacks the skill or one of the unit's races, or the unit has
// no men.
std::optional<int> RaceSkillMax(const TUnit& unit, std::string_view skillCode,
                                const TRuleBook& book);

} // namespace hq
