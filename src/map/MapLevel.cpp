#include "map/MapLevel.h"

#include "model/Map.h"
#include "model/Region.h"
#include "model/Turn.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

namespace hq {

namespace {

// Exit indices as in DirNames.
constexpr int dirNE = 2, dirSE = 3, dirS = 4, dirSW = 5, dirNW = 6;

bool Known(const TMap* map) {
    return map && !map->IsEmpty();
}

// A margin added to a coordinate, stopping at the largest int instead of overflowing.
int Grow(int value, int by) {
    return value > std::numeric_limits<int>::max() - by ? std::numeric_limits<int>::max()
                                                        : value + by;
}

// An exit at x 0 is the world's wrap seam seen from its last column, not more world.
bool LeadsOn(const TRegion& r, std::initializer_list<int> dirs) {
    for (int d : dirs)
        if (r.Exits[d] && r.Exits[d]->X != 0) return true;
    return false;
}

// Scans the regions that f yields in order: the world goes on at the first described region
// with an exit onwards, ends when described regions show none, and goes on when none is
// described (nothing tells it ends).
template <class Each> bool GoesOn(Each&& each, std::initializer_list<int> dirs) {
    bool described = false;
    bool goesOn = false;
    each([&](const TRegion* r) {
        if (!r || !r->FullInfo) return true;
        described = true;
        goesOn = LeadsOn(*r, dirs);
        return !goesOn;
    });
    return goesOn || !described;
}

} // namespace

void TMapLevel::Setup(TLevel level, const TMap* map, TWorldSize world) {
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

int SeamColumn(const TMapLevel& level, const TMap* map) {
    const int n = level.ColCount;
    if (!Known(map) || n <= 0) return 0;
    std::vector<char> known(n, 0);
    map->ForEachRegion([&](const TRegion* r) {
        int hx = 0, hy = 0;
        level.GameToHex(map, r->X, r->Y, hx, hy);
        known[(hx % n + n) % n] = 1;
    });
    const int first = static_cast<int>(std::find(known.begin(), known.end(), 1) - known.begin());
    if (first == n) return 0;
    // Stretches of unknown columns once round the cylinder, west to east from the westernmost
    // known column; of equal ones the first wins, unless another holds the seam.
    int bestStart = 0, bestLength = 0;
    bool bestHoldsSeam = false;
    for (int i = 1, start = 0, length = 0; i <= n; ++i) {
        const int c = (first + i) % n;
        if (!known[c]) {
            if (length++ == 0) start = c;
            continue;
        }
        if (length == 0) continue;
        // The seam before column 0 lies in the stretch when 0 is one of its columns or the
        // column after it.
        const bool holdsSeam = (n - start) % n <= length;
        if (length > bestLength || (length == bestLength && holdsSeam && !bestHoldsSeam)) {
            bestStart = start;
            bestLength = length;
            bestHoldsSeam = holdsSeam;
        }
        length = 0;
    }
    if (bestLength == 0 || bestHoldsSeam) return 0;
    return (bestStart + bestLength / 2) % n;
}

int WrapColumn(const TMap& m) {
    if (m.IsEmpty() || m.MinX != 0) return -1;
    // Regions of column 0 lead its first place in each row.
    for (const TRow* row : m.Rows) {
        if (!row || row->Regions.empty() || row->Regions.front()->X != 0) continue;
        const TRegion* r = row->Regions.front();
        for (int d : {dirNW, dirSW})
            if (r->Exits[d] && r->Exits[d]->X > 0) return r->Exits[d]->X;
    }
    return -1;
}

bool GuessExtent(const TMap& m, TWorldSize& guess, bool* widthProven) {
    if (widthProven) *widthProven = false;
    if (m.IsEmpty()) return false;
    // Only the regions there are get looked at, never every coordinate in between:
    // the time does not depend on how far apart the known regions lie.
    const bool south = GoesOn(
        [&](auto&& visit) {
            if (const TRow* last = m.Rows.back())
                for (const TRegion* r : last->Regions)
                    if (!visit(r)) return;
        },
        {dirS, dirSW, dirSE});
    const bool east = GoesOn(
        [&](auto&& visit) {
            // A row's regions ascend in x, so the one in the last column ends its row.
            for (const TRow* row : m.Rows)
                if (row && !row->Regions.empty() && row->Regions.back()->X == m.MaxX &&
                    !visit(row->Regions.back()))
                    return;
        },
        {dirNE, dirSE});
    guess.MaxY = south ? Grow(m.MaxY, 8) : m.MaxY;
    guess.MaxX = east ? Grow(m.MaxX, 4) : m.MaxX;
    // Known regions beyond the named column would contradict it: then the exits lie.
    if (const int last = WrapColumn(m); last >= m.MaxX) {
        guess.MaxX = last;
        if (widthProven) *widthProven = true;
    }
    return true;
}

std::array<TWorldSize, 2> DetectLevelSizes(const TTurn& newest) {
    std::array<TWorldSize, 2> sizes{};
    const TMap* maps[2] = {newest.Overworld.get(), newest.Underworld.get()};
    for (int level = 0; level < 2; ++level) {
        TWorldSize guess;
        if (maps[level] && GuessExtent(*maps[level], guess)) {
            if (guess.MaxX % 2 == 0) ++guess.MaxX;
            sizes[level] = guess;
        }
    }
    return sizes;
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
    // The world is an even number of columns wide (the largest int is odd).
    if (size.MaxX % 2 == 0) ++size.MaxX;
    return size;
}

bool IsFogged(const TRegion& region, int fogType, int mapTurn) {
    switch (fogType) {
    case 1:
        return !region.FullInfo;
    case 2:
        // A JSON report tells apart the regions the faction is present in from those it only
        // saw in passing or from afar; the text does not.
        return !region.FullInfo || region.TurnNum < mapTurn || region.Present == 0;
    default:
        return false;
    }
}

} // namespace hq
