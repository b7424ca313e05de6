#pragma once

#include <ostream>

namespace hq {

class TGame;

// Writes the game's current turn as one JSON object; result is the reader's
// code of the last report read. With fromJson (the turn was read from a JSON report) it
// adds what only such a report tells: each region's "z" and "present", each unit's
// "attitude", and the turn's "eventRefs".
void DumpCurrentTurn(std::ostream& out, const TGame& game, int result, bool fromJson = false);

} // namespace hq
