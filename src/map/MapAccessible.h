#pragma once

namespace hq {

// Lets screen readers read the map controls: their name, and as description the selected
// hex's region as the owner words it (TCylinderMap::OnDescribeHex). Installed once.
void InstallMapAccessibility();

} // namespace hq
