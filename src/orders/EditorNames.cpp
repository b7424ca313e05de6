/*
 * Gathers what the orders editor looks up while the player types. The constructor does all the
 * work: it takes the addresses of the usable rule entries and of those the reports add, sorts them
 * by name, then indexes the side's units by number. The other functions only read, so the entries
 * pointed to must outlive the object.
 */
#include "orders/EditorNames.h"

#include "model/Game.h"
#include "model/Region.h"
#include "orders/OwnSide.h"

#include <algorithm>

namespace hq {

namespace {

// The sort is stable, so entries whose keys are equal keep the order they were added in: the rule
// set's before the reports'.
template <class T> void SortByName(std::vector<const T*>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const T* a, const T* b) { return NameKey(a->Name) < NameKey(b->Name); });
}

} // namespace

TEditorNames::TEditorNames(TRuleSet rules, const TGame* game) : names_(rules, game), game_(game) {
    const TRuleFacts& facts = names_.Book().Facts();
    for (const TRuleSkill& s : facts.Skills)
        if (s.Enabled()) skills_.push_back(&s);
    // Reported entries go in without the Enabled test that the rule set's must pass.
    for (const TRuleSkill& s : names_.ReportedSkills())
        skills_.push_back(&s);
    for (const TRuleItem& i : facts.Items)
        if (i.Enabled()) items_.push_back(&i);
    for (const TRuleItem& i : names_.ReportedItems())
        items_.push_back(&i);
    for (const TRuleObject& o : facts.Objects)
        if (o.Buildable()) objects_.push_back(&o);
    SortByName(skills_);
    SortByName(items_);
    SortByName(objects_);
    // The player writes the orders of his side: his faction's units and those of the allies
    // whose reports joined the turn.
    if (game)
        for (const TFaction* f : SideFactions(*game))
            for (const auto& u : f->Units) {
                // The first unit with a number keeps it in the map; a later duplicate still joins
                // the list.
                own_.try_emplace(u->Num, u.get());
                ownList_.push_back(u.get());
            }
}

const TUnit* TEditorNames::OwnUnit(int num) const {
    const auto it = own_.find(num);
    return it == own_.end() ? nullptr : it->second;
}

// The unit is left out by address, not by number. Without a region the list is empty.
std::vector<const TUnit*> RegionUnits(const TUnit& unit) {
    std::vector<const TUnit*> units;
    if (!unit.Region) return units;
    for (const TLocalFaction& lf : unit.Region->LocalFactions)
        for (const TUnit* u : lf.Units)
            if (u != &unit) units.push_back(u);
    return units;
}

} // namespace hq
