#pragma once

#include "model/Game.h"

#include <string>

namespace hq {

// Merges the turn an ally's report made (of the same month, read right after it) into the
// turn its month already had, and destroys the ally's turn. The ally's password is the one
// its orders template told (or DefaultPassword when it held none).
//
// Regions are the union of both reports: what one report leaves out (a gate, an object, a
// market, a product, an exit) is not taken as absent; where both tell a field and differ,
// the report of a faction with a unit in the region wins, else the turn's own. The ally's own
// units come from its report in full; of any other unit both saw, the sighting that tells
// more stays. A battle both reports tell alike is kept once. Factions are matched by number.
// What the ally's report told of its own faction (points, errors, events, attitudes,
// unclaimed silver) goes into its faction's Report; records of skills, items and objects
// join the turn's.
void MergeAllyTurn(TTurn& turn, TTurn& ally, const std::string& allyPassword, bool hasTemplate);

// The attitude from the turn's player's view of a unit's faction: ally for the player's side,
// else what the player declared, else the player's default.
int PlayerAttitude(const TTurn& turn, const TFaction& faction);

} // namespace hq
