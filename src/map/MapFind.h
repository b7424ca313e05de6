#pragma once

#include "model/Map.h"

#include <functional>
#include <string>
#include <vector>

namespace hq {

class TGame;
struct TRegion;
struct TUnit;

// One thing Find can select on the map: a region, or a unit (and so its region).
struct TFindHit {
    TLevel Level = TLevel::Surface;
    TRegion* Region = nullptr;
    TUnit* Unit = nullptr; // set for a unit hit
    std::string Label;     // what the list of hits shows
};

// Units are found by whoever knows how to list them; FindUnits serves the main window.
using TUnitFinder = std::function<std::vector<TFindHit>(const TGame&, const std::string&)>;

// Finds regions of the current turn, both levels, the shown level first:
// - coordinates «12,41», «12 41», «(12,41)» or «(5,7,underworld)» (the level word picks the
//   underworld); the region at exactly those coordinates;
// - otherwise the text, ignoring case, as a part of the province name or the settlement's.
// Settlements come before provinces, then regions in map order. At most `limit` hits.
std::vector<TFindHit> FindRegions(const TGame& game, const std::string& text, TLevel shownLevel,
                                  size_t limit = 50);

// Units of the current turn that stand in a region: by their number exactly, else by a
// part of their name, ignoring case. At most `limit` hits.
std::vector<TFindHit> FindUnits(const TGame& game, const std::string& text, size_t limit = 50);

// FindRegions, then the units finder's hits when one is given.
std::vector<TFindHit> FindOnMap(const TGame& game, const std::string& text, TLevel shownLevel,
                                const TUnitFinder& units, size_t limit = 50);

} // namespace hq
