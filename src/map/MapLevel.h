#pragma once

#include "model/Map.h"

#include <array>

namespace hq {

struct TRegion;
struct TTurn;

// The world's size: largest x and largest y (the world is MaxX + 1 columns wide).
struct TWorldSize {
    int MaxX = 0;
    int MaxY = 0;
    friend bool operator==(const TWorldSize&, const TWorldSize&) = default;
};

// Which part of one level the main map shows, and how its hexes map to game coordinates.
//
// The map shows the known world of the level with four columns and eight doubled rows of
// margin, clipped to the world. Hex (0, 0) of the control is the area's top-left corner, so
// game coordinates are hex coordinates plus a plain offset: game x = hex x + Left.
class TMapLevel {
public:
    TLevel Level = TLevel::Surface;
    int MapShiftX = 0; // the shown map's MinX - the area's left edge
    int MapShiftY = 0; // the shown map's MinY - the area's top edge
    int ColCount = 1;
    int RowCount = 1;
    bool FirstOdd = false;

    // Lays the area out for map (null or empty: nothing known) in a world of the given size.
    void Setup(TLevel level, const TMap* map, TWorldSize world);

    // Game coordinates of a hex and back, against the shown map (MinX = MinY = 0 without one).
    void HexToGame(const TMap* map, int hx, int hy, int& x, int& y) const;
    void GameToHex(const TMap* map, int x, int y, int& hx, int& hy) const;
};

// The column of the level's hexes to show first (TCylinderMap::TurnTo) when its whole width
// fits the window, so that the known regions of map lie in one piece: the seam goes into the
// middle of the widest stretch of columns that hold no known region, or stays at column 0
// when it lies in such a stretch already. 0 when nothing, or every column, is known.
int SeamColumn(const TMapLevel& level, const TMap* map);

// Guesses the world's size from the newest turn's maps: a level goes on past its last row
// (column) unless a described region there shows that no exit leads further south (east).
// The larger guess of the two levels, as the game's settings keep one size.
TWorldSize DetectWorldSize(const TTurn& newest);
// The guess for each level on its own (by LevelIndex), MaxX made odd: the levels of a world
// need not be equally wide. An empty level guesses nothing (0, 0).
std::array<TWorldSize, 2> DetectLevelSizes(const TTurn& newest);
// The guess for one map; an empty map has none. A west exit of a region in column 0 names
// the world's last column and so proves the width: then widthProven is set.
bool GuessExtent(const TMap& map, TWorldSize& guess, bool* widthProven = nullptr);
// The last column that the west exits of column 0 name, or -1 when none does.
int WrapColumn(const TMap& map);

// Whether a region is drawn fogged: FogType 1 fogs regions never described, 2 also those not
// described in the turn of the map shown (mapTurn) and those a JSON report says the faction
// is not present in.
bool IsFogged(const TRegion& region, int fogType, int mapTurn);

} // namespace hq
