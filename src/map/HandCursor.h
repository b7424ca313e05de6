#pragma once

#include <QCursor>

namespace hq {

// The program's hand cursor, shown while the map is dragged: an open hand, white with a
// black outline, hot spot in the palm.
QCursor MakeHandCursor();

} // namespace hq
