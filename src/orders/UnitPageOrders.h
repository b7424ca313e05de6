#pragma once

#include "model/Unit.h"

#include <string>
#include <string_view>
#include <vector>

namespace hq {

// The orders of the player's edits on the unit page. Renaming is NameOrder("unit", name).

// A description edit: the order, which keeps the avatar tags of the unit's description
// (the edit never shows them), and the description the unit then has.
struct TDescriptionEdit {
    std::string Order;
    std::string Description;
};
TDescriptionEdit DescribeUnit(const TUnit& unit, std::string_view typed);

// A flag the unit takes, 1..8 as FlagNames.
struct TFlagChange {
    int Flag = 0;
    bool On = false;
    friend bool operator==(const TFlagChange&, const TFlagChange&) = default;
};
// What a click on a flag's check box does: the orders to add, in order, and the flags that
// change (the clicked one first).
struct TFlagEdit {
    std::vector<std::string> Orders;
    std::vector<TFlagChange> Flags;
};
// A flag turned on or off by its order. A unit cannot guard and avoid at once: the server
// clears the other, so that needs no order of its own. A reveal turned off leaves the unit
// revealing nothing ("reveal"), then the other reveal still on is given again.
TFlagEdit FlagClick(const TUnit& unit, int flag, bool on);

} // namespace hq
