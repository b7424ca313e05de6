#pragma once

#include <array>
#include <string>

namespace hq {

class TGame;

// One row of the mini-map colour list: a terrain picture, the name of the first terrain
// that uses it, and its colour. A free slot has picture -1.
struct TTerrainSlot {
    int Picture = -1;
    std::string Name;
    int Color = 0;
};
using TTerrainSlots = std::array<TTerrainSlot, 12>;

// "unknown" (picture 0) first, then each picture once, under the first terrain of the
// game's turns (history first) that uses it.
TTerrainSlots TerrainSlots(const TGame& game, const std::array<int, 12>& colors);
// The used slots' colours back into the settings' table; the others stay.
void StoreTerrainColors(const TTerrainSlots& slots, std::array<int, 12>& colors);

// MaxX for a typed world width: the width is made even (an odd width rounds up), so MaxX
// is always odd.
int MaxXForWidth(int width);
// What "X:" and "Y:" accept: digits only; an empty text or 0 is no size.
bool ReadDimension(const std::string& text, int& value);

// «password "secret"».
std::string PasswordOrder(const std::string& password);

} // namespace hq
