#pragma once

#include "orders/OrderWords.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace hq {

class TGame;
struct TUnit;

// What the orders editor knows of a game while it colours and completes: the names an order
// may use (the rule set's and what the reports add), the player's units of the current turn
// by number, and the lists the completion offers. It points into the game: a new game or
// turn needs a new one.
class TEditorNames {
public:
    TEditorNames(TRuleSet rules, const TGame* game);

    TRuleSet Rules() const { return names_.Rules(); }
    const TOrderNames& Names() const { return names_; }
    const TGame* Game() const { return game_; }
    // The player's unit of that number; nullptr for none.
    const TUnit* OwnUnit(int num) const;
    // The player's units, as his faction lists them.
    const std::vector<const TUnit*>& OwnUnits() const { return ownList_; }

    // What the completion offers, by name: the enabled skills, the enabled items, and the
    // objects BUILD takes.
    const std::vector<const TRuleSkill*>& Skills() const { return skills_; }
    const std::vector<const TRuleItem*>& Items() const { return items_; }
    const std::vector<const TRuleObject*>& Objects() const { return objects_; }

private:
    TOrderNames names_;
    const TGame* game_;
    std::unordered_map<int, const TUnit*> own_;
    std::vector<const TUnit*> ownList_;
    std::vector<const TRuleSkill*> skills_;
    std::vector<const TRuleItem*> items_;
    std::vector<const TRuleObject*> objects_;
};

// The units of the unit's region but the unit itself, faction by faction.
std::vector<const TUnit*> RegionUnits(const TUnit& unit);

} // namespace hq
