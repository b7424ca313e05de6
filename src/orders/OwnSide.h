#pragma once

#include <string>
#include <vector>

namespace hq {

class TGame;
struct TFaction;
struct TRegion;
struct TUnit;

// The player's side of the current turn: the player's faction and the factions whose reports
// of the month were merged into the turn. The views show the side's units as the player's
// own and edit the orders of those whose report held a template.

// Whether a faction is the player's or merged into the current turn.
bool IsOwnSide(const TGame& game, const TFaction* faction);
bool IsOwnUnit(const TGame& game, const TUnit& unit);
// The side's factions, the player's first, then by number.
std::vector<TFaction*> SideFactions(const TGame& game);
// Whether the unit's orders are the player's to write.
bool HasEditableOrders(const TGame& game, const TUnit& unit);
// The colour a unit is listed in: the player's for every unit of his side.
int SideUnitColor(const TGame& game, const TUnit& unit);
// "Iron Wolves (3), Sea Traders (4)", whose reports described the region, when reports of more than
// one faction make the current turn; empty otherwise, or for a region no report of the turn
// described.
std::string DescribedByText(const TGame& game, const TRegion& region);

} // namespace hq
