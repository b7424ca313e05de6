#pragma once

#include <string>

namespace hq {

struct TRegion;

// How the map names a region to the player and to screen readers:
// «plain (12,41) in Skottskog, Drumcollogher»; the underworld's coordinates carry the
// word as the reports print it («(5,7,underworld)»). Unknown terrain reads "unknown".
std::string RegionTitle(const TRegion& r);

// The tooltip of a hex: the title, then the settlement with its kind, then how many units
// of which factions stand there, one line per faction («3 units of Iron Wolves (3)»).
std::string RegionSummary(const TRegion& r);

} // namespace hq
