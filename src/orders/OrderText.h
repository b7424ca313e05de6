#pragma once

#include "model/Unit.h"

#include <string>
#include <string_view>

namespace hq {

class TGame;

// The texts of the orders the unit menu and its dialogs compose.

// The repeating-order mark goes in front of a repeatable order while the player wants it.
std::string WithRepeatMark(std::string_view text, bool repeatable, bool repeating);

// The unit of the list gets the order last, after everything it has.
void AppendOrder(TUnit& unit, std::string_view text, bool repeatable, bool repeating);

std::string Quoted(std::string_view text);
// "study", "produce" or "cast" with the name quoted.
std::string SkillOrder(std::string_view word, std::string_view name);
std::string TradeOrder(std::string_view word, int amount, std::string_view goods);
std::string GiveItemsOrder(const TUnit& target, int amount, std::string_view item);
// The server reads "give 1234  unit" with its two blanks as well as with one.
std::string GiveUnitOrder(const TUnit& target);
std::string EnterOrder(const TStruct& object);
std::string NameOrder(std::string_view what, std::string_view name);

// The goods named in a buy or sell order: the singular for one of an item that has one.
std::string GoodsName(const TItemData& item, int amount);

// Whether every race of the unit may study the skill level: as far as the race table of the
// rule set the unit's report names allows; where that does not tell, common skills are open
// to all, others only to the specialist races. A unit without men may learn anything.
bool CanLearn(const TUnit& unit, const TSkillData& skill);

// The unit that takes the faction-wide orders (declare, password, faction points): the
// first unit of the player's faction in the current turn; none when the faction has no
// unit there (then such an order has nowhere to go).
TUnit* FactionOrderUnit(const TGame& game);
// Appends a faction-wide order to that unit; false, and nothing added, when there is none.
bool AddFactionOrder(TGame& game, std::string_view text);
// What a dialog tells the player when AddFactionOrder finds no unit.
inline constexpr std::string_view NoFactionUnitMessage =
    "Your faction has no unit in this turn, so there is no unit to give the order to. "
    "Nothing was added.";

} // namespace hq
