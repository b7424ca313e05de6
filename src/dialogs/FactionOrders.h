#pragma once

#include <string>

namespace hq {

class TGame;

// Stand-in until the order commands have their own: appends a faction-wide order
// (declare, password, faction points) to the first unit of the player's faction in the
// current turn. False, and nothing added, when that faction has no unit there.
bool AddFactionOrder(TGame& game, const std::string& order);

inline const std::string NoFactionUnitMessage =
    "Your faction has no unit in this turn: the order cannot be sent and was not added.";

} // namespace hq
