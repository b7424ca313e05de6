#pragma once

namespace hq {

// What a screen reader is told of the controls whose Qt readings fall short: the grid, the
// menu items and the drop-down lists. Once, before the first window shows; again is nothing.
void InstallAccessibles();

} // namespace hq
