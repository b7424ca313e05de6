#include "map/CylinderGeometry.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <utility>

using namespace hq;

namespace {

TCylinderGeometry Make(int cols, int rows, int width, int height, int hexSize = 48) {
    TCylinderGeometry g;
    g.SetHexSize(hexSize);
    g.SetColCount(cols);
    g.SetRowCount(rows);
    g.SetWindowSize(width, height);
    g.MoveMap(0, 0);
    return g;
}

// The hex (unwrapped column) whose outline holds map pixel (a, b) well inside, or nothing
// when the pixel lies within a pixel of an outline. Exact only for sizes divisible by 4,
// where the hexes tile the plane.
std::optional<TMapPoint> HexHolding(const TCylinderGeometry& g, double a, double b) {
    const int d = static_cast<int>(std::floor(a / g.ColStep()));
    const int f = static_cast<int>(std::floor((b - g.Margin()) / g.HalfHeight()));
    std::optional<TMapPoint> found;
    for (int hx = d - 1; hx <= d + 1; ++hx)
        for (int hy = f - 2; hy <= f + 2; ++hy) {
            if (!g.HexExists(hx, hy)) continue;
            const TMapPoint c = g.HexToMap(hx, hy);
            const double dx = std::abs(a - c.X), dy = std::abs(b - c.Y);
            const double inside =
                std::min(g.HalfHeight() - dy, g.Half() - dy * g.Quarter() / g.HalfHeight() - dx);
            if (inside > 1.0)
                found = TMapPoint{hx, hy};
            else if (inside > -1.0)
                return std::nullopt;
        }
    return found;
}

} // namespace

struct TSizeCase {
    int HexSize, Quarter, Half, ColStep, HalfHeight;
};

class DerivedSizes : public testing::TestWithParam<TSizeCase> {};

TEST_P(DerivedSizes, FollowHexSize) {
    const TSizeCase c = GetParam();
    TCylinderGeometry g;
    g.SetHexSize(c.HexSize);
    EXPECT_EQ(g.Quarter(), c.Quarter);
    EXPECT_EQ(g.Half(), c.Half);
    EXPECT_EQ(g.ColStep(), c.ColStep);
    EXPECT_EQ(g.HalfHeight(), c.HalfHeight);
}

// 500 * 0.433 = 216.5 rounds to the even 216; 1500 gives 649.5, rounded to 650.
INSTANTIATE_TEST_SUITE_P(CylinderGeometry, DerivedSizes,
                         testing::Values(TSizeCase{48, 12, 24, 36, 21}, TSizeCase{4, 1, 2, 3, 2},
                                         TSizeCase{32, 8, 16, 24, 14}, TSizeCase{10, 2, 5, 7, 4},
                                         TSizeCase{2, 0, 1, 1, 1},
                                         TSizeCase{500, 125, 250, 375, 216},
                                         TSizeCase{1500, 375, 750, 1125, 650}));

TEST(CylinderGeometry, DefaultsAndMapSize) {
    TCylinderGeometry g;
    EXPECT_EQ(g.ColCount(), 12);
    EXPECT_EQ(g.RowCount(), 12);
    EXPECT_FALSE(g.FirstOdd());
    EXPECT_EQ(g.Options(), TCylinderMapOption::Grid | TCylinderMapOption::ShowSelection |
                               TCylinderMapOption::DblClickCenter |
                               TCylinderMapOption::RightBtnDrag);
    EXPECT_EQ(g.CellCols(), 1);
    EXPECT_EQ(g.CellRows(), 2);
    EXPECT_EQ(g.MapWidth(), 12 * 36);
    EXPECT_EQ(g.MapHeight(), 13 * 21 + 30);
    EXPECT_EQ(g.Selected(), (TMapPoint{0, 0}));
    EXPECT_EQ(g.BufferWidth(), 150 + 2 * 48 + 1);
    EXPECT_EQ(g.BufferHeight(), 300 + 4 * 21 + 1);
}

TEST(CylinderGeometry, SettersIgnoreValuesOutOfRange) {
    TCylinderGeometry g;
    EXPECT_TRUE(g.SetColCount(7));
    EXPECT_EQ(g.ColCount(), 8);
    EXPECT_TRUE(g.SetColCount(1));
    EXPECT_EQ(g.ColCount(), 2);
    EXPECT_FALSE(g.SetColCount(0));
    EXPECT_FALSE(g.SetColCount(-3));
    EXPECT_EQ(g.ColCount(), 2);
    EXPECT_FALSE(g.SetRowCount(0));
    EXPECT_EQ(g.RowCount(), 12);
    EXPECT_FALSE(g.SetMargin(0));
    EXPECT_EQ(g.Margin(), 15);
    EXPECT_FALSE(g.SetHexSize(1));
    EXPECT_EQ(g.HexSize(), 48);
    EXPECT_FALSE(g.SetCellWidth(47));
    EXPECT_FALSE(g.SetCellHeight(41));
    EXPECT_TRUE(g.SetCellHeight(120));
    EXPECT_EQ(g.CellRows(), 3);
}

TEST(CylinderGeometry, MiniMapCellsReachFarInSmallHexes) {
    TCylinderGeometry g;
    g.SetHexSize(4);
    // The hex shrank below the cells, which keep their size.
    EXPECT_EQ(g.CellWidth(), 48);
    EXPECT_EQ(g.CellHeight(), 42);
    EXPECT_EQ(g.CellCols(), (24 + 2) / 3);
    EXPECT_EQ(g.CellRows(), 21 / 2 + 1);
    // Growing the hex raises the cells to cover it.
    g.SetHexSize(64);
    EXPECT_EQ(g.CellWidth(), 64);
    EXPECT_EQ(g.CellHeight(), 2 * g.HalfHeight());
}

TEST(CylinderGeometry, RightButtonCentringExcludesDragAndDoubleClick) {
    TCylinderGeometry g;
    g.SetOptions(TCylinderMapOption::Grid | TCylinderMapOption::DblClickCenter |
                 TCylinderMapOption::RightBtnCenter | TCylinderMapOption::RightBtnDrag);
    EXPECT_EQ(g.Options(), TCylinderMapOption::Grid | TCylinderMapOption::RightBtnCenter);
    g.SetOptions(TCylinderMapOption::RightBtnDrag | TCylinderMapOption::DblClickCenter);
    EXPECT_EQ(g.Options(), TCylinderMapOption::RightBtnDrag | TCylinderMapOption::DblClickCenter);
}

TEST(CylinderGeometry, WrapColTakesEveryColumnIntoTheGrid) {
    TCylinderGeometry g;
    const std::pair<int, int> cases[] = {{-1, 11}, {-12, 0}, {14, 2},   {-13, 11},
                                         {24, 0},  {5, 5},   {-25, 11}, {12, 0}};
    for (auto [in, out] : cases)
        EXPECT_EQ(g.WrapCol(in), out) << in;
}

TEST(CylinderGeometry, HexCentresInEachFrame) {
    TCylinderGeometry g = Make(12, 40, 150, 300);
    EXPECT_EQ(g.HexToMap(0, 0), (TMapPoint{24, 36}));
    EXPECT_EQ(g.HexToMap(3, 5), (TMapPoint{132, 141}));
    EXPECT_EQ(g.HexToMap(-1, 1), (TMapPoint{-12, 57}));
    g.MoveMap(100, 50);
    EXPECT_EQ(g.HexToClient(3, 5), (TMapPoint{32, 91}));
    EXPECT_EQ(g.HexToBuffer(3, 5), (TMapPoint{32 + 48, 91 + 42}));
}

TEST(CylinderGeometry, ClientToHexNearEdges) {
    TCylinderGeometry g = Make(12, 12, 150, 300);
    // Hex (2, 4) has its centre at (96, 120) and its left vertex at (72, 120).
    struct {
        int X, Y;
        TMapPoint Hex;
    } cases[] = {
        {96, 120, {2, 4}}, // centre
        {77, 120, {2, 4}}, // 5 pixels right of the left vertex, on the centre line
        {74, 105, {1, 3}}, // in the triangle left of the upper slanted edge
        {74, 135, {1, 5}}, // in the triangle left of the lower slanted edge
        {82, 105, {2, 4}}, // just right of the upper slanted edge
        {96, 100, {2, 4}}, // just below the top edge
        {96, 98, {2, 2}},  // just above it
        {24, 36, {0, 0}},  // the first hex
        {5, 50, {11, 1}},  // left of column 0: column -1, the wrapped copy of the last one
        {24, 10, {0, -2}}, // in the margin above the first row: no row of the grid
    };
    for (const auto& c : cases)
        EXPECT_EQ(g.ClientToHex(c.X, c.Y), c.Hex) << c.X << "," << c.Y;
}

struct TViewCase {
    int Cols, Rows, Width, Height, HexSize, X, Y;
};

class ViewCases : public testing::TestWithParam<TViewCase> {
protected:
    TCylinderGeometry View() const {
        const TViewCase c = GetParam();
        TCylinderGeometry g = Make(c.Cols, c.Rows, c.Width, c.Height, c.HexSize);
        g.MoveMap(c.X, c.Y);
        return g;
    }
};

// Every pixel of the window goes back to the hex whose outline holds it; the centre of
// every visible hex comes back as that hex.
TEST_P(ViewCases, ClientToHexFindsTheHexUnderEveryPixel) {
    const TCylinderGeometry g = View();
    const TMapRect& v = g.ViewRect();
    int checked = 0;
    for (int y = 0; y < g.Height(); ++y)
        for (int x = g.OffsetX(); x < g.Width() - g.OffsetX(); ++x) {
            auto hex = HexHolding(g, x + v.Left - g.OffsetX() + 0.5, y + v.Top - g.OffsetY() + 0.5);
            if (!hex) continue;
            ++checked;
            const TMapPoint expected{g.WrapCol(hex->X), hex->Y};
            ASSERT_EQ(g.ClientToHex(x, y), expected) << "pixel " << x << "," << y;
        }
    EXPECT_GT(checked, g.Width() * g.Height() / 8); // small hexes are mostly edge
    g.ForEachHex(g.VisibleHexes(), [&](int hx, int hy) {
        const TMapPoint c = g.HexToClient(hx, hy);
        EXPECT_EQ(g.ClientToHex(c.X, c.Y), (TMapPoint{g.WrapCol(hx), hy}));
    });
}

// VisibleHexes holds every hex that shows in the window, and each lies whole on the buffer,
// so a picture moved along with the buffer is never cut.
TEST_P(ViewCases, VisibleHexesCoverTheWindowAndFitTheBuffer) {
    const TCylinderGeometry g = View();
    const THexRange& vis = g.VisibleHexes();
    const TMapRect& v = g.ViewRect();
    for (int y = 0; y < g.Height(); ++y)
        for (int x = g.OffsetX(); x < g.Width() - g.OffsetX(); ++x) {
            auto hex = HexHolding(g, x + v.Left - g.OffsetX() + 0.5, y + v.Top - g.OffsetY() + 0.5);
            // A map in one piece shows no copies beside it, only background.
            if (hex && g.FitsWidth() &&
                (hex->X < g.FirstCol() || hex->X >= g.FirstCol() + g.ColCount()))
                continue;
            if (hex && g.RowInGrid(hex->Y)) {
                ASSERT_TRUE(vis.Contains(hex->X, hex->Y))
                    << "hex " << hex->X << "," << hex->Y << " at pixel " << x << "," << y;
            }
        }
    EXPECT_LE(vis.Right - vis.Left, g.ColCount());
    EXPECT_GE(vis.Top, 0);
    EXPECT_LT(vis.Bottom, g.RowCount());
    g.ForEachHex(vis, [&](int hx, int hy) {
        const TMapPoint c = g.HexToBuffer(hx, hy);
        EXPECT_GE(c.X - g.Half(), 0);
        EXPECT_LE(c.X + g.Half(), g.BufferWidth() - 1);
        EXPECT_GE(c.Y - g.HalfHeight(), 0);
        EXPECT_LE(c.Y + g.HalfHeight(), g.BufferHeight() - 1);
    });
    const THexRange& extra = g.ExtraHexes();
    // A map in one piece has no copies of columns to draw overlays for.
    EXPECT_EQ(extra.Left, g.FitsWidth() ? g.FirstCol() : vis.Left - g.CellCols());
    EXPECT_EQ(extra.Right,
              g.FitsWidth() ? g.FirstCol() + g.ColCount() - 1 : vis.Right + g.CellCols());
    EXPECT_EQ(extra.Top, std::max(0, vis.Top - g.CellRows()));
    EXPECT_EQ(extra.Bottom, std::min(g.RowCount() - 1, vis.Bottom + g.CellRows()));
}

INSTANTIATE_TEST_SUITE_P(
    CylinderGeometry, ViewCases,
    testing::Values(TViewCase{12, 12, 150, 300, 48, 0, 0},       // the control's defaults
                    TViewCase{12, 40, 150, 300, 48, 400, 77},    // across the east edge
                    TViewCase{12, 40, 150, 300, 48, -20, 900},   // west of 0, at the bottom
                    TViewCase{8, 6, 500, 400, 48, 130, 0},       // map smaller than the window
                    TViewCase{64, 64, 300, 200, 4, 150, 40},     // the mini map's hexes
                    TViewCase{20, 30, 333, 222, 32, 601, 301})); // odd sizes

TEST(CylinderGeometry, VisibleRangesAtTheOrigin) {
    TCylinderGeometry g = Make(12, 12, 150, 300);
    // Column -1 (the last column's copy) reaches into the window's left edge.
    EXPECT_EQ(g.VisibleHexes(), (THexRange{-1, 0, 4, 11}));
    EXPECT_EQ(g.ExtraHexes(), (THexRange{-2, 0, 5, 11}));
}

// A map that fits the window shows the world in one piece: from column 0's left vertex to
// column 7's right vertex, centred; centring on a hex does not turn it.
TEST(CylinderGeometry, NarrowMapShowsTheWorldInOnePiece) {
    TCylinderGeometry g = Make(8, 6, 500, 400);
    ASSERT_TRUE(g.FitsWidth());
    EXPECT_EQ(g.PieceWidth(), 8 * 36 + 12 + 1);
    EXPECT_EQ(g.OffsetX(), (500 - g.PieceWidth()) / 2);
    EXPECT_EQ(g.OffsetY(), (400 - g.MapHeight()) / 2);
    EXPECT_EQ(g.HexToClient(0, 0), (TMapPoint{g.OffsetX() + 24, g.OffsetY() + 36}));
    for (const TMapPoint to : {g.CenterOrigin(0, 2), g.CenterOrigin(7, 3)}) {
        g.MoveMap(to.X, to.Y);
        EXPECT_EQ(g.ViewRect(), (TMapRect{0, 0, 500, 400}));
        EXPECT_EQ(g.VisibleHexes(), (THexRange{0, 0, 7, 5}));
    }
    // The bands beside the piece hold no hex; its edges do.
    TMapPoint hex;
    EXPECT_FALSE(g.HexAt(g.OffsetX() - 1, g.HexToClient(0, 2).Y, hex));
    EXPECT_FALSE(g.HexAt(g.OffsetX() + g.PieceWidth(), g.HexToClient(7, 3).Y, hex));
    ASSERT_TRUE(g.HexAt(g.OffsetX() + 1, g.HexToClient(0, 2).Y, hex));
    EXPECT_EQ(hex, (TMapPoint{0, 2}));
    ASSERT_TRUE(g.HexAt(g.OffsetX() + g.PieceWidth() - 2, g.HexToClient(7, 3).Y, hex));
    EXPECT_EQ(hex, (TMapPoint{7, 3}));
    // Above column 0's first hex (row 0 exists there) lies the margin; the corner left of
    // column 0 would be column -1, which a map in one piece does not have.
    EXPECT_FALSE(g.HexAt(g.HexToClient(0, 0).X, g.OffsetY() + 2, hex));
    EXPECT_FALSE(g.HexAt(g.OffsetX() + 2, g.HexToClient(0, 0).Y - g.HalfHeight() + 2, hex));
    // One pixel too narrow, and it scrolls around the cylinder again.
    TCylinderGeometry w = Make(8, 6, g.PieceWidth() - 1, 400);
    EXPECT_FALSE(w.FitsWidth());
    w.MoveMap(50, 0);
    EXPECT_EQ(w.ViewRect().Left, 50);
}

// Scrolling a map in one piece turns it: the seam moves to the nearest column border, and
// whatever is shown starts right of it.
TEST(CylinderGeometry, NarrowMapTurnsByWholeColumns) {
    const struct {
        int X; // asked of MoveMap
        int First;
        int Rest; // what the rounding left for the next scroll
    } cases[] = {{17, 0, 17}, {18, 1, -18}, {50, 1, 14}, {-100, 5, 8}, {8 * 36 + 72, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.X);
        TCylinderGeometry g = Make(8, 6, 500, 400);
        g.MoveMap(c.X, 30);
        EXPECT_EQ(g.FirstCol(), c.First);
        EXPECT_EQ(g.TurnRest(c.X), c.Rest);
        EXPECT_EQ(g.ViewRect(), (TMapRect{c.First * 36, 0, c.First * 36 + 500, 400}));
        EXPECT_EQ(g.VisibleHexes(), (THexRange{c.First, 0, c.First + 7, 5}));
        EXPECT_EQ(g.HexToClient(c.First, 0).X, g.OffsetX() + 24);
        EXPECT_EQ(g.ShownCol(0), c.First == 0 ? 0 : 8); // column 0 now comes last
        TMapPoint hex;
        const int row = 2 + c.First % 2; // a hex of that column
        const int y = g.HexToClient(c.First, row).Y;
        ASSERT_TRUE(g.HexAt(g.OffsetX() + 1, y, hex));
        EXPECT_EQ(hex, (TMapPoint{c.First, row}));
        EXPECT_FALSE(g.HexAt(g.OffsetX() - 1, y, hex));
        // The turn stays through a centring and a window too narrow for a while.
        const TMapPoint centre = g.CenterOrigin(3, 3);
        g.MoveMap(centre.X, centre.Y);
        g.SetWindowSize(200, 400);
        g.MoveMap(123, 0);
        g.SetWindowSize(500, 400);
        EXPECT_EQ(g.ViewRect().Left, c.First * 36);
    }
    TCylinderGeometry g = Make(8, 6, 500, 400);
    EXPECT_EQ(g.TurnOrigin(-3), (TMapPoint{5 * 36, 0}));
    g.TurnTo(-3);
    EXPECT_EQ(g.FirstCol(), 5);
    EXPECT_EQ(g.OriginShowing(0, 2), (TMapPoint{g.ViewRect().Left, 0})); // all in view
}

struct TMoveCase {
    TMapPoint From, To;
    TMapRect View;
    TMapPoint Shift;
};

class MoveCases : public testing::TestWithParam<TMoveCase> {};

TEST_P(MoveCases, ClampsTopAndWrapsLeft) {
    const TMoveCase c = GetParam();
    // 12 columns: MapWidth 432; 40 rows: MapHeight 891, so the top runs up to 591.
    TCylinderGeometry g = Make(12, 40, 150, 300);
    g.MoveMap(c.From.X, c.From.Y);
    EXPECT_EQ(g.MoveMap(c.To.X, c.To.Y), c.Shift);
    EXPECT_EQ(g.ViewRect(), c.View);
}

INSTANTIATE_TEST_SUITE_P(CylinderGeometry, MoveCases,
                         testing::Values(TMoveCase{{0, 0}, {10, 5}, {10, 5, 160, 305}, {-10, -5}},
                                         TMoveCase{{0, 0}, {-10, 0}, {422, 0, 572, 300}, {10, 0}},
                                         TMoveCase{{425, 0}, {435, 0}, {3, 0, 153, 300}, {-10, 0}},
                                         TMoveCase{{0, 0}, {432, 0}, {0, 0, 150, 300}, {-432, 0}},
                                         TMoveCase{{0, 0}, {-432, 0}, {0, 0, 150, 300}, {432, 0}},
                                         TMoveCase{{0, 0}, {-865, 0}, {431, 0, 581, 300}, {865, 0}},
                                         TMoveCase{{0, 0}, {900, 0}, {36, 0, 186, 300}, {-900, 0}},
                                         TMoveCase{{0, 20}, {0, -50}, {0, 0, 150, 300}, {0, 20}},
                                         TMoveCase{
                                             {0, 0}, {0, 1000}, {0, 591, 150, 891}, {0, -591}}));

TEST(CylinderGeometry, ScrollAcrossTheEdgeKeepsTheOldRangeInTheNewFrame) {
    TCylinderGeometry g = Make(12, 12, 150, 300);
    g.MoveMap(420, 0);
    EXPECT_EQ(g.VisibleHexes().Left, 11);
    EXPECT_EQ(g.VisibleHexes().Right, 15);
    g.MoveMap(440, 0); // wraps to 8: columns 11..15 are now -1..3
    EXPECT_EQ(g.ViewRect().Left, 8);
    EXPECT_EQ(g.OldVisibleHexes(), (THexRange{-1, 0, 3, 11}));
    EXPECT_EQ(g.VisibleHexes(), (THexRange{-1, 0, 4, 11}));
    EXPECT_FALSE(g.HexNeedsDrawing(2, 4)); // came along with the buffer
    EXPECT_TRUE(g.HexNeedsDrawing(4, 4));  // new
    EXPECT_FALSE(g.HexNeedsDrawing(-1, 11));
    // Overlays near the new columns are drawn again, the others came along; a scroll east
    // or west leaves the rows where they were.
    EXPECT_TRUE(g.ExtraNeedsDrawing(4, 4));
    EXPECT_TRUE(g.ExtraNeedsDrawing(3, 5));
    EXPECT_FALSE(g.ExtraNeedsDrawing(1, 5));
    EXPECT_FALSE(g.ExtraNeedsDrawing(1, 1));
    // Scrolling down brings in rows: overlays within reach of them are drawn again too.
    TCylinderGeometry v = Make(12, 40, 150, 300);
    v.MoveMap(0, 100);
    v.MoveMap(0, 110);
    const THexRange& vis = v.VisibleHexes();
    EXPECT_TRUE(v.ExtraNeedsDrawing(2, vis.Bottom - 1));
    EXPECT_FALSE(v.ExtraNeedsDrawing(2, (vis.Top + vis.Bottom) / 2 & ~1));
}

TEST(CylinderGeometry, SelectedHexIsAlwaysDrawnAfterAScroll) {
    TCylinderGeometry g = Make(12, 12, 150, 300);
    g.SetSelected({2, 4});
    g.MoveMap(5, 0);
    EXPECT_TRUE(g.HexNeedsDrawing(2, 4));
    EXPECT_TRUE(g.HexNeedsDrawing(14, 4)); // its copy
    EXPECT_FALSE(g.HexNeedsDrawing(2, 6));
}

TEST(CylinderGeometry, CenterOriginPutsTheHexInTheMiddle) {
    TCylinderGeometry g = Make(12, 40, 150, 300);
    EXPECT_EQ(g.CenterOrigin(0, 0), (TMapPoint{24 - 75, 36 - 150}));
    g.MoveMap(g.CenterOrigin(5, 20).X, g.CenterOrigin(5, 20).Y);
    EXPECT_EQ(g.HexToClient(5, 20), (TMapPoint{75, 150}));
}

TEST(CylinderGeometry, SelectionLandsOnAnExistingHex) {
    TCylinderGeometry g = Make(12, 12, 150, 300);
    const std::pair<TMapPoint, TMapPoint> even[] = {
        {{3, 4}, {2, 4}},     {{0, 1}, {1, 1}},    {{2, 4}, {2, 4}},
        {{-5, 100}, {1, 11}}, {{20, -3}, {10, 0}}, {{11, 1}, {11, 1}},
    };
    for (auto [in, out] : even)
        EXPECT_EQ(g.NormalizeSelection(in.X, in.Y), out) << in.X << "," << in.Y;
    g.SetFirstOdd(true);
    EXPECT_EQ(g.NormalizeSelection(0, 0), (TMapPoint{1, 0}));
    EXPECT_EQ(g.NormalizeSelection(11, 11), (TMapPoint{10, 11}));
}

TEST(CylinderGeometry, ChangingParityMovesTheSelection) {
    struct {
        int Rows;
        bool From;
        TMapPoint Selected, After;
    } cases[] = {
        {12, false, {0, 0}, {1, 0}},     // one column right
        {12, false, {11, 5}, {11, 6}},   // last column: one row down
        {12, false, {11, 11}, {11, 10}}, // last hex: one row up
        {1, true, {11, 0}, {10, 0}},     // a single row: one column left
    };
    for (const auto& c : cases) {
        TCylinderGeometry g = Make(12, c.Rows, 150, 300);
        g.SetFirstOdd(c.From);
        g.SetSelected(c.Selected);
        EXPECT_TRUE(g.SetFirstOdd(!c.From));
        EXPECT_EQ(g.Selected(), c.After);
        EXPECT_TRUE(g.HexExists(c.After.X, c.After.Y));
    }
}

TEST(CylinderGeometry, ShrinkingTheMapKeepsTheViewInBounds) {
    TCylinderGeometry g = Make(40, 40, 150, 300);
    g.MoveMap(1000, 500);
    g.SetColCount(10); // MapWidth 360
    g.SetRowCount(12); // MapHeight 303
    EXPECT_EQ(g.ViewRect().Left, 1000 % 360);
    EXPECT_EQ(g.ViewRect().Top, 3);
}

TEST(CylinderGeometry, ForEachHexVisitsExistingHexesOnce) {
    for (bool odd : {false, true}) {
        TCylinderGeometry g = Make(12, 12, 150, 300);
        g.SetFirstOdd(odd);
        std::set<std::pair<int, int>> seen;
        const THexRange r{-1, 0, 4, 11};
        g.ForEachHex(r, [&](int hx, int hy) {
            EXPECT_TRUE(g.HexExists(hx, hy));
            EXPECT_TRUE(r.Contains(hx, hy));
            EXPECT_TRUE(seen.insert({hx, hy}).second);
        });
        EXPECT_EQ(seen.size(), 12u * 3u);
    }
}

TEST(CylinderGeometry, ForEachCopyFindsEveryCopyInRange) {
    TCylinderGeometry g;
    const THexRange r{-2, 0, 15, 11};
    auto copies = [&](int hx) {
        std::vector<int> cs;
        g.ForEachCopy(hx, r, [&](int c) { cs.push_back(c); });
        return cs;
    };
    EXPECT_EQ(copies(3), (std::vector<int>{3, 15}));
    EXPECT_EQ(copies(11), (std::vector<int>{-1, 11}));
    EXPECT_EQ(copies(-2), (std::vector<int>{-2, 10}));
    EXPECT_EQ(copies(4), (std::vector<int>{4}));
}

// Each edge is the opposite edge of the neighbour in its direction, and the six edges run
// along the outline.
TEST(CylinderGeometry, EdgesMeetTheNeighboursEdges) {
    const TMapPoint step[6] = {{0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}};
    for (int size : {48, 4, 32}) {
        TCylinderGeometry g;
        g.SetHexSize(size);
        const TMapPoint c = g.HexToMap(5, 5);
        const auto corners = g.HexCorners(c.X, c.Y);
        std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> outline;
        for (int i = 0; i < 6; ++i) {
            auto a = std::make_pair(corners[i].X, corners[i].Y);
            auto b = std::make_pair(corners[(i + 1) % 6].X, corners[(i + 1) % 6].Y);
            outline.insert({std::min(a, b), std::max(a, b)});
        }
        for (int d = 0; d < 6; ++d) {
            const auto [a, b] = g.HexEdge(c.X, c.Y, static_cast<THexDir>(d));
            const TMapPoint n = g.HexToMap(5 + step[d].X, 5 + step[d].Y);
            const auto [na, nb] = g.HexEdge(n.X, n.Y, static_cast<THexDir>((d + 3) % 6));
            EXPECT_EQ(a, nb) << size << " dir " << d;
            EXPECT_EQ(b, na) << size << " dir " << d;
            auto pa = std::make_pair(a.X, a.Y), pb = std::make_pair(b.X, b.Y);
            EXPECT_TRUE(outline.count({std::min(pa, pb), std::max(pa, pb)})) << d;
        }
    }
}

// The outline the control draws pixel by pixel: closed, within the hex's box, and shared
// exactly along a common edge, so outlining one hex leaves nothing of an older outline on
// the neighbour's side.
TEST(CylinderGeometry, OutlinePixelsCloseTheHexAndMeetTheNeighbours) {
    const TMapPoint step[6] = {{0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}};
    for (int size : {48, 32, 10, 4}) {
        TCylinderGeometry g;
        g.SetHexSize(size);
        const std::vector<TMapPoint> pixels = g.OutlinePixels();
        std::set<std::pair<int, int>> set;
        for (TMapPoint p : pixels) {
            EXPECT_TRUE(set.insert({p.X, p.Y}).second) << size;
            EXPECT_LE(std::abs(p.X), g.Half());
            EXPECT_LE(std::abs(p.Y), g.HalfHeight());
        }
        for (TMapPoint c : g.HexCorners(0, 0))
            EXPECT_TRUE(set.count({c.X, c.Y})) << size << ": corner " << c.X << "," << c.Y;
        for (TMapPoint p : pixels) {
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    neighbours += (dx || dy) && set.count({p.X + dx, p.Y + dy});
            EXPECT_GE(neighbours, 2) << size << ": " << p.X << "," << p.Y;
        }
        for (int d = 0; d < 6; ++d) {
            const TMapPoint n = g.HexToMap(5 + step[d].X, 5 + step[d].Y);
            const TMapPoint c = g.HexToMap(5, 5);
            const auto [a, b] = g.HexEdge(0, 0, static_cast<THexDir>(d));
            const int edgeLength = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y)) + 1;
            int common = 0;
            for (TMapPoint p : pixels)
                common += set.count({p.X + c.X - n.X, p.Y + c.Y - n.Y}) > 0;
            EXPECT_GE(common, edgeLength) << size << " dir " << d;
        }
    }
}

// Steps go to the hex next door, wrap at the seam and stop at the top and bottom row.
TEST(CylinderGeometry, NeighboursWrapEastWestAndEndAtTheRows) {
    const TCylinderGeometry g = Make(16, 30, 400, 300);
    struct {
        TMapPoint From;
        THexDir Dir;
        bool Exists;
        TMapPoint To;
    } cases[] = {
        {{5, 11}, THexDir::N, true, {5, 9}},
        {{5, 11}, THexDir::NE, true, {6, 10}},
        {{5, 11}, THexDir::SE, true, {6, 12}},
        {{5, 11}, THexDir::S, true, {5, 13}},
        {{5, 11}, THexDir::SW, true, {4, 12}},
        {{5, 11}, THexDir::NW, true, {4, 10}},
        {{15, 3}, THexDir::NE, true, {0, 2}},
        {{0, 2}, THexDir::SW, true, {15, 3}}, // across the seam
        {{3, 1}, THexDir::N, false, {}},
        {{2, 0}, THexDir::NW, false, {}}, // the top row
        {{1, 29}, THexDir::S, false, {}},
        {{1, 29}, THexDir::SE, false, {}}, // the bottom row
        {{0, 28}, THexDir::S, false, {}},
    };
    for (const auto& c : cases) {
        TMapPoint next{-1, -1};
        EXPECT_EQ(g.Neighbour(c.From, c.Dir, next), c.Exists) << c.From.X << "," << c.From.Y;
        if (c.Exists) {
            EXPECT_EQ(next, c.To) << c.From.X << "," << c.From.Y << " dir " << static_cast<int>(c.Dir);
        }
    }
}

// East and west keep to one band of two doubled rows, so that a walk runs along a row and
// comes back the way it went; a band cut off by the last row turns up instead.
TEST(CylinderGeometry, SideStepsRunAlongTheRowBand) {
    TCylinderGeometry g = Make(16, 29, 400, 300);
    EXPECT_EQ(g.SideStep({4, 10}, true), THexDir::SE);
    EXPECT_EQ(g.SideStep({5, 11}, true), THexDir::NE);
    EXPECT_EQ(g.SideStep({4, 10}, false), THexDir::SW);
    EXPECT_EQ(g.SideStep({5, 11}, false), THexDir::NW);
    EXPECT_EQ(g.SideStep({0, 28}, true), THexDir::NE) << "row 29 lies off the grid";
    EXPECT_EQ(g.SideStep({0, 0}, false), THexDir::SW);
    TMapPoint at{0, 0};
    std::set<int> rows;
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(g.Neighbour(at, g.SideStep(at, true), at));
        rows.insert(at.Y);
    }
    EXPECT_EQ(at, (TMapPoint{0, 0})) << "once around the world";
    EXPECT_EQ(rows, (std::set<int>{0, 1}));
    ASSERT_TRUE(g.Neighbour(at, g.SideStep(at, true), at));
    ASSERT_TRUE(g.Neighbour(at, g.SideStep(at, false), at));
    EXPECT_EQ(at, (TMapPoint{0, 0})) << "a step back returns";
}

// The view moves only as far as it must for the whole hex to show, towards the nearest
// copy of its column. Column c spans map pixels 36c to 36c + 48, row r's centre lies at
// 36 + 21r.
TEST(CylinderGeometry, OriginShowingMovesTheViewLeast) {
    TCylinderGeometry g = Make(16, 30, 400, 300);
    struct {
        TMapPoint View, Hex, Origin;
    } cases[] = {
        {{100, 100}, {3, 11}, {100, 100}},  // in the window already
        {{100, 100}, {2, 12}, {72, 100}},   // its west vertex was cut off
        {{100, 100}, {12, 12}, {100, 100}}, // its east vertex at 480 is the window's last but 19
        {{100, 100}, {13, 11}, {117, 100}}, {{100, 100}, {3, 21}, {100, 199}}, // south
        {{100, 100}, {4, 0}, {100, 15}},                                       // north: row 0's top
        {{0, 100}, {15, 11}, {-36, 100}}, // west across the seam is nearer than east
    };
    for (const auto& c : cases) {
        g.MoveMap(c.View.X, c.View.Y);
        EXPECT_EQ(g.OriginShowing(c.Hex.X, c.Hex.Y), c.Origin) << c.Hex.X << "," << c.Hex.Y;
    }
}
