#include "map/MapLevel.h"

#include "model/Game.h"
#include "model/Region.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace hq;

namespace {

struct TAt {
    int X, Y;
};

// One report turn of a fresh game; regions are placed by hand.
class MapLevelTest : public ::testing::Test {
public:
    void SetUp() override {
        game = std::make_unique<TGame>("test");
        turn = &game->AddTurn(5);
    }

    TMap& Surface() { return *turn->Overworld; }
    TMap& Under() { return *turn->Underworld; }

    // A described region; its exits (direction, x, y) lead to regions known only as exits.
    static TRegion* Described(TMap& map, int x, int y,
                              std::initializer_list<std::pair<int, TAt>> exits = {}) {
        TRegion* r = map.AddRegion(x, y);
        r->FullInfo = true;
        for (const auto& [dir, at] : exits)
            r->Exits[dir] = map.AddRegion(at.X, at.Y);
        return r;
    }

    std::unique_ptr<TGame> game;
    TTurn* turn = nullptr;
};

constexpr int N = 1, NE = 2, SE = 3, S = 4, SW = 5;

} // namespace

TEST_F(MapLevelTest, AreaKeepsAMarginAroundTheKnownWorldClippedToTheWorld) {
    struct TCase {
        const char* Name;
        TAt A, B; // two described regions
        TWorldSize World;
        int ShiftX, ShiftY, Cols, Rows; // expected
        bool FirstOdd;
    };
    const TCase cases[] = {
        // Known from x 0 to the last column: the map wraps exactly at the world's edge.
        {"whole width", {0, 0}, {15, 11}, {15, 11}, 0, 0, 16, 12, false},
        // A strip in a wide world wraps at the strip's edges, four columns out.
        {"strip", {6, 10}, {9, 13}, {31, 31}, 4, 8, 12, 20, false},
        {"odd corner", {5, 11}, {8, 10}, {31, 31}, 4, 8, 12, 18, true},
        // Near the edges the margin is cut to what exists.
        {"near the edges", {2, 4}, {29, 27}, {31, 31}, 2, 4, 32, 32, false},
        // A world set smaller than what is known still shows what is known.
        {"world too small", {4, 0}, {20, 8}, {9, 3}, 4, 0, 21, 9, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        Described(Surface(), c.A.X, c.A.Y);
        Described(Surface(), c.B.X, c.B.Y);
        TMapLevel level;
        level.Setup(TLevel::Surface, &Surface(), c.World);
        EXPECT_EQ(level.MapShiftX, c.ShiftX);
        EXPECT_EQ(level.MapShiftY, c.ShiftY);
        EXPECT_EQ(level.ColCount, c.Cols);
        EXPECT_EQ(level.RowCount, c.Rows);
        EXPECT_EQ(level.FirstOdd, c.FirstOdd);
    }
}

// A world narrower than the window is turned so that what is known lies in one piece: the
// seam goes into the middle of the widest run of columns with nothing known.
TEST_F(MapLevelTest, TheSeamGoesWhereNothingIsKnown) {
    struct TCase {
        const char* Name;
        std::vector<int> Xs; // columns with a known region
        int MaxX;            // of the world
        int First;           // the column to show first
    };
    const TCase cases[] = {
        // Columns 2..13 are empty: the seam goes between 7 and 8.
        {"land at both edges", {0, 1, 14, 15}, 15, 8},
        {"nothing known", {}, 15, 0},
        {"every column known", {0, 1, 2, 3, 4, 5, 6, 7}, 7, 0},
        // The area's margins run into each other across column 0.
        {"one island in a wide world", {6, 7, 8}, 31, 0},
        {"two gaps, the wider in the east", {0, 1, 10, 11, 30, 31}, 31, 21},
        {"equal gaps, one across the seam", {0, 1, 2, 3, 8, 9, 10, 11}, 15, 0},
        {"equal gaps, neither across it", {0, 1, 6, 7, 12, 13, 14, 15}, 15, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        for (size_t i = 0; i < c.Xs.size(); ++i)
            Described(Surface(), c.Xs[i], static_cast<int>(i % 3) * 2 + c.Xs[i] % 2);
        TMapLevel level;
        level.Setup(TLevel::Surface, &Surface(), {c.MaxX, 11});
        EXPECT_EQ(SeamColumn(level, &Surface()), c.First);
    }
    TMapLevel level;
    level.Setup(TLevel::Surface, nullptr, {15, 11});
    EXPECT_EQ(SeamColumn(level, nullptr), 0);
}

TEST_F(MapLevelTest, HexesThatExistAreTheGameCoordinatesWithAnEvenSum) {
    Described(Surface(), 7, 12);
    Described(Surface(), 12, 18);
    TMapLevel level;
    level.Setup(TLevel::Surface, &Surface(), {31, 31});
    for (int hy = 0; hy < level.RowCount; ++hy) {
        for (int hx = 0; hx < level.ColCount; ++hx) {
            int x = 0, y = 0;
            level.HexToGame(&Surface(), hx, hy, x, y);
            const bool exists = (hx + hy) % 2 == (level.FirstOdd ? 1 : 0);
            ASSERT_EQ(exists, (x + y) % 2 == 0) << hx << "," << hy;
            int bx = 0, by = 0;
            level.GameToHex(&Surface(), x, y, bx, by);
            ASSERT_EQ(bx, hx);
            ASSERT_EQ(by, hy);
        }
    }
    // The top-left hex is four columns and eight rows out from the known world.
    int x = 0, y = 0;
    level.HexToGame(&Surface(), 0, 0, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST_F(MapLevelTest, AnEmptyLevelShowsTheWorldsCorner) {
    TMapLevel level;
    for (const TMap* map :
         {static_cast<const TMap*>(&Under()), static_cast<const TMap*>(nullptr)}) {
        level.Setup(TLevel::Underworld, map, {31, 23});
        EXPECT_EQ(level.Level, TLevel::Underworld);
        EXPECT_EQ(level.ColCount, 5);
        EXPECT_EQ(level.RowCount, 9);
        EXPECT_FALSE(level.FirstOdd);
        int x = -1, y = -1;
        level.HexToGame(map, 2, 4, x, y);
        EXPECT_EQ(x, 2);
        EXPECT_EQ(y, 4);
    }
}

TEST_F(MapLevelTest, WorldSizeFollowsTheExitsOfTheLastColumnAndRow) {
    struct TCase {
        const char* Name;
        void (*Build)(MapLevelTest&);
        TWorldSize Expected;
    };
    // Exits make regions of their own, so a level's last column and row hold described
    // regions only where the world wraps (exits lead to x 0) or has no exits onwards.
    const TCase cases[] = {
        {"edges known only from exits go on",
         [](MapLevelTest& t) {
             Described(t.Surface(), 4, 4, {{SE, {5, 5}}});
         },
         {9, 13}},
        {"the last column's exits wrap to x 0: the world ends there",
         [](MapLevelTest& t) {
             Described(t.Surface(), 14, 2, {{NE, {0, 1}}, {SE, {0, 3}}});
             Described(t.Surface(), 15, 3, {{NE, {0, 2}}, {SE, {0, 4}}, {N, {15, 1}}});
         },
         {15, 12}}, // the bottom row y 4 holds exits only: 4 + 8
        {"no exit east ends the world; an even last x is raised",
         [](MapLevelTest& t) {
             Described(t.Surface(), 6, 2, {{N, {6, 0}}, {S, {6, 4}}});
         },
         {7, 12}},
        {"a described bottom row without southern exits ends",
         [](MapLevelTest& t) {
             Described(t.Surface(), 3, 7, {{N, {3, 5}}});
             Described(t.Surface(), 5, 7, {{NE, {6, 6}}});
         },
         {11, 7}}, // the last column 6 holds an exit only: 6 + 4, raised to odd
        {"a southern exit makes a row that goes on",
         [](MapLevelTest& t) {
             Described(t.Surface(), 3, 7, {{N, {3, 5}}});
             Described(t.Surface(), 5, 7, {{SW, {4, 8}}});
         },
         {5, 16}},
        {"an empty underworld adds nothing",
         [](MapLevelTest& t) {
             Described(t.Surface(), 1, 1);
             Described(t.Surface(), 1, 3);
         },
         {1, 3}},
        {"the larger level wins",
         [](MapLevelTest& t) {
             Described(t.Surface(), 1, 1);
             Described(t.Under(), 8, 20);
         },
         {9, 20}},
        // The surface ends at its described corners; the underworld's last row and
        // column hold only an exit, so it goes on past the edge of any world.
        {"regions at the edges of any world",
         [](MapLevelTest& t) {
             Described(t.Surface(), -MaxCoordinate, MaxCoordinate,
                       {{N, {-MaxCoordinate, MaxCoordinate - 2}}});
             Described(t.Surface(), MaxCoordinate, -MaxCoordinate,
                       {{S, {MaxCoordinate, 2 - MaxCoordinate}}});
             Described(t.Under(), MaxCoordinate - 1, MaxCoordinate - 1,
                       {{SE, {MaxCoordinate, MaxCoordinate}}});
         },
         {MaxCoordinate + 5, MaxCoordinate + 8}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        c.Build(*this);
        EXPECT_EQ(DetectWorldSize(*turn), c.Expected);
    }
}

TEST(FogTest, FogTypeDecidesWhichRegionsAreDarkened) {
    struct TCase {
        int FogType;
        bool FullInfo;
        int TurnNum;
        bool Fogged;
        std::int8_t Present = -1; // as a JSON report tells it
    };
    const int now = 7;
    const TCase cases[] = {
        {0, false, 3, false},
        {0, true, 3, false},
        {1, false, 7, true},
        {1, true, 3, false}, // described earlier: not fogged with 1
        {1, true, 7, false},
        {2, false, 7, true},
        {2, true, 3, true}, // described only in an earlier turn
        {2, true, 0, true}, // known from the history
        {2, true, 7, false},
        // Visible are the regions where the faction is present, where the report says so.
        {2, true, 7, false, 1},
        {2, true, 7, true, 0},
        {1, true, 7, false, 0},
    };
    for (const TCase& c : cases) {
        TRegion r;
        r.FullInfo = c.FullInfo;
        r.TurnNum = c.TurnNum;
        r.Present = c.Present;
        EXPECT_EQ(IsFogged(r, c.FogType, now), c.Fogged)
            << "fog " << c.FogType << " full " << c.FullInfo << " turn " << c.TurnNum << " present "
            << int(c.Present);
    }
}

// A west exit of column 0 names the world's last column: each level gets its own width.
TEST_F(MapLevelTest, WestExitsOfColumnZeroProveEachLevelsWidth) {
    constexpr int NW = 6;
    Described(Surface(), 0, 4, {{SW, {31, 5}}, {NW, {31, 3}}});
    Described(Surface(), 10, 10);
    Described(Under(), 0, 2, {{SW, {15, 3}}});
    Described(Under(), 4, 6);
    bool proven = false;
    TWorldSize guess;
    ASSERT_TRUE(GuessExtent(Under(), guess, &proven));
    EXPECT_TRUE(proven);
    EXPECT_EQ(guess.MaxX, 15);
    EXPECT_EQ(WrapColumn(Surface()), 31);
    const auto sizes = DetectLevelSizes(*turn);
    EXPECT_EQ(sizes[0].MaxX, 31);
    EXPECT_EQ(sizes[1].MaxX, 15);
    EXPECT_EQ(DetectWorldSize(*turn).MaxX, 31); // the settings keep the larger
    // Without such exits nothing is proven and the usual guess stands.
    TearDown();
    SetUp();
    Described(Under(), 2, 2);
    ASSERT_TRUE(GuessExtent(Under(), guess, &proven));
    EXPECT_FALSE(proven);
    EXPECT_EQ(WrapColumn(Under()), -1);
    EXPECT_EQ(DetectLevelSizes(*turn)[0], TWorldSize{}); // an empty level guesses nothing
}
