#pragma once

#include <ostream>

namespace hq {

class TGame;

// Writes the game's current turn as one JSON object; result is the reader's
// code of the last report read.
void DumpCurrentTurn(std::ostream& out, const TGame& game, int result);

} // namespace hq
