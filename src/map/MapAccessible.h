#pragma once

namespace hq {

// Lets screen readers read the map controls: their name, as description the selected hex's
// region as the owner words it (TCylinderMap::OnDescribeHex), and that hex as their child,
// which takes the focus when the selection moves. Installed once.
void InstallMapAccessibility();

} // namespace hq
