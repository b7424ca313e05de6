#pragma once

#include "model/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace hq {

// Game-wide data of one faction, shared by every turn.
struct TFactionData {
    int Color = 0; // 0: no colour of its own
    // The colour the marker pictures were last painted in; the map draws them in it.
    int MarkerColor = 0;
    void PaintMarkers(int color) { MarkerColor = color; }
};

struct TFaction {
    int Attitude = 0; // 0 not declared, 1..5 as AttitudeNames
    TFactionData* Data = nullptr;
    std::string Name;
    int Num = 0;
    std::vector<std::unique_ptr<TUnit>> Units;

    void SetAttitude(int attitude);
    int EffectiveColor() const;
};
using TFactionList = std::vector<std::unique_ptr<TFaction>>;

// The units of one faction in one region.
struct TLocalFaction {
    TFaction* Faction = nullptr;
    TUnitList Units;
};

} // namespace hq
