/*
 * Pins the pixel arithmetic for drawing a grid: text rectangles, shortened captions, the sort
 * arrow and the bar that shows where a dragged column will land. The functions work on plain
 * rectangles and numbers, so no window or font is needed.
 */
#include "controls/GridDraw.h"

#include <gtest/gtest.h>

using namespace hq;

// Data text gives up 2 pixels on the right and 1 at the bottom: 74 becomes 72 and 37 becomes 36.
// Header text also starts 1 pixel further in and ends 2 above the bottom.
TEST(GridDrawTest, TextRectanglesOfCells) {
    const TGridRect cell{10, 20, 74, 37};
    EXPECT_EQ(DataTextRect(cell), (TGridRect{10, 20, 72, 36}));
    EXPECT_EQ(HeaderTextRect(cell), (TGridRect{11, 21, 72, 35}));
}

TEST(GridDrawTest, CaptionsAreCutToFit) {
    // Five pixels a character makes the limits easy to work out: "N..." takes 20 and fits in 24,
    // while "Na..." would take 25.
    const auto width = [](const std::string& s) { return static_cast<int>(s.size()) * 5; };
    struct Case {
        const char* caption;
        int room;
        const char* shown;
    } cases[] = {
        {"Name", 20, "Name"}, // fits exactly
        {"Name", 40, "Name"},
        {"Names", 24, "N..."}, // 25 > 24: cut until the rest and "..." fit
        {"Faction", 30, "Fac..."},
        {"Faction", 15, "..."}, // nothing of it fits, "..." does
        {"Faction", 14, ""},    // not even "..."
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenCaption(c.caption, c.room, width), c.shown) << c.caption << " " << c.room;
}

TEST(GridDrawTest, SortArrowNeedsTenPixelsAndTakesEleven) {
    TSortArrow arrow;
    TGridRect narrow{0, 1, 9, 15};
    EXPECT_FALSE(PlaceSortArrow(narrow, TSortOrder::Ascending, arrow));
    EXPECT_EQ(narrow.Right, 9);

    // The arrow spans x from Right - 10 to Right - 3, here 40 to 47, and the caption keeps what
    // lies left of 39.
    TGridRect up{0, 1, 50, 15};
    ASSERT_TRUE(PlaceSortArrow(up, TSortOrder::Ascending, arrow));
    EXPECT_EQ(up.Right, 39);
    EXPECT_EQ(arrow.Grey, (std::vector<TGridPoint>{{40, 11}, {43, 4}, {44, 4}}));
    EXPECT_EQ(arrow.White, (std::vector<TGridPoint>{{44, 4}, {47, 11}, {40, 11}}));

    TGridRect down{0, 1, 10, 15};
    ASSERT_TRUE(PlaceSortArrow(down, TSortOrder::Descending, arrow));
    EXPECT_EQ(down.Right, -1); // nothing left for the caption
    EXPECT_EQ(arrow.Grey, (std::vector<TGridPoint>{{7, 5}, {0, 5}, {3, 12}, {4, 12}}));
    EXPECT_EQ(arrow.White, (std::vector<TGridPoint>{{4, 12}, {7, 5}}));
}

TEST(GridDrawTest, DropBarMarksTheLandingEdge) {
    const TGridRect cell{64, 0, 128, 17};
    struct Case {
        int col, dropCol;
        bool right;
        bool drawn;
        TGridRect bar;
    } cases[] = {
        {1, 1, false, true, {64, 0, 67, 17}}, // left edge of the drop column
        {1, 0, true, true, {64, 0, 67, 17}},  // right half of the one before
        {1, 1, true, false, {}},              // belongs to column 2
        {1, 2, false, false, {}},
        {1, -1, false, false, {}}, // no place yet
    };
    for (const Case& c : cases) {
        TGridRect bar;
        EXPECT_EQ(DropBar(c.col, 3, c.dropCol, c.right, cell, bar), c.drawn) << c.col << c.dropCol;
        if (c.drawn) {
            EXPECT_EQ(bar, c.bar);
        }
    }
    // The last column has no neighbour to draw the bar on its left edge, so it draws the bar at
    // its own right edge, again 3 pixels wide.
    TGridRect bar;
    ASSERT_TRUE(DropBar(2, 3, 2, true, cell, bar)); // right half of the last column
    EXPECT_EQ(bar, (TGridRect{124, 0, 127, 17}));
    EXPECT_FALSE(DropBar(2, 3, 1, false, cell, bar));
}
