/*
 * Plans a unit's route hex by hex on a map that wraps from east to west but not from north to
 * south. TRouteWorld answers what lies next to a hex, what leaving it costs and whether a step is
 * allowed. TRoute builds on that: each accepted click adds a hex, lowers the points and recomputes
 * the reachable area, and Orders turns the steps into order lines.
 */
#include "map/RoutePlan.h"

#include "model/Map.h"
#include "model/Region.h"
#include "model/UnitLoad.h"
#include "model/WordTables.h"

#include <cmath>
#include <deque>
#include <unordered_map>

namespace hq {

// Straight north and south change y by 2, the diagonals change it by 1 and x by one column. With
// MaxX 63, going east from 63 gives 0. The default covers direction 4; y may leave the map, which
// CanMove checks.
TCoords TRouteWorld::Neighbour(int x, int y, int dir) const {
    auto east = [this](int v) { return v >= size_.MaxX ? 0 : v + 1; };
    auto west = [this](int v) { return v <= 0 ? size_.MaxX : v - 1; };
    switch (dir) {
    case 1:
        return {x, y - 2};
    case 2:
        return {east(x), y - 1};
    case 3:
        return {east(x), y + 1};
    case 5:
        return {west(x), y + 1};
    case 6:
        return {west(x), y - 1};
    default:
        return {x, y + 2};
    }
}

const TRegion* TRouteWorld::RegionAt(int x, int y) const {
    return map_ ? map_->FindRegion(x, y) : nullptr;
}

int TRouteWorld::HexCost(int x, int y) const {
    const TRegion* r = RegionAt(x, y);
    // Unknown terrain costs 1, and the zero test also prevents a division by zero. A rate of 0.5
    // costs 2.
    if (!r || !r->Terrain || r->Terrain->MoveRate == 0) return 1;
    return static_cast<int>(std::floor(1.0 / r->Terrain->MoveRate));
}

namespace {

bool IsOcean(const TRegion* r) {
    return r && r->Terrain && r->Terrain->Name == "ocean";
}

} // namespace

bool TRouteWorld::CanMove(const std::string& word, const TUnit& unit, int x, int y, int dir) const {
    const TCoords n = Neighbour(x, y, dir);
    if (n.Y < 0 || n.Y > size_.MaxY) return false;
    const TRegion* r = RegionAt(n.X, n.Y);
    // An unknown region never blocks a step, whatever the order word.
    if (!r) return true;
    if (word != "sail") return !IsOcean(r);
    if (IsOcean(r)) return true;
    if (unit.Struct && unit.Struct->Data && unit.Struct->Data->Type == 3) return true;
    // Sailing onto land otherwise needs an ocean hex to start from, so a ship can land but not go
    // from land to land.
    return IsOcean(RegionAt(x, y));
}

TReachable TRouteWorld::Reachable(const std::string& word, const TUnit& unit, int x, int y,
                                  int points) const {
    // The least cost found to each hex; a cheaper way in opens the hex again.
    std::unordered_map<TCoords, int, TCoordsHash> cost;
    std::deque<TCoords> open;
    cost[{x, y}] = 0;
    open.push_back({x, y});
    while (!open.empty()) {
        const TCoords m = open.front();
        open.pop_front();
        // A hex is paid for on leaving it, not on entering. With 2 points, a start of cost 1 and a
        // neighbour of cost 2, the neighbour is reached for 1, but going on would take 3.
        const int paid = cost[m] + HexCost(m.X, m.Y);
        if (paid > points) continue;
        for (int d = 1; d <= 6; ++d) {
            if (!CanMove(word, unit, m.X, m.Y, d)) continue;
            const TCoords n = Neighbour(m.X, m.Y, d);
            auto it = cost.find(n);
            // Only a strictly cheaper way reopens a hex, so the search ends even where steps cost
            // nothing.
            if (it != cost.end() && it->second <= paid) continue;
            cost[n] = paid;
            open.push_back(n);
        }
    }
    TReachable area;
    area.reserve(cost.size());
    for (const auto& [c, paid] : cost)
        area.insert(c);
    return area;
}

int RouteStartPoints(const TUnit& unit) {
    int points =
        unit.Struct && unit.Struct->Data && unit.Struct->Data->Transport ? 4 : 2 * MoveMode(unit);
    // Weather scales the points, rounded down: 4 at a rate of 0.5 become 2. A rate of 0 is
    // ignored.
    if (unit.Region && unit.Region->WeatherNext && unit.Region->WeatherNext->MoveRate != 0)
        points = static_cast<int>(std::floor(unit.Region->WeatherNext->MoveRate * points));
    return points;
}

TRoute::TRoute(const TRouteWorld& world, const TUnit& unit, std::string word)
    : world_(world), unit_(unit), word_(std::move(word)) {
    points_ = RouteStartPoints(unit);
    const int x = unit.Region ? unit.Region->X : 0, y = unit.Region ? unit.Region->Y : 0;
    route_.push_back({x, y, 0});
    reachable_ = world_.Reachable(word_, unit_, x, y, points_);
}

bool TRoute::OnRoute(int dir) const {
    const TCoords n = world_.Neighbour(End().X, End().Y, dir);
    for (size_t i = 0; i + 1 < route_.size(); ++i)
        if (route_[i].X == n.X && route_[i].Y == n.Y) return true;
    return false;
}

// Returns 1 for a click on the route's end, 2 when the hex was added and 0 when it was refused.
int TRoute::Click(int x, int y) {
    if (End().X == x && End().Y == y) return 1;
    for (const TPath& p : route_)
        if (p.X == x && p.Y == y) return 0;
    TPath& e = route_.back();
    for (int d = 1; d <= 6; ++d) {
        const TCoords n = world_.Neighbour(e.X, e.Y, d);
        if (n.X == x && n.Y == y) e.Dir = d;
    }
    // Dir may still hold the direction of an earlier refused click, so the neighbour is compared
    // again.
    if (e.Dir == 0 || world_.Neighbour(e.X, e.Y, e.Dir) != TCoords{x, y} ||
        !world_.CanMove(word_, unit_, e.X, e.Y, e.Dir))
        return 0;
    // Points stop at 0 and reachable_ is not consulted, so a route may run on past them.
    points_ = std::max(0, points_ - world_.HexCost(e.X, e.Y));
    // This may move the vector's storage, so e must not be used afterwards.
    route_.push_back({x, y, 0});
    reachable_ = world_.Reachable(word_, unit_, x, y, points_);
    return 2;
}

TStringList TRoute::Orders() const {
    TStringList orders;
    // The last hex has no onward step, so a route of three hexes gives two orders.
    for (size_t i = 0; i + 1 < route_.size(); ++i)
        orders.push_back(word_ + " " + DirShort[route_[i].Dir]);
    return orders;
}

} // namespace hq
