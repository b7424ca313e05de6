/*
 * Checks route planning on a small hex map: where a direction leads, how far a unit's points
 * reach, what stops walkers and ships, and how clicks turn into orders. Every test begins with the
 * same plains and one walker at (6, 6), then changes terrain, weather, mount or structure before
 * asking the route world about it.
 */
#include "map/RoutePlan.h"

#include "OrdersWorld.h"

#include <gtest/gtest.h>

namespace hq {
namespace {

using test::TOrdersWorld;

// A world of plains 16 wide (x 0..15) and 16 high; terrains set per case.
struct TRouteCase : TOrdersWorld {
    TRouteCase() {
        // Only hexes whose x + y is even exist: north and south step two rows, the other
        // directions one row and one column.
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y)
                if ((x + y) % 2 == 0) Region(x, y);
        walker = Unit(Own, Turn->Overworld->FindRegion(6, 6), 1);
        man = Item("MAN", "man", "men", ItemType::Men, 10);
        man->Capacity = 5;
        Give(walker, man, 1);
    }
    void Set(int x, int y, const std::string& terrain, double rate = 1) {
        TRegion* r = Turn->Overworld->FindRegion(x, y);
        // The rate is part of the lookup key, so "forest" at 0.5 becomes "forest0.500000" and
        // changing its rate leaves the plains alone. The name is then put back to the plain word.
        r->Terrain = Turn->FindOrAddTerrain(terrain + std::to_string(rate));
        r->Terrain->Name = terrain;
        r->Terrain->MoveRate = rate;
    }
    // The pair holds the highest coordinates, not the size: x 15 is followed by x 0.
    TRouteWorld World() const { return TRouteWorld(Turn->Overworld.get(), {15, 15}); }
    TUnit* walker = nullptr;
    TItemData* man = nullptr;
};

TEST(RoutePlanTest, NeighboursWrapEastWestButNotNorthSouth) {
    TRouteCase c;
    const TRouteWorld w = c.World();
    EXPECT_EQ(w.Neighbour(15, 3, 2), (TCoords{0, 2}));
    EXPECT_EQ(w.Neighbour(0, 4, 6), (TCoords{15, 3}));
    EXPECT_EQ(w.Neighbour(4, 4, 0), (TCoords{4, 6})) << "any other direction is south";
    // North of y 0 would be y -2 and south of y 14 would be y 16, both off the map.
    EXPECT_FALSE(w.CanMove("move", *c.walker, 4, 0, 1));
    EXPECT_FALSE(w.CanMove("move", *c.walker, 4, 14, 4)) << "y > MaxY";
}

TEST(RoutePlanTest, ReachableAreas) {
    // The counts include the start: one ring is 1 + 6 = 7 hexes, two rings are 1 + 6 + 12 = 19.
    struct TCase {
        const char* Name;
        double HomeRate;
        double Weather;
        size_t Hexes;
    } cases[] = {
        {"two steps on plains", 1, 0, 19},
        {"only the neighbours from a slow hex", 0.5, 0, 7},
        {"weather halves the points", 1, 0.5, 7},
    };
    for (const TCase& k : cases) {
        TRouteCase c;
        c.Set(6, 6, "forest", k.HomeRate);
        // A rate of 0 stands for no weather at all, so the region is left without a record.
        if (k.Weather) {
            c.walker->Region->WeatherNext = c.Turn->FindOrAddWeather("rain");
            c.walker->Region->WeatherNext->MoveRate = k.Weather;
        }
        const int points = RouteStartPoints(*c.walker);
        const TRouteWorld w = c.World();
        EXPECT_EQ(w.Reachable("move", *c.walker, 6, 6, points).size(), k.Hexes) << k.Name;
    }
    TRouteCase riding;
    TItemData* horse = riding.Item("HORS", "horse", "horses", ItemType::Horses, 50);
    horse->Capacity = 70;
    horse->MoveType = 2;
    TOrdersWorld::Give(riding.walker, horse, 1);
    // The horse raises the start points from the walker's 2 to 4, and rain at 0.5 halves them to
    // 2.
    EXPECT_EQ(RouteStartPoints(*riding.walker), 4);
    riding.walker->Region->WeatherNext = riding.Turn->FindOrAddWeather("rain");
    riding.walker->Region->WeatherNext->MoveRate = 0.5;
    EXPECT_EQ(RouteStartPoints(*riding.walker), 2);
}

TEST(RoutePlanTest, OceanAndLandForWalkersAndShips) {
    TRouteCase c;
    // This hex lies in direction 2 from the walker at (6, 6); direction 3 from it leads to land at
    // (8, 6).
    c.Set(7, 5, "ocean");
    c.Set(8, 4, "ocean");
    const TRouteWorld w = c.World();
    EXPECT_FALSE(w.CanMove("move", *c.walker, 6, 6, 2)) << "walking into the ocean";
    EXPECT_TRUE(w.CanMove("sail", *c.walker, 6, 6, 2));
    EXPECT_TRUE(w.CanMove("sail", *c.walker, 7, 5, 3)) << "from the ocean to the coast";
    EXPECT_FALSE(w.CanMove("sail", *c.walker, 6, 6, 4)) << "across land";
    TStructData balloon("Balloon");
    balloon.Type = 3;
    TStruct flying;
    flying.Data = &balloon;
    c.walker->Struct = &flying;
    EXPECT_TRUE(w.CanMove("sail", *c.walker, 6, 6, 4)) << "an air transport flies over land";
}

TEST(RoutePlanTest, ThreeStepsGiveThreeOrdersAndClickingTheEndFinishes) {
    TRouteCase c;
    const TRouteWorld w = c.World();
    // Click answers 0 when it adds nothing, 2 when it adds a step and 1 when a click on the last
    // hex ends the route.
    TRoute route(w, *c.walker, "move");
    EXPECT_EQ(route.Points(), 2);
    EXPECT_EQ(route.Click(9, 9), 0) << "no neighbour";
    EXPECT_EQ(route.Click(6, 4), 2);
    EXPECT_EQ(route.Click(6, 6), 0) << "a hex of the route";
    EXPECT_EQ(route.Click(6, 2), 2);
    EXPECT_EQ(route.Points(), 0);
    EXPECT_EQ(route.Click(7, 1), 2) << "the area is guidance, not a limit";
    EXPECT_EQ(route.Points(), 0);
    EXPECT_TRUE(route.OnRoute(4) == false);
    EXPECT_EQ(route.Click(7, 1), 1);
    EXPECT_EQ(route.Orders(), (TStringList{"move N", "move N", "move NE"}));
    TRoute none(w, *c.walker, "move");
    // A route without steps ends at its start, so the first click there finishes it with no
    // orders.
    EXPECT_EQ(none.Click(6, 6), 1);
    EXPECT_TRUE(none.Orders().empty());
}

} // namespace
} // namespace hq
