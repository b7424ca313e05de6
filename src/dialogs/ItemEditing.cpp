/*
 * Lists the items and skills an editor can offer and converts between an item record and plain
 * TItemValues. ReadItem turns the links to a material and a skill into texts; WriteItem looks the
 * texts up again across the turns, stores the links and passes the item to KeepInHistory.
 */
#include "dialogs/ItemEditing.h"

#include "dialogs/KeepInHistory.h"
#include "model/Game.h"

#include <algorithm>
#include <unordered_set>

namespace hq {

std::vector<TItemData*> ListedItems(const TGame& game) {
    std::vector<TItemData*> items;
    for (const auto& t : game.Turns)
        for (TItemData* d : t->Items)
            if (!d->Unseen) items.push_back(d);
    return items;
}

// A name that occurs in several records, such as one for each level, is listed once, where it is
// first met.
std::vector<std::string> ListedSkillNames(const TGame& game) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const auto& t : game.Turns)
        for (TSkillData* s : t->Skills)
            if (!s->Unseen && seen.insert(s->Name).second) names.push_back(s->Name);
    return names;
}

std::vector<TItemData*> ListedItemsOfType(const TGame& game, ItemType type) {
    std::vector<TItemData*> items = ListedItems(game);
    std::erase_if(items, [type](const TItemData* d) { return d->KnownType() != type; });
    return items;
}

std::string ItemChoiceText(const TItemData& item) {
    return item.Plural.empty() ? "[" + item.Code + "]" : item.Plural;
}

// The search does not stop at a match, so among items with the same text the one in the last turn
// wins. Unseen items are matched too.
TItemData* ItemOfChoice(const TGame& game, const std::string& text) {
    if (text == NoneChoice) return nullptr;
    TItemData* found = nullptr;
    for (const auto& t : game.Turns)
        for (TItemData* d : t->Items)
            if (d->Plural == text || "[" + d->Code + "]" == text) found = d;
    return found;
}

TItemValues ReadItem(const TItemData& item) {
    TItemValues v;
    v.Type = item.KnownType();
    v.Weight = item.Weight;
    v.Capacity = item.Capacity;
    v.MoveType = item.MoveType;
    v.Resource = item.Resource;
    if (item.ProduceSkill) {
        v.SkillName = item.ProduceSkill->Name;
        v.SkillLevel = item.ProduceSkill->Level;
    }
    if (item.Material) v.Material = ItemChoiceText(*item.Material);
    return v;
}

// The record of the named skill at a level: an existing one is moved to the history,
// a missing level is made there.
static TSkillData* ProduceSkill(TGame& game, const std::string& name, int level) {
    // The name only serves to find the skill's code; the record itself is then looked up by code
    // and level.
    if (name == NoneChoice) return nullptr;
    const TSkillData* named = nullptr;
    for (const auto& t : game.Turns) {
        for (TSkillData* s : t->Skills)
            if (s->Name == name) {
                named = s;
                break;
            }
        if (named) break;
    }
    if (!named) return nullptr;
    const std::string code = named->Code;
    // Turn 0 is left out of this search; a level found in none of the others comes from the
    // history turn below.
    for (size_t i = 1; i < game.Turns.size(); ++i)
        if (TSkillData* s = game.Turns[i]->Skills.Find({code, level})) {
            KeepInHistory(game, s);
            return s;
        }
    TSkillData* s = game.HistoryTurn().FindOrAddSkill(code, level);
    // Only a record without a name gets one, so an existing name is kept.
    if (s->Name.empty()) s->Name = name;
    return s;
}

void WriteItem(TGame& game, TItemData& item, const TItemValues& values) {
    item.Type = values.Type;
    item.Weight = values.Weight;
    item.Capacity = values.Capacity;
    // A combo without a selection gives -1, which is stored as 0.
    item.MoveType = std::clamp(values.MoveType, 0, 3);
    item.Resource = values.Resource;
    item.Material = ItemOfChoice(game, values.Material);
    item.ProduceSkill = ProduceSkill(game, values.SkillName, values.SkillLevel);
    KeepInHistory(game, &item);
}

} // namespace hq
