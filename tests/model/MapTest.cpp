/*
 * Checks how a turn's map stores regions and passes them on to later turns. A map is a list of
 * rows indexed by y minus MinY, with null for a row nobody asked for, and it widens as regions or
 * rows are requested. A new turn starts with the row lists of the turn before it and copies a row
 * when it first adds a region there, so the tests compare pointers to tell shared records from own
 * ones. Turns come from the fixture's game, which owns them.
 */
#include "model/Map.h"

#include "ModelFixture.h"
#include "model/Region.h"

#include <gtest/gtest.h>
#include <limits>

using namespace hq;
using hq::test::ModelTest;

using MapTest = ModelTest;

namespace {

// Both ends are inclusive, and the order matters because the tests fill this by position: {2, 4,
// 6, 10} means x 2 to 4 and y 6 to 10.
struct Bounds {
    int minX, maxX, minY, maxY;
};

// The row count must match the y range even where rows are absent: y 6 to 15 needs 10 slots. A
// mismatch would make the index y - MinY point at the wrong row.
void ExpectBounds(const TMap& map, Bounds b) {
    EXPECT_EQ(map.MinX, b.minX);
    EXPECT_EQ(map.MaxX, b.maxX);
    EXPECT_EQ(map.MinY, b.minY);
    EXPECT_EQ(map.MaxY, b.maxY);
    EXPECT_EQ(map.Rows.size(), static_cast<size_t>(b.maxY - b.minY + 1));
}

} // namespace

TEST_F(MapTest, RowGrowsTheMapOnEverySide) {
    TTurn& t1 = AddTurn(1);
    TMap& map = *t1.Overworld;
    EXPECT_TRUE(map.IsEmpty());
    TRegion* first = map.AddRegion(4, 10);
    ExpectBounds(map, {4, 4, 10, 10});

    struct Step {
        int x, y;
        Bounds after;
    } steps[] = {
        {2, 6, {2, 4, 6, 10}},    // north and west: absent rows in front
        {9, 15, {2, 9, 6, 15}},   // south and east: absent rows behind
        {-3, 10, {-3, 9, 6, 15}}, // x only
        {5, 8, {-3, 9, 6, 15}},   // inside: nothing changes
        {0, -2, {-3, 9, -2, 15}},
    };
    // The steps build on each other, so each expected Bounds includes the growth of the steps
    // before it.
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        TRow* row = map.Row(s.x, s.y);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Turn, &t1);
        // The slot of a row moves when MinY drops: row 10 sits at index 0 at first and at index 4
        // once MinY is 6.
        EXPECT_EQ(map.Rows[s.y - map.MinY], row);
        ExpectBounds(map, s.after);
        EXPECT_EQ(map.FindRegion(4, 10), first);
    }
    // Rows never asked for stay absent.
    EXPECT_EQ(map.Rows[7 - map.MinY], nullptr);
    EXPECT_EQ(map.FindRegion(4, 7), nullptr);
    // Asking for a row creates no region, so the step at (-3, 10) widened the map without putting
    // anything ahead of the region at x 4.
    EXPECT_EQ(map.Row(4, 10)->Regions.front(), first);

    // Coordinates beyond any world are refused and leave the map as it was.
    const int far = MaxCoordinate + 1;
    // The smallest int is included because it has no positive counterpart: a limit check that
    // negated it would overflow.
    for (const auto& [x, y] : {std::pair{0, far},
                               {0, -far},
                               {far, 0},
                               {-far, 0},
                               {0, std::numeric_limits<int>::min()},
                               {std::numeric_limits<int>::max(), 0}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_THROW(map.AddRegion(x, y), std::out_of_range);
        EXPECT_THROW(map.AddDetachedRegion(x, y), std::out_of_range);
        ExpectBounds(map, {-3, 9, -2, 15});
    }
    // The limit itself is still valid, on both axes and with either sign; refusal starts one step
    // beyond it.
    EXPECT_NE(map.AddRegion(MaxCoordinate, -MaxCoordinate), nullptr);
}

TEST_F(MapTest, FindRegionOutsideOrInGapsGivesNone) {
    TTurn& t1 = AddTurn(1);
    TMap& map = *t1.Overworld;
    EXPECT_EQ(map.FindRegion(0, 0), nullptr); // empty map
    TRegion* a = map.AddRegion(2, 2);
    TRegion* b = map.AddRegion(6, 2);
    TRegion* c = map.AddRegion(3, 7);
    struct Case {
        int x, y;
        TRegion* found;
    } cases[] = {
        {2, 2, a},           {6, 2, b},          {3, 7, c}, // present
        {4, 2, nullptr},                                    // between regions of a row
        {1, 2, nullptr},     {7, 2, nullptr},               // outside MinX / MaxX
        {2, 1, nullptr},     {3, 9, nullptr},               // outside MinY / MaxY
        {3, 5, nullptr},     {2, 4, nullptr},               // absent rows
        {-1000, 2, nullptr}, {2, 1000, nullptr},
    };
    // The regions above give x 2 to 6 and y 2 to 7, with rows 3 to 6 absent. So (3,5) meets a null
    // row, while (4,2) meets a real row without that x.
    for (const Case& k : cases)
        EXPECT_EQ(map.FindRegion(k.x, k.y), k.found) << k.x << "," << k.y;
}

TEST_F(MapTest, AddRegionKeepsRowsSortedAndReturnsTheSameRecord) {
    TTurn& t1 = AddTurn(1);
    TMap& map = *t1.Underworld;
    TRegion* r6 = map.AddRegion(6, 0);
    TRegion* r2 = map.AddRegion(2, 0);
    TRegion* r4 = map.AddRegion(4, 0);
    r4->Name = "filled once";
    // Adding at taken coordinates within the same turn hands back the existing record with its
    // contents, so a caller may add without looking first.
    EXPECT_EQ(map.AddRegion(4, 0), r4);
    EXPECT_EQ(r4->Name, "filled once");
    const TRow* row = map.Rows[0];
    ASSERT_EQ(row->Regions.size(), 3u);
    EXPECT_EQ(row->Regions[0], r2);
    EXPECT_EQ(row->Regions[1], r4);
    EXPECT_EQ(row->Regions[2], r6);
    EXPECT_EQ(r6->X, 6);
    EXPECT_EQ(r6->Y, 0);
    EXPECT_EQ(r6->TurnNum, 1);
    EXPECT_EQ(t1.Overworld->FindRegion(4, 0), nullptr); // the levels are separate maps
}

TEST_F(MapTest, NewTurnSharesUntilItWrites) {
    TTurn& t5 = AddTurn(5);
    TRegion* a = Region(t5, 0, 0);
    TRegion* b = Region(t5, 2, 0);
    TRegion* c = Region(t5, 1, 3);
    a->Exits[3] = c;

    TTurn& t6 = AddTurn(6);
    TMap& m6 = *t6.Overworld;
    TMap& m5 = *t5.Overworld;
    EXPECT_EQ(m6.FindRegion(0, 0), a);
    EXPECT_EQ(m6.FindRegion(2, 0), b);
    EXPECT_EQ(m6.FindRegion(1, 3), c);
    // This compares the row pointers one by one, so equality means shared rows and not merely
    // equal contents.
    EXPECT_EQ(m6.Rows, m5.Rows); // the very same row lists
    ExpectBounds(m6, {0, 2, 0, 3});

    // The new turn gets a blank record here, not a copy of the old region: name, terrain and exits
    // all start empty.
    TRegion* fresh = m6.AddRegion(0, 0);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(fresh->TurnNum, 6);
    EXPECT_TRUE(fresh->Name.empty());
    EXPECT_EQ(fresh->Terrain, nullptr);
    EXPECT_FALSE(fresh->FullInfo);
    EXPECT_EQ(fresh->Exits[3], nullptr);
    fresh->Name = "new";

    // The old turn's record and row are untouched.
    EXPECT_EQ(m5.FindRegion(0, 0), a);
    EXPECT_EQ(a->Name, "plain 5");
    EXPECT_EQ(a->Exits[3], c);
    EXPECT_EQ(m5.Rows[0]->Turn, &t5);
    EXPECT_EQ(m5.Rows[0]->Regions.size(), 2u);
    EXPECT_EQ(m5.Rows[0]->Regions[0], a);
    // The new turn owns a copy of that row only; the other row stays shared.
    EXPECT_NE(m6.Rows[0], m5.Rows[0]);
    EXPECT_EQ(m6.Rows[0]->Turn, &t6);
    EXPECT_EQ(m6.FindRegion(2, 0), b);
    EXPECT_EQ(m6.Rows[3], m5.Rows[3]);

    // Growing the new map leaves the old one's bounds alone.
    m6.AddRegion(-4, -2);
    // The new map's MinY is now -2, so its indexes shift by two, while the old map must keep its
    // own bounds and row list.
    ExpectBounds(m5, {0, 2, 0, 3});
    EXPECT_EQ(m5.FindRegion(-4, -2), nullptr);
    EXPECT_EQ(m6.FindRegion(1, 3), c);
}

TEST_F(MapTest, TurnInsertedBetweenStartsFromTheTurnBefore) {
    TTurn& t5 = AddTurn(5);
    TRegion* a = Region(t5, 0, 0);
    TTurn& t7 = AddTurn(7);
    TRegion* a7 = Region(t7, 0, 0);
    TRegion* b7 = Region(t7, 2, 2);

    TTurn& t6 = AddTurn(6);
    ASSERT_EQ(game->Turns.size(), 4u);
    EXPECT_EQ(game->Turns[2].get(), &t6);
    // Index 0 is the history and 1 is turn 5, so the inserted turn is current although turn 7 is
    // newer.
    EXPECT_EQ(game->CurIndex, 2);
    EXPECT_EQ(t6.Overworld->FindRegion(0, 0), a);
    EXPECT_EQ(t6.Overworld->FindRegion(2, 2), nullptr);

    TRegion* a6 = Region(t6, 0, 0);
    Region(t6, 4, 0);
    // Turn 7 was made from turn 5 before turn 6 existed, so what is written into turn 6 must not
    // show up in it.
    EXPECT_EQ(t7.Overworld->FindRegion(0, 0), a7);
    EXPECT_EQ(t7.Overworld->FindRegion(2, 2), b7);
    EXPECT_EQ(t7.Overworld->FindRegion(4, 0), nullptr);
    EXPECT_EQ(t5.Overworld->FindRegion(0, 0), a);
    EXPECT_EQ(t6.Overworld->FindRegion(0, 0), a6);
}

TEST_F(MapTest, NewTurnLeavesTheNexusBehind) {
    TTurn& t1 = AddTurn(1);
    TRegion* nexus = Region(t1, 0, 0, "nexus");
    TRegion* city = Region(t1, 2, 0);
    TRegion* alone = Region(t1, 4, 4, "nexus"); // the only region of its row
    // A detached region has coordinates and a turn but is not listed in the map, so it can be an
    // exit's target while the nexus holds the same place.
    TRegion* exit = t1.Overworld->AddDetachedRegion(0, 0);
    EXPECT_EQ(exit->TurnNum, 1);
    EXPECT_EQ(t1.Overworld->FindRegion(0, 0), nexus);
    city->Exits[5] = exit;

    TTurn& t2 = AddTurn(2);
    EXPECT_EQ(t2.Overworld->FindRegion(0, 0), nullptr);
    EXPECT_EQ(t2.Overworld->FindRegion(4, 4), nullptr);
    // Dropping the nexus from a row must keep its neighbours, and they remain the old turn's
    // records.
    EXPECT_EQ(t2.Overworld->FindRegion(2, 0), city);
    EXPECT_EQ(t1.Overworld->FindRegion(0, 0), nexus);
    EXPECT_EQ(t1.Overworld->FindRegion(4, 4), alone);
    // The coordinates are free for the new turn's own record.
    TRegion* fresh = t2.Overworld->AddRegion(0, 0);
    EXPECT_NE(fresh, nexus);
    EXPECT_NE(fresh, exit);
    EXPECT_EQ(t2.Overworld->FindRegion(0, 0), fresh);
    EXPECT_EQ(t2.Overworld->AddRegion(4, 4)->TurnNum, 2);
}
