#include "map/MapLevel.h"

#include "model/Map.h"
#include "model/Region.h"
#include "model/Turn.h"

#include <algorithm>
#include <initializer_list>

namespace hq {

namespace {

// Exit indices as in DirNames.
constexpr int dirNE = 2, dirSE = 3, dirS = 4, dirSW = 5;

bool Known(const TMap* map) { return map && !map->IsEmpty(); }

// An exit at x 0 is the world's wrap seam seen from its last column, not more world.
bool LeadsOn(const TRegion& r, std::initializer_list<int> dirs) {
    for (int d : dirs)
        if (r.Exits[d] && r.Exits[d]->X != 0)
            return true;
    return false;
}

// Scans the regions that f yields in order: the world goes on at the first described region
// with an exit onwards, ends when described regions show none, and goes on when none is
// described (nothing tells it ends).
template <class Each> bool GoesOn(Each&& each, std::initializer_list<int> dirs) {
    bool described = false;
    bool goesOn = false;
    each([&](const TRegion* r) {
        if (!r || !r->FullInfo)
            return true;
        described = true;
        goesOn = LeadsOn(*r, dirs);
        return !goesOn;
    });
    return goesOn || !described;
}

} // namespace

void TMapLevel::Setup(int level, const TMap* map, TWorldSize world) {
    Level = level;
    const bool known = Known(map);
    const int minX = known ? map->MinX : 0, maxX = known ? map->MaxX : 0;
    const int minY = known ? map->MinY : 0, maxY = known ? map->MaxY : 0;
    const int left = std::max(minX - 4, 0);
    const int top = std::max(minY - 8, 0);
    // A world set smaller than what is known still shows all that is known.
    const int right = std::max(std::min(maxX + 4, world.MaxX), maxX) + 1;
    const int bottom = std::max(std::min(maxY + 8, world.MaxY), maxY) + 1;
    MapShiftX = minX - left;
    MapShiftY = minY - top;
    ColCount = right - left;
    RowCount = bottom - top;
    FirstOdd = (left + top) % 2 != 0;
}

void TMapLevel::HexToGame(const TMap* map, int hx, int hy, int& x, int& y) const {
    const bool known = Known(map);
    x = hx + (known ? map->MinX : 0) - MapShiftX;
    y = hy + (known ? map->MinY : 0) - MapShiftY;
}

void TMapLevel::GameToHex(const TMap* map, int x, int y, int& hx, int& hy) const {
    const bool known = Known(map);
    hx = x + MapShiftX - (known ? map->MinX : 0);
    hy = y + MapShiftY - (known ? map->MinY : 0);
}

bool GuessExtent(const TMap& m, TWorldSize& guess) {
    if (m.IsEmpty())
        return false;
    const bool south = GoesOn(
        [&](auto&& visit) {
            for (int x = m.MinX; x <= m.MaxX; ++x)
                if (!visit(m.FindRegion(x, m.MaxY)))
                    return;
        },
        {dirS, dirSW, dirSE});
    const bool east = GoesOn(
        [&](auto&& visit) {
            for (int y = m.MinY; y <= m.MaxY; ++y)
                if (!visit(m.FindRegion(m.MaxX, y)))
                    return;
        },
        {dirNE, dirSE});
    guess.MaxY = south ? m.MaxY + 8 : m.MaxY;
    guess.MaxX = east ? m.MaxX + 4 : m.MaxX;
    return true;
}

TWorldSize DetectWorldSize(const TTurn& newest) {
    TWorldSize size;
    for (const TMap* m : {newest.Overworld.get(), newest.Underworld.get()}) {
        TWorldSize guess;
        if (m && GuessExtent(*m, guess)) {
            size.MaxX = std::max(size.MaxX, guess.MaxX);
            size.MaxY = std::max(size.MaxY, guess.MaxY);
        }
    }
    // The world is an even number of columns wide.
    if (size.MaxX % 2 == 0)
        ++size.MaxX;
    return size;
}

bool IsFogged(const TRegion& region, int fogType, int mapTurn) {
    switch (fogType) {
    case 1: return !region.FullInfo;
    case 2: return !region.FullInfo || region.TurnNum < mapTurn;
    default: return false;
    }
}

} // namespace hq
