#pragma once

#include "map/MapLevel.h"
#include "text/MyStrings.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace hq {

class TMap;
struct TRegion;
struct TUnit;

// One step of a planned route: a hex in game coordinates and the direction (1..6 as
// DirNames, 0 while not set) from it to the next step.
struct TPath {
    int X = 0;
    int Y = 0;
    int Dir = 0;
};

struct TCoords {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TCoords&, const TCoords&) = default;
};

struct TCoordsHash {
    size_t operator()(const TCoords& c) const {
        return std::hash<std::uint64_t>()((std::uint64_t(std::uint32_t(c.X)) << 32) |
                                          std::uint32_t(c.Y));
    }
};
using TReachable = std::unordered_set<TCoords, TCoordsHash>;

// The hex arithmetic of route planning on one level of one turn: x wraps at the world's
// width, y does not.
class TRouteWorld {
public:
    TRouteWorld(const TMap* map, TWorldSize size) : map_(map), size_(size) {}

    // Any direction but 1..6 gives the south neighbour.
    TCoords Neighbour(int x, int y, int dir) const;
    // What leaving the hex costs: 1 / the terrain's move rate rounded down, 1 where nothing
    // is known (or the rate is 0).
    int HexCost(int x, int y) const;
    // Whether the unit may step from (x, y) in the direction: never off the world's top or
    // bottom; by land not into the ocean; by ship only on the ocean, or from it into a
    // coastal hex; an air transport anywhere.
    bool CanMove(const std::string& word, const TUnit& unit, int x, int y, int dir) const;
    // The hexes reachable from (x, y) with the points: chains of allowed steps, each paying
    // the cost of the hex it leaves, that cost no more than the points in all.
    TReachable Reachable(const std::string& word, const TUnit& unit, int x, int y,
                         int points) const;
    const TRegion* RegionAt(int x, int y) const;
    TWorldSize Size() const { return size_; }

private:
    const TMap* map_;
    TWorldSize size_;
};

// The movement points a unit starts a route with: 4 in a transport, else 2 per movement
// mode (walking 2, riding 4, flying 6), scaled by next month's weather.
int RouteStartPoints(const TUnit& unit);

// A route being planned: the unit's hex first, the route's end last.
class TRoute {
public:
    TRoute(const TRouteWorld& world, const TUnit& unit, std::string word);

    const std::vector<TPath>& Steps() const { return route_; }
    const TPath& End() const { return route_.back(); }
    int Points() const { return points_; }
    const TReachable& Reachable() const { return reachable_; }
    const std::string& Word() const { return word_; }
    const TUnit& Unit() const { return unit_; }

    // What a click on a hex does: 1 it was the route's end (the route is finished), 2 a
    // step was added, 0 nothing (another hex of the route, no neighbour, no way there).
    int Click(int x, int y);
    // Whether the neighbour of the end in the direction is already on the route.
    bool OnRoute(int dir) const;
    // One order per step, "move N", without the repeat mark.
    TStringList Orders() const;
    const TRouteWorld& World() const { return world_; }

private:
    const TRouteWorld& world_;
    const TUnit& unit_;
    std::string word_;
    std::vector<TPath> route_;
    int points_ = 0;
    TReachable reachable_;
};

} // namespace hq
