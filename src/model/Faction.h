#pragma once

#include "model/Unit.h"
#include "text/MyStrings.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hq {

// How factions are coloured: the player's colour per attitude (1..5, Hostile..Ally),
// whether it overrides a faction's own colour, and the attitude of factions that
// have none declared (the player's default attitude).
struct TAttitudeColors {
    std::array<int, 6> Colors{};
    std::array<bool, 6> OverDefault{};
    int DefaultAttitude = 3;
};

// Game-wide data of one faction, shared by every turn.
struct TFactionData {
    int Color = 0; // 0: no colour of its own
    // The colour the marker pictures were last painted in; the map draws them in it.
    int MarkerColor = 0;
    void PaintMarkers(int color) { MarkerColor = color; }
};

// What a merged ally's report told of its own faction; the player's stays in its turn and game.
struct TFactionReport {
    std::string Password;     // from its orders template; empty: none told
    bool HasTemplate = false; // its report held an orders template
    int WarPoints = 0;
    int TradePoints = 0;
    int MagicPoints = 0;
    int MartialPoints = 0;
    int Unclaimed = 0;
    int DefaultAttitude = 0;                    // its declared default, 1..5
    std::vector<std::pair<int, int>> Attitudes; // faction number, the attitude it declared
    TStringList Errors;
    TStringList Events;
};

struct TFaction {
    int Attitude = 0; // 0 not declared, 1..5 as AttitudeNames
    // The player's faction and every faction whose report was merged into its turn.
    bool OwnSide = false;
    TFactionData* Data = nullptr;
    std::string Name;
    int Num = 0;
    std::vector<std::unique_ptr<TUnit>> Units;
    // Only for a faction whose report was merged into its turn.
    std::unique_ptr<TFactionReport> Report;

    // A faction whose report was merged into its turn: an ally of the player's side.
    bool IsMergedAlly() const { return Report != nullptr && Num != 0; }

    // Stores the attitude and paints the markers in the colour it gives.
    void SetAttitude(int attitude, const TAttitudeColors& colors);
    int EffectiveColor(const TAttitudeColors& colors) const;
};
using TFactionList = std::vector<std::unique_ptr<TFaction>>;

// The player's colour for an attitude (1..5; anything else as neutral).
int AttitudeColor(int attitude, const TAttitudeColors& colors);
// The colour a unit is shown in: its faction's; a unit of the hidden faction (number 0) that
// a JSON report gave an attitude takes that attitude's.
int UnitColor(const TUnit& unit, const TAttitudeColors& colors);

// The units of one faction in one region.
struct TLocalFaction {
    TFaction* Faction = nullptr;
    TUnitList Units;
};
// Held by value: a region has an entry for each faction present, and kept turns many regions.
using TLocalFactionList = TSlimList<TLocalFaction>;

} // namespace hq
