#pragma once

#include <QIcon>
#include <QImage>

namespace hq {

// The program's own icon, drawn at any size: a hex of land and sea under a quill, the
// map and the orders. The desktop's icon files are made from it at build time.
QImage ProgramIcon(int size);
// The icon at the sizes a window's title and the task bar ask for.
QIcon ProgramIconSet();

} // namespace hq
