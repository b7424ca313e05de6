#pragma once

#include "report/RepRead.h"

#include <ostream>

namespace hq {

class TGame;

// Writes the game's current turn as one JSON object; result is how the last report
// read was read. With fromJson (the turn was read from a JSON report) it adds what only
// such a report tells: each region's "z" and "present", each unit's "attitude", and the
// turn's "eventRefs".
void DumpCurrentTurn(std::ostream& out, const TGame& game, TReadResult result,
                     bool fromJson = false);

} // namespace hq
