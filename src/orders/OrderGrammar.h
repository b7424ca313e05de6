#pragma once

#include "orders/OrderWords.h"

#include <array>
#include <span>
#include <string>

namespace hq {

// What the server's own check says of one order (not the structure words unit, form, end,
// turn, endturn, #atlantis, #end): its errors in the server's words, and whether the order
// fills the month-long slot. An order the check refuses fills none, but for a move, whose
// bad direction only cuts the route short.
struct TOrderVerdict {
    std::vector<std::string> Errors;
    bool MonthLong = false;
};
TOrderVerdict CheckOrderWords(const TOrderWords& order, const TOrderNames& names);

// A unit reference at word i: "<n>" (not 0), "new <alias>" (alias not 0), "faction <f> new
// <alias>". Returns the words it takes, 0 when there is none; num is 0 for a new unit.
int ReadUnitRef(const TOrderWords& order, size_t i, int& num);
// The direction of a move word, 1..6 as DirNames, 0 when it is none of the six.
int DirectionOf(std::string_view lower);
// The order word in capitals, as the server's messages name it.
std::string Upper(std::string_view word);

// The words a flag order takes for on and off.
inline constexpr std::array<std::string_view, 12> BoolWords = {
    "1", "0", "true", "false", "t", "f", "yes", "no", "y", "n", "on", "off"};
// The faction types FACTION takes in the rule set, in the order the factions dialog shows
// them: war, trade and magic; in New Origins martial and magic.
std::span<const std::string_view> FactionTypeWords(TRuleSet rules);
// The points a faction may share among its types.
inline constexpr int FactionPointLimit = 5;

// The classes of items GIVE and TAKE take after ALL.
inline constexpr std::array<std::string_view, 22> ItemClassWords = {
    "normal", "advanced", "trade", "man",   "men",    "monster", "monsters", "magic",
    "weapon", "weapons",  "armor", "mount", "mounts", "battle",  "special",  "food",
    "tool",   "tools",    "item",  "items", "ship",   "ships"};

} // namespace hq
