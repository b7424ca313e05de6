/*
 * Checks that a grid's widths, column order, visibility and sorting pass through the lines of
 * TConfig and back. Most tests attach a grid to UnitGrid.Grid or StructGrid.Grid, call WriteLines
 * or ReadLines, and then look at the grid or at one section of the lines. The grid is mostly
 * TFakeGrid, a plain in-memory IGridLayout; one test uses TGridModel for its limits. Grids are
 * attached before the read, because ReadLines puts the layout into them.
 */
#include "controls/GridModel.h"
#include "settings/Config.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <numeric>

using namespace hq;

namespace {

// Columns behave as in the program's grid: MoveColumnTo(p) to the right ends at p - 1,
// a column shown again returns to min(data index, visible count).
class TFakeGrid : public IGridLayout {
public:
    // Indexed by data column and holds hidden columns too, so a column keeps its width while it is
    // not in Order.
    std::vector<int> Widths;
    std::vector<int> Order; // visible data columns in view order
    bool IsSorted = false;
    int SortCol = 0;
    bool Ascending = false;

    // The call resolves to this class's own DefaultColWidth, which reads no member, so it can run
    // before Widths is built. All columns start visible in data order.
    explicit TFakeGrid(int n) : Widths(n, DefaultColWidth()), Order(n) {
        std::iota(Order.begin(), Order.end(), 0);
    }

    int DataColumnCount() const override { return static_cast<int>(Widths.size()); }
    int ColumnWidth(int col) const override { return Widths[col]; }
    int ColumnPosition(int col) const override {
        const auto it = std::find(Order.begin(), Order.end(), col);
        return it == Order.end() ? -1 : static_cast<int>(it - Order.begin());
    }
    bool ColumnVisible(int col) const override { return ColumnPosition(col) >= 0; }
    void SetColumnWidth(int col, int width) override { Widths[col] = width; }
    // p is a gap counted before the column is taken out, from 0 to n. Erasing shifts the later
    // columns one to the left, so a move to the right inserts at p - 1: in {0,1,2,3}, moving
    // column 0 to 3 gives {1,2,0,3}. Hidden columns and positions outside the range change
    // nothing.
    void MoveColumnTo(int col, int p) override {
        const int q = ColumnPosition(col);
        const int n = static_cast<int>(Order.size());
        if (q < 0 || p < 0 || p > n || p == q) return;
        Order.erase(Order.begin() + q);
        Order.insert(Order.begin() + (p < q ? p : p - 1), col);
    }
    // Hiding the last visible column is ignored, so hiding never empties Order. With Order {3},
    // showing column 2 inserts at min(2, 1) = 1 and gives {3,2}.
    void SetColumnVisible(int col, bool visible) override {
        const int q = ColumnPosition(col);
        if (visible && q < 0)
            Order.insert(Order.begin() + std::min<size_t>(col, Order.size()), col);
        else if (!visible && q >= 0 && Order.size() > 1)
            Order.erase(Order.begin() + q);
    }
    int DefaultColWidth() const override { return 64; }
    bool Sorted() const override { return IsSorted; }
    void SetSorted(bool sorted) override { IsSorted = sorted; }
    int SortBy() const override { return SortCol; }
    void SetSortBy(int col) override { SortCol = col; }
    bool SortAscending() const override { return Ascending; }
    void SetSortAscending(bool ascending) override { Ascending = ascending; }
};

// The lines after the header up to the next blank line or the end. The header must be among the
// lines, since the copy starts one past it.
TStringList Section(const TStringList& lines, const std::string& header) {
    auto it = std::find(lines.begin(), lines.end(), header);
    return TStringList(it + 1, std::find(it, lines.end(), std::string()));
}

} // namespace

TEST(GridLayoutTest, LayoutComesBackThroughTheFile) {
    TFakeGrid unitGrid(4), structGrid(2);
    unitGrid.Widths = {40, 60, 80, 100};
    unitGrid.Order = {0, 3, 2}; // column 1 hidden, 3 moved before 2
    unitGrid.IsSorted = true;
    unitGrid.SortCol = 2;
    unitGrid.Ascending = true;
    structGrid.Widths = {30, 90};
    TConfig saved;
    saved.UnitGrid.Grid = &unitGrid;
    saved.UnitGrid.LongITs = true;
    saved.StructGrid.Grid = &structGrid;
    const TStringList lines = saved.WriteLines();
    // ImgCols gives the view position of each data column, not the data column at each position:
    // Order {0,3,2} puts column 2 at 2 and column 3 at 1, and the hidden column 1 gets -1, hence
    // 0,-1,2,1.
    EXPECT_EQ(Section(lines, "[Unit Grid]"),
              (TStringList{"LongITs=1", "RepeatingOrders=0", "Sorted=1", "SortBy=2", "SortOrder=1",
                           "ColWidths=40,60,80,100", "ImgCols=0,-1,2,1", "Enabled=1,0,1,1"}));

    TFakeGrid unitBack(4), structBack(2);
    // Starts opposite to the saved value, so that the check for false below shows the sort order
    // was really read.
    structBack.Ascending = true;
    TConfig loaded;
    loaded.UnitGrid.Grid = &unitBack;
    loaded.StructGrid.Grid = &structBack;
    loaded.ReadLines(lines);
    EXPECT_EQ(unitBack.Widths, unitGrid.Widths);
    EXPECT_EQ(unitBack.Order, unitGrid.Order);
    EXPECT_FALSE(unitBack.ColumnVisible(1));
    EXPECT_TRUE(unitBack.IsSorted);
    EXPECT_EQ(unitBack.SortCol, 2);
    EXPECT_TRUE(unitBack.Ascending);
    EXPECT_TRUE(loaded.UnitGrid.LongITs);
    EXPECT_EQ(structBack.Widths, structGrid.Widths);
    EXPECT_FALSE(structBack.Ascending);
}

TEST(GridLayoutTest, ZeroWidthTakesTheDefaultAndMissingGridIsSkipped) {
    TFakeGrid grid(2);
    TConfig c;
    c.StructGrid.Grid = &grid;
    c.ReadLines({"[StructEdit]", "", "[Struct Grid]", "ColWidths=0,70", "ImgCols=0,1",
                 "Enabled=1,1", "SortOrder=0"});
    EXPECT_EQ(grid.Widths, (std::vector<int>{64, 70}));

    // Without a grid, and with no layout read earlier, only the section's own two flags are
    // written.
    TConfig noGrids;
    noGrids.UnitGrid.LongITs = true;
    EXPECT_EQ(Section(noGrids.WriteLines(), "[Unit Grid]"),
              (TStringList{"LongITs=1", "RepeatingOrders=0"}));
    EXPECT_TRUE(Section(noGrids.WriteLines(), "[Struct Grid]").empty());
    // Layout lines with no grid to take them must not disturb the read: LongITs after them still
    // arrives.
    noGrids.ReadLines({"[StructEdit]", "", "[Struct Grid]", "ColWidths=5", "", "[Unit Grid]",
                       "LongITs=0", "ColWidths=5"});
    EXPECT_FALSE(noGrids.UnitGrid.LongITs);
}

// A layout line that does not read leaves its part of the grid as it was, and no more.
TEST(GridLayoutTest, ABadLineLeavesOnlyItsOwnPartOfTheGrid) {
    TFakeGrid grid(2);
    TConfig c;
    c.StructGrid.Grid = &grid;
    const TIniRead read = c.ReadLines(
        {"[StructEdit]", "", "[Struct Grid]", "ColWidths=30,x", "Sorted=1", "SortBy=1"});
    ASSERT_EQ(read.BadLines.size(), 1u);
    EXPECT_EQ(read.BadLines[0].Line, 4);
    // The 30 before the bad x is not applied either: a list of widths is taken whole or not at
    // all.
    EXPECT_EQ(grid.Widths, TFakeGrid(2).Widths);
    EXPECT_TRUE(grid.IsSorted);
    EXPECT_EQ(grid.SortCol, 1);
}

// The program's own grid: widths that would overflow its sums, positions and a sort column
// far outside it.
TEST(GridLayoutTest, HostileLayoutStaysWithinTheGrid) {
    TGridModel grid;
    grid.SetColCount(3);
    TConfig c;
    c.StructGrid.Grid = &grid;
    // The widths become the maximum, the maximum and the default; the sort column is brought down
    // to the last one, 2; the impossible positions leave columns 0 and 1 where they were.
    c.ReadLines({"[StructEdit]", "", "[Struct Grid]", "Sorted=1", "SortBy=2147483647",
                 "SortOrder=-2147483648", "ColWidths=2147483647,2147483647,-2147483648",
                 "ImgCols=2147483647,-2147483648,3", "Enabled=1,1,1"});
    EXPECT_EQ(grid.ColumnWidth(0), MaxColWidth);
    EXPECT_EQ(grid.ColumnWidth(2), grid.DefaultColWidth());
    EXPECT_EQ(grid.TotalWidth(), 2 * MaxColWidth + grid.DefaultColWidth());
    // The first two columns cover 0 to 2 * MaxColWidth - 1, so this x is the left edge of column
    // 2.
    EXPECT_EQ(grid.ColumnAt(2 * MaxColWidth), 2);
    EXPECT_EQ(grid.ColumnPosition(0), 0);
    EXPECT_EQ(grid.ColumnPosition(1), 1);
    EXPECT_EQ(grid.SortBy(), 2);
    EXPECT_FALSE(grid.SortAscending());

    // The grid bounds a width it is given by any other settings reader too.
    grid.SetColumnWidth(1, INT_MAX);
    EXPECT_EQ(grid.ColumnWidth(1), MaxColWidth);
}

// A home folder prepared by the command line has grid sections without layout lines, or
// with only some of them: the grid keeps what the file does not say.
TEST(GridLayoutTest, MissingLayoutLinesKeepTheGridsOwnLayout) {
    struct TCase {
        const char* name;
        TStringList section;
        std::vector<int> order;
        std::vector<int> widths;
        bool sorted;
    };
    // A list shorter than the grid speaks only for the columns it reaches: Enabled=1,0 hides
    // column 1 and leaves 2 and 3 visible.
    const TCase cases[] = {
        {"no layout lines",
         {"LongITs=0", "RepeatingOrders=0"},
         {0, 1, 2, 3},
         {64, 64, 64, 64},
         true},
        {"widths only", {"ColWidths=10,20,30,40"}, {0, 1, 2, 3}, {10, 20, 30, 40}, true},
        {"short visibility list", {"Enabled=1,0"}, {0, 2, 3}, {64, 64, 64, 64}, true},
        {"order without visibility",
         {"ImgCols=1,0,2,3", "Sorted=0"},
         {1, 0, 2, 3},
         {64, 64, 64, 64},
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFakeGrid grid(4);
        // The fake starts unsorted, so this is set to tell a kept value from one reset to false.
        grid.IsSorted = true;
        TConfig config;
        config.UnitGrid.Grid = &grid;
        // The section under test stands last, so that the lines of each case can simply be
        // appended to it.
        TStringList lines = {"[StructEdit]", "", "[Struct Grid]", "", "[Unit Grid]"};
        lines.insert(lines.end(), c.section.begin(), c.section.end());
        config.ReadLines(lines);
        EXPECT_EQ(grid.Order, c.order);
        EXPECT_EQ(grid.Widths, c.widths);
        EXPECT_EQ(grid.IsSorted, c.sorted);
    }
}

// The command line reads and writes the settings without any grid attached: the layout
// the program saved comes back through it unchanged.
TEST(GridLayoutTest, LayoutSurvivesASaveWithoutGrids) {
    TFakeGrid grid(3);
    grid.Widths = {30, 40, 50};
    grid.Order = {2, 0};
    TConfig program;
    program.UnitGrid.Grid = &grid;
    const TStringList saved = program.WriteLines();

    // With no grid attached, the configuration itself has to hold the layout it read and write the
    // same lines again.
    TConfig cli;
    cli.ReadLines(saved);
    EXPECT_EQ(Section(cli.WriteLines(), "[Unit Grid]"), Section(saved, "[Unit Grid]"));

    // A fresh grid shows that the lines that went through the gridless save still work as a
    // layout, not just that their text matches.
    TFakeGrid back(3);
    TConfig again;
    again.UnitGrid.Grid = &back;
    again.ReadLines(cli.WriteLines());
    EXPECT_EQ(back.Order, grid.Order);
    EXPECT_EQ(back.Widths, grid.Widths);
}
