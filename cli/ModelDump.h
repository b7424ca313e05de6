#pragma once

#include "report/RepRead.h"

#include <ostream>

namespace hq {

class TGame;

// Writes the game's current turn as one JSON object; result is how the last report
// read was read.
void DumpCurrentTurn(std::ostream& out, const TGame& game, TReadResult result);

} // namespace hq
