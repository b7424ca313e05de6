#pragma once

#include <ostream>

namespace hq {

// Writes the current turn of CurGame as one JSON object; result is the reader's
// code of the last report read.
void DumpCurrentTurn(std::ostream& out, int result);

} // namespace hq
