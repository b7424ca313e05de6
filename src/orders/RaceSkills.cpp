/*
 * Finds a unit's rule book through its region's turn, and the skill ceiling its men share, which
 * is the lowest among their races.
 */
#include "orders/RaceSkills.h"

#include "model/Map.h"
#include "model/Region.h"
#include "model/Turn.h"
#include "rules/RuleBook.h"

#include <algorithm>

namespace hq {

const TRuleBook* UnitRuleBook(const TUnit& unit) {
    if (!unit.Region || !unit.Region->Owner || !unit.Region->Owner->Turn) return nullptr;
    const std::string& name = unit.Region->Owner->Turn->RuleSet;
    return name.empty() ? nullptr : &RuleBook(RuleSetNamed(name));
}

std::optional<int> RaceSkillMax(const TUnit& unit, std::string_view skillCode,
                                const TRuleBook& book) {
    const TRuleSkill* skill = book.Skill(skillCode);
    if (!skill) return std::nullopt;
    std::optional<int> max;
    for (const TItem& i : unit.Items) {
        if (!i.Data || i.Amount <= 0) continue;
        const TRuleItem* item = book.Item(i.Data->Code);
        if (!item || !item->Is(TRuleItem::Man)) continue;
        const TRuleRace* race = book.Race(item->Code);
        if (!race) return std::nullopt;
        const int level = book.SkillMax(*race, *skill);
        // Maxima of 5, 3 and 4 give 3. A race missing from the book ends the search above, since a
        // ceiling taken from the other races alone could be too high.
        max = max ? std::min(*max, level) : level;
    }
    return max;
}

} // namespace hq
