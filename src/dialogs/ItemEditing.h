#pragma once

#include "model/RefData.h"

#include <string>
#include <vector>

namespace hq {

class TGame;

// What the item editor lists and how its edits reach the records.

inline const std::string NoneChoice = "<none>";

// Every item record the reports have shown, over all turns in turn and list order.
std::vector<TItemData*> ListedItems(const TGame& game);
// The names of the skills the reports have shown, each once, in the order met.
std::vector<std::string> ListedSkillNames(const TGame& game);
// The listed items of one type: materials for the item editor, men (the races) for the skills.
std::vector<TItemData*> ListedItemsOfType(const TGame& game, ItemType type);
// How such a list names an item: its plural, or its code in brackets when it has none.
std::string ItemChoiceText(const TItemData& item);
// The last item of all turns that a choice text names; none for "<none>" or no match.
TItemData* ItemOfChoice(const TGame& game, const std::string& text);

// The editor's controls for one item.
struct TItemValues {
    ItemType Type = ItemType::Unknown;
    int Weight = 0;
    int Capacity = 0;
    int MoveType = 0;
    bool Resource = false;
    std::string SkillName = NoneChoice;
    int SkillLevel = 1;
    std::string Material = NoneChoice;
    friend bool operator==(const TItemValues&, const TItemValues&) = default;
};

TItemValues ReadItem(const TItemData& item);
// Writes every value into the record. The produce skill is the record of the named skill's
// code at that level: taken from a report turn into the history when there, else made in
// the history. The item and its skill end up in the history turn.
void WriteItem(TGame& game, TItemData& item, const TItemValues& values);

} // namespace hq
