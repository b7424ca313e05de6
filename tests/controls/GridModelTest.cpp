/*
 * Exercises TGridModel as a plain object, on two layers: the stored rows and columns, reached
 * through AllCells, AllRows and AllCols, and the view, reached through Cells, Rows and Cols, which
 * holds the visible columns and the filtered, sorted rows. Filters and a changed row count reach
 * the view through RefreshRows, while sorting and column changes act at once. The current row
 * follows the record behind it, and OnSelectCell reports it. The last tests send a grid's layout
 * through TConfig into a second grid and compare the two.
 */
#include "controls/GridModel.h"

#include "GridFixture.h"
#include "settings/Config.h"

#include <functional>
#include <gtest/gtest.h>

using namespace hq;

using Texts = std::vector<std::string>;

// A new grid already holds one blank data row below its header. Code that appends records has to
// remove that row first, or it stays above them.
TEST(GridModelTest, StartsWithTheDefaults) {
    TGridModel g;
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.VisibleColCount(), 3);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.ViewRowCount(), 2);
    EXPECT_EQ(g.Options(), DefaultGridOptions);
    EXPECT_TRUE(g.Sorted());
    EXPECT_EQ(g.SortBy(), 0);
    EXPECT_EQ(g.SortOrder(), TSortOrder::Ascending);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.AllCols(c)->Width(), 64);
        EXPECT_EQ(g.AllCols(c)->Format, TColFormat::String);
        EXPECT_EQ(g.Cols(c)->Index(), c);
    }
    EXPECT_EQ(g.AllRows(1)->Color, clBlack);
    EXPECT_EQ(g.Row(), 1);
}

TEST(GridModelTest, AppendingThroughRowCountGivesOneRowPerRecord) {
    for (int n = 0; n <= 5; ++n) {
        TGridModel g;
        // Leaves just the header. Without this the first record would land in row 2, and the
        // counts below would be one too high.
        g.SetRowCount(g.FixedRows());
        for (int i = 0; i < n; ++i) {
            // Writing at RowCount appends the row, so the record's next cell goes to RowCount - 1.
            // Using RowCount again would start another row. Column 1 is skipped on purpose: it
            // must come out as an empty text between the two written ones.
            g.SetAllCells(0, g.RowCount(), "name" + std::to_string(i));
            g.SetAllCells(2, g.RowCount() - 1, std::to_string(i));
        }
        g.RefreshRows();
        EXPECT_EQ(g.RowCount(), 1 + n) << n;
        EXPECT_EQ(g.ViewRowCount(), 1 + n) << n;
        for (int r = 1; r <= n; ++r) {
            EXPECT_EQ(g.AllRows(r)->Texts,
                      (Texts{"name" + std::to_string(r - 1), "", std::to_string(r - 1)}));
        }
        // A row number far beyond the end still appends just one row.
        g.SetAllCells(1, 1000, "late");
        EXPECT_EQ(g.RowCount(), 2 + n);
        EXPECT_EQ(g.AllCells(1, g.RowCount() - 1), "late");
    }
}

TEST(GridModelTest, ReadingBeyondAnyListGivesEmptyText) {
    TGridFixture f;
    // The second record is one cell short, so its "Num" is a cell inside the grid that was never
    // written, unlike the positions outside the grid tried further down.
    f.Fill({"Name", "Num"}, {{"a", "1"}, {"b"}});
    const TGridModel& g = f.grid;
    EXPECT_EQ(g.AllCells(0, 0), "Name"); // the header row
    EXPECT_EQ(g.AllCells(1, 2), "");     // never written
    EXPECT_EQ(g.AllCells(0, 3), "");     // beyond RowCount
    EXPECT_EQ(g.AllCells(-1, 1), "");
    EXPECT_EQ(g.Cells(5, 1), ""); // beyond the visible columns
    EXPECT_EQ(g.Cells(0, 3), ""); // beyond the view rows
    EXPECT_EQ(g.Rows(3), nullptr);
    EXPECT_EQ(g.AllRows(-1), nullptr);
    EXPECT_EQ(g.AllCols(2), nullptr);
}

TEST(GridModelTest, ViewCellsMapThroughColumnsAndSortedRows) {
    TGridFixture f;
    f.Fill({"Name", "Num", "Note"}, {{"b", "1", "x"}, {"a", "2", "y"}});
    TGridModel& g = f.grid;
    g.AllCols(0)->MoveTo(3); // Num, Note, Name
    g.AllCols(2)->SetVisible(false);
    EXPECT_EQ(f.Header(), (Texts{"Num", "Name"}));
    EXPECT_EQ(g.Cells(1, 1), "a"); // still sorted by Name, now view column 1
    // View column 0 is now "Num", stored column 1, and view row 1 is "a", stored row 2. The text
    // must therefore arrive in AllCells(1, 2).
    g.SetCells(0, 1, "20");
    EXPECT_EQ(g.AllCells(1, 2), "20"); // the data row behind view row 1
    g.SetCells(0, 3, "lost");          // beyond the view: ignored
    EXPECT_EQ(g.RowCount(), 3);
    g.SetCells(1, 0, "Who");
    EXPECT_EQ(g.AllCells(0, 0), "Who");
}

TEST(GridModelTest, FixedRowsIsZeroOrOne) {
    TGridModel g;
    g.SetFixedRows(5);
    EXPECT_EQ(g.FixedRows(), 1);
    // Without a header the row count may go down to 0, and both the stored rows and the current
    // row then start at 0 instead of 1.
    g.SetFixedRows(0);
    g.SetRowCount(0);
    g.SetAllCells(0, 0, "first"); // row 0 is a data row now
    g.SetAllCells(0, 1, "second");
    g.RefreshRows();
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cells(0, 0), "first");
    EXPECT_EQ(g.Row(), 0);
}

TEST(GridModelTest, RowCountKeepsTheFirstRowsAndEmptiesTheView) {
    TGridFixture f;
    f.Fill({"Name"}, {{"a"}, {"b"}, {"c"}});
    TGridModel& g = f.grid;
    // Kept to show that a change of row count leaves the surviving row objects in place, so a
    // pointer to one of them stays good.
    TPowerGridRow* first = g.AllRows(1);
    g.SetDefaultRowColor(clWhite);
    g.SetRowCount(3);
    EXPECT_EQ(g.AllRows(1), first);
    EXPECT_EQ(g.ViewRowCount(), 1); // until RefreshRows
    EXPECT_EQ(g.Cells(0, 1), "");
    // Rows 3 and 4 are new here. They take the default colour set above and have no texts at all
    // until a cell is written.
    g.SetRowCount(5);
    EXPECT_EQ(g.AllRows(4)->Color, clWhite);
    EXPECT_EQ(g.AllRows(4)->Texts, Texts{});
    g.RefreshRows();
    EXPECT_EQ(g.ViewRowCount(), 5);
}

struct FilterCase {
    // Becomes part of the gtest name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<TFilter> filters;
    Texts names; // what stays, sorted by name
};

class GridFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(GridFilterTest, KeepsTheRowsThatPass) {
    TGridFixture f;
    // The rows cover the odd cells: "bob" has an empty number, "cid" a text that is no number and
    // an empty date, and "eve" no date cell at all.
    f.Fill({"Name", "Men", "Seen"}, {{"ann", "5", "jan 2"},
                                     {"bob", "", "dec 1"},
                                     {"cid", "x", ""},
                                     {"dan", "12", "mar 2"},
                                     {"eve", "5"}});
    TGridModel& g = f.grid;
    // The format decides how a filter compares. As numbers 12 is greater than 4 and "dan" stays;
    // as texts "12" would rank before "4" and he would go.
    g.AllCols(1)->Format = TColFormat::Number;
    g.AllCols(2)->Format = TColFormat::Date;
    for (const TFilter& filter : GetParam().filters) {
        // Add gives back the stored filter, so its Active flag can be set after the other three
        // values.
        g.Filters.Add(filter.Column, filter.Condition, filter.Value).Active = filter.Active;
    }
    g.RefreshRows();
    EXPECT_EQ(f.Column(0), GetParam().names);
    EXPECT_EQ(g.RowCount(), 6); // the data rows stay
}

// An empty number counts as 0 and a text that is no number as -1, so Equal "0" finds "bob" and
// Less "0" finds "cid". A missing date ranks before "jan 1", which brings both "cid" and "eve".
// Column 7 does not exist and reads as empty text, so comparing it with "" lets each row through.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridFilterTest,
    ::testing::Values(
        FilterCase{"None", {}, {"ann", "bob", "cid", "dan", "eve"}},
        FilterCase{"EqualNumber", {{true, 1, TFilterCondition::Equal, "5"}}, {"ann", "eve"}},
        FilterCase{"EmptyEqualsZero", {{true, 1, TFilterCondition::Equal, "0"}}, {"bob"}},
        FilterCase{"NotEqual", {{true, 1, TFilterCondition::NotEqual, "5"}}, {"bob", "cid", "dan"}},
        FilterCase{
            "GreaterNumber", {{true, 1, TFilterCondition::Greater, "4"}}, {"ann", "dan", "eve"}},
        FilterCase{"NoNumberIsMinusOne", {{true, 1, TFilterCondition::Less, "0"}}, {"cid"}},
        FilterCase{"LaterDate", {{true, 2, TFilterCondition::Greater, "dec 1"}}, {"ann", "dan"}},
        FilterCase{"NoDate", {{true, 2, TFilterCondition::Less, "jan 1"}}, {"cid", "eve"}},
        FilterCase{"Text", {{true, 0, TFilterCondition::Less, "c"}}, {"ann", "bob"}},
        FilterCase{
            "AllMustPass",
            {{true, 1, TFilterCondition::Equal, "5"}, {true, 2, TFilterCondition::Equal, "jan 2"}},
            {"ann"}},
        FilterCase{"InactiveSkipped",
                   {{false, 1, TFilterCondition::Equal, "5"}},
                   {"ann", "bob", "cid", "dan", "eve"}},
        FilterCase{"NothingLeft", {{true, 0, TFilterCondition::Equal, "zed"}}, {}},
        FilterCase{"UnknownColumnIsEmptyText",
                   {{true, 7, TFilterCondition::Equal, ""}},
                   {"ann", "bob", "cid", "dan", "eve"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridModelTest, NothingLeftShowsOneBlankRowThatTellsNothing) {
    TGridFixture f;
    f.Fill({"Name"}, {{"a"}, {"b"}});
    TGridModel& g = f.grid;
    int told = 0;
    g.OnSelectCell = [&](int, int, bool&) { ++told; };
    g.Filters.Add(0, TFilterCondition::Equal, "none");
    g.RefreshRows();
    // The view itself has only the header left. The blank row is counted by DisplayRowCount alone,
    // which gives the cursor a place without a record behind it.
    EXPECT_EQ(g.ViewRowCount(), 1);
    EXPECT_EQ(g.DisplayRowCount(), 2);
    EXPECT_TRUE(g.SelectCell(0, 1)); // the blank row
    EXPECT_EQ(told, 0);
    EXPECT_EQ(g.CurrentData(), nullptr);
    g.Filters.Delete(0);
    g.RefreshRows();
    // With the filter gone the cursor's row has a record again, and the refresh reports it once,
    // without a new SelectCell.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(g.CurrentData(), &f.objects[0]);
}

TEST(GridModelTest, SelectionAsksFirstAndRefreshTellsTheCurrentRow) {
    TGridFixture f;
    f.Fill({"Name"}, {{"c"}, {"a"}, {"b"}});
    TGridModel& g = f.grid;
    std::vector<std::pair<int, int>> asked;
    bool allow = true;
    g.OnSelectCell = [&](int col, int row, bool& canSelect) {
        asked.emplace_back(col, row);
        canSelect = allow;
    };
    EXPECT_TRUE(g.SelectCell(0, 3));
    EXPECT_EQ(g.CurrentData(), &f.objects[0]); // "c" is last when sorted
    allow = false;
    EXPECT_FALSE(g.SelectCell(0, 2));
    EXPECT_EQ(g.Row(), 3);
    // This and the next call are turned down before the callback is asked, which is why the list
    // below holds just two entries.
    EXPECT_FALSE(g.SelectCell(0, 0)); // the header is never current
    EXPECT_FALSE(g.SelectCell(0, 4)); // beyond the rows on screen
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}}));

    asked.clear();
    g.Filters.Add(0, TFilterCondition::NotEqual, "c");
    // The callback still answers no here, yet the cursor moves from row 3 to row 2. A refusal
    // stops SelectCell, but it cannot keep the cursor on a row that is gone.
    g.RefreshRows(); // two rows left: the current row is clamped, then told
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(g.CurrentData(), &f.objects[2]);
}

// Every list shows the details of its current row's object: a sort, or a refresh that keeps
// the row, must leave that object current wherever its row lands, and say where it went.
TEST(GridModelTest, TheCurrentRowKeepsItsObjectThroughSortsAndFilters) {
    struct TCase {
        const char* name;
        std::function<void(TGridFixture&)> change;
        int row; // where "b 1" lands
    };
    // Sorted by name the rows are a, b, c, d, with "b 1" in row 2. Reversed, it is third; by "Men"
    // its 1 comes first; without "a" it moves up to row 1; renamed "z" it goes last, to row 4. No
    // case leaves it in row 2, so a cursor that stayed behind is noticed.
    const TCase cases[] = {
        {"reverse", [](TGridFixture& f) { f.grid.HeaderClick(0); }, 3},
        {"another column", [](TGridFixture& f) { f.grid.HeaderClick(1); }, 1},
        {"sort column set", [](TGridFixture& f) { f.grid.SetSortBy(1); }, 1},
        {"order set", [](TGridFixture& f) { f.grid.SetSortOrder(TSortOrder::Descending); }, 3},
        {"filter keeps it",
         [](TGridFixture& f) {
             f.grid.Filters.Add(0, TFilterCondition::NotEqual, "a");
             f.grid.RefreshRows();
         },
         1},
        {"its text changed",
         [](TGridFixture& f) {
             // Writes to the stored row directly. "b" is the second record filled in, so it is
             // stored row 2, and the view learns of the new text at the refresh.
             f.grid.AllRows(2)->Texts[0] = "z";
             f.grid.RefreshRows();
         },
         4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGridFixture f;
        f.Fill({"Name", "Men"}, {{"d", "4"}, {"b", "1"}, {"a", "3"}, {"c", "2"}});
        f.grid.AllCols(1)->Format = TColFormat::Number;
        ASSERT_TRUE(f.grid.SelectCell(1, 2));
        void* const unit = f.grid.CurrentData();
        ASSERT_EQ(unit, &f.objects[1]);
        std::vector<int> told;
        f.grid.OnSelectCell = [&](int, int row, bool&) { told.push_back(row); };
        c.change(f);
        EXPECT_EQ(f.grid.CurrentData(), unit);
        EXPECT_EQ(f.grid.Row(), c.row);
        EXPECT_TRUE(f.grid.CellSelected(0, c.row));
        EXPECT_FALSE(f.grid.CellSelected(0, 2));
        // A change may report nothing or report several times. What counts is that the last report
        // names the row where the record ended up, since that is what a listener goes on showing.
        if (!told.empty()) {
            EXPECT_EQ(told.back(), c.row);
        }
    }
}

// A view keeps its cell objects while the shape stays: moving the cursor, writing a text
// or widening a column must not count as new rows.
TEST(GridModelTest, ShapeRevisionCountsOnlyRowAndColumnChanges) {
    struct {
        const char* Name;
        std::function<void(TGridModel&)> Do;
        // Whether the change must give a new revision. "refresh" does so even though the same rows
        // come back in the same order.
        bool Shape;
    } cases[] = {
        {"select", [](TGridModel& g) { g.SelectCell(1, 3); }, false},
        {"write a cell", [](TGridModel& g) { g.SetCells(0, 1, "z"); }, false},
        {"widen", [](TGridModel& g) { g.Cols(0)->SetWidth(90); }, false},
        {"options", [](TGridModel& g) { g.SetOptions(TPowerGridOption::RangeSelect); }, false},
        {"refresh", [](TGridModel& g) { g.RefreshRows(); }, true},
        {"reverse", [](TGridModel& g) { g.HeaderClick(0); }, true},
        {"add a row", [](TGridModel& g) { g.AddRow(); }, true},
        {"hide", [](TGridModel& g) { g.AllCols(1)->SetVisible(false); }, true},
        {"move", [](TGridModel& g) { g.Cols(1)->MoveTo(0); }, true},
        {"no header", [](TGridModel& g) { g.SetFixedRows(0); }, true},
    };
    for (const auto& c : cases) {
        TGridFixture f;
        f.Fill({"Name", "Men"}, {{"c", "1"}, {"a", "2"}, {"b", "3"}});
        // Read after Fill, because filling changes the rows itself. Below, just the fact of a
        // change is compared, not its size.
        const int before = f.grid.ShapeRevision();
        c.Do(f.grid);
        EXPECT_EQ(f.grid.ShapeRevision() != before, c.Shape) << c.Name;
    }
}

TEST(GridModelTest, RangeSelectGrowsFromTheAnchor) {
    TGridFixture f;
    f.Fill({"A", "B", "C"}, {{"1"}, {"2"}, {"3"}, {"4"}});
    TGridModel& g = f.grid;
    g.SelectCell(1, 1);
    g.SelectCell(2, 3, true); // no range select: starts again
    EXPECT_FALSE(g.CellSelected(0, 1));
    // The default options include row select, so column 0 is marked although the cursor went to
    // column 2.
    EXPECT_TRUE(g.CellSelected(0, 3)); // row select marks the whole row
    // Replaces the whole option set, which also turns row select off. The block then runs from (1,
    // 1) to (2, 3): it has the corner (2, 1), but neither column 0 nor row 4.
    g.SetOptions(TPowerGridOption::RangeSelect);
    g.SelectCell(1, 1);
    g.SelectCell(2, 3, true);
    EXPECT_TRUE(g.CellSelected(1, 2));
    EXPECT_TRUE(g.CellSelected(2, 1));
    EXPECT_FALSE(g.CellSelected(0, 2));
    EXPECT_FALSE(g.CellSelected(1, 4));
}

TEST(GridModelTest, ColumnsHideShowAndMove) {
    TGridFixture f;
    f.Fill({"A", "B", "C", "D"}, {});
    TGridModel& g = f.grid;
    g.AllCols(1)->SetWidth(90);
    g.AllCols(1)->SetVisible(false);
    EXPECT_EQ(f.Header(), (Texts{"A", "C", "D"}));
    EXPECT_EQ(g.AllCols(1)->Position(), -1);
    g.AllCols(1)->MoveTo(0); // hidden columns do not move
    EXPECT_EQ(g.AllCols(1)->Position(), -1);
    // Positions count visible columns: A, C, D becomes D, A, C while B is hidden. B then returns
    // at place 1, the smaller of its index 1 and the 3 columns showing.
    g.AllCols(3)->MoveTo(0);
    EXPECT_EQ(f.Header(), (Texts{"D", "A", "C"}));
    g.AllCols(1)->SetVisible(true); // back at min(Index, VisibleColCount)
    EXPECT_EQ(f.Header(), (Texts{"D", "B", "A", "C"}));
    EXPECT_EQ(g.AllCols(1)->Width(), 90);
    g.AllCols(3)->MoveTo(2); // to the right: ends at p - 1
    EXPECT_EQ(f.Header(), (Texts{"B", "D", "A", "C"}));
    // A target equal to the number of visible columns means behind the last one, so D ends at
    // place 3.
    g.AllCols(3)->MoveTo(4);
    EXPECT_EQ(f.Header(), (Texts{"B", "A", "C", "D"}));
    // -1 and 5 lie outside the places 0 to 4, and 3 is where D already stands, so the order stays.
    for (int refused : {-1, 5, 3})
        g.AllCols(3)->MoveTo(refused);
    EXPECT_EQ(f.Header(), (Texts{"B", "A", "C", "D"}));
    EXPECT_EQ(g.ColumnLeft(1), 90);
    EXPECT_EQ(g.TotalWidth(), 90 + 3 * 64);
    bool right = false;
    // Column 1 covers 90 to 153. Its right half starts 32 pixels in, half of its width of 64, so
    // 31 is still left and 32 is right.
    EXPECT_EQ(g.ColumnAt(90 + 31, &right), 1);
    EXPECT_FALSE(right);
    EXPECT_EQ(g.ColumnAt(90 + 32, &right), 1);
    EXPECT_TRUE(right);
    EXPECT_EQ(g.ColumnAt(g.TotalWidth()), -1);
}

TEST(GridModelTest, TheLastVisibleColumnStays) {
    TGridModel g;
    g.AllCols(0)->SetVisible(false);
    g.AllCols(1)->SetVisible(false);
    g.AllCols(2)->SetVisible(false);
    EXPECT_EQ(g.VisibleColCount(), 1);
    EXPECT_TRUE(g.AllCols(2)->Visible());
    g.SetColCount(2); // the only visible column goes: column 0 takes its place
    EXPECT_EQ(g.VisibleColCount(), 1);
    EXPECT_EQ(g.Cols(0)->Index(), 0);
    // Shrinks to one column, the least a grid can have. Columns 1 and 2 are therefore made anew
    // below: they take the new default format and width, and column 1 shows again although it was
    // hidden before.
    g.SetColCount(0);
    EXPECT_EQ(g.ColCount(), 1);
    g.SetDefaultColFormat(TColFormat::Number);
    g.SetDefaultColWidth(30);
    g.SetColCount(3);
    EXPECT_EQ(g.AllCols(2)->Format, TColFormat::Number);
    EXPECT_EQ(g.AllCols(2)->Width(), 30);
    EXPECT_EQ(g.AllCols(1)->Position(), 1);
}

struct SortByCase {
    const char* name;
    int sortBy;
    // A plain function pointer, so the lambdas in the cases cannot capture anything.
    void (*change)(TGridModel&);
    int expected; // SortBy afterwards
};

class GridSortByTest : public ::testing::TestWithParam<SortByCase> {};

// Whatever happens to the columns, SortBy names the same column when it still shows.
TEST_P(GridSortByTest, FollowsTheColumn) {
    TGridModel g;
    g.SetColCount(5);
    // Hiding column 4 leaves places 0 to 3. That gives one case a column to bring in on the right,
    // and makes 3 the highest sort place, to which 9 is cut.
    g.AllCols(4)->SetVisible(false);
    g.SetSortBy(GetParam().sortBy);
    GetParam().change(g);
    EXPECT_EQ(g.SortBy(), GetParam().expected);
}

// SortBy is a place among the visible columns, not a column index, so it has to shift when its
// neighbours change. Moving column 3 to the front pushes the sort column from 2 to 3. Moving
// column 1 to 4 ends at 3, because its old place closes up. When the sort column itself is hidden,
// the sort falls back to place 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridSortByTest,
    ::testing::Values(
        SortByCase{"HideSortColumn", 2, [](TGridModel& g) { g.AllCols(2)->SetVisible(false); }, 0},
        SortByCase{"HideLeftOfIt", 2, [](TGridModel& g) { g.AllCols(0)->SetVisible(false); }, 1},
        SortByCase{"HideRightOfIt", 2, [](TGridModel& g) { g.AllCols(3)->SetVisible(false); }, 2},
        SortByCase{"ShowLeftOfIt", 2,
                   [](TGridModel& g) {
                       // Hiding column 0 moves the sort from 2 to 1, and showing it again at place
                       // 0 moves the sort back to 2.
                       g.AllCols(0)->SetVisible(false);
                       g.AllCols(0)->SetVisible(true);
                   },
                   2},
        SortByCase{"ShowRightOfIt", 3, [](TGridModel& g) { g.AllCols(4)->SetVisible(true); }, 3},
        SortByCase{"ShowAtIt", 3,
                   [](TGridModel& g) {
                       // Hiding column 2 brings the sort column from place 3 to 2, exactly where
                       // column 2 comes back. The sort column must step aside to 3 and not hand
                       // the sort over to the newcomer.
                       g.AllCols(2)->SetVisible(false);
                       g.AllCols(2)->SetVisible(true);
                   },
                   3},
        SortByCase{"MoveItLeft", 2, [](TGridModel& g) { g.AllCols(2)->MoveTo(0); }, 0},
        SortByCase{"MoveItRight", 1, [](TGridModel& g) { g.AllCols(1)->MoveTo(4); }, 3},
        SortByCase{"MoveOtherAcross", 2, [](TGridModel& g) { g.AllCols(3)->MoveTo(0); }, 3},
        SortByCase{"Clamped", 9, [](TGridModel&) {}, 3},
        SortByCase{"ClampedBelow", -2, [](TGridModel&) {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The layout goes into the settings lines and comes back through the grid's own rules.
TEST(GridModelTest, LayoutComesBackThroughTheSettings) {
    TGridFixture saved;
    saved.Fill({"Name", "Men", "Seen", "Note"}, {{"b", "2"}, {"a", "2"}, {"c", "1"}});
    TGridModel& g = saved.grid;
    g.AllCols(1)->Format = TColFormat::Number;
    g.AllCols(0)->SetWidth(120);
    g.AllCols(2)->SetVisible(false);
    g.AllCols(3)->MoveTo(0); // Note, Name, Men
    g.SetSortBy(2);          // Men
    g.SetSortOrder(TSortOrder::Descending);
    TConfig config;
    // The settings reach the layout through this pointer, so it has to be set before WriteLines
    // here and before ReadLines below.
    config.UnitGrid.Grid = &g;
    const TStringList lines = config.WriteLines();

    TGridFixture back;
    back.Fill({"Name", "Men", "Seen", "Note"}, {{"b", "2"}, {"a", "2"}, {"c", "1"}});
    back.grid.AllCols(1)->Format = TColFormat::Number;
    // Differs from the saved 64, so the widths match below only if loading really sets them.
    back.grid.AllCols(1)->SetWidth(10);
    TConfig loaded;
    loaded.UnitGrid.Grid = &back.grid;
    loaded.ReadLines(lines);
    EXPECT_EQ(back.Header(), (Texts{"Note", "Name", "Men"}));
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(back.grid.AllCols(c)->Width(), g.AllCols(c)->Width()) << c;
        // Covers the hidden column too, whose position is -1 in both grids.
        EXPECT_EQ(back.grid.AllCols(c)->Position(), g.AllCols(c)->Position()) << c;
    }
    EXPECT_TRUE(back.grid.Sorted());
    EXPECT_EQ(back.grid.SortBy(), 2);
    EXPECT_EQ(back.grid.SortOrder(), TSortOrder::Descending);
    EXPECT_EQ(back.Column(1), (Texts{"b", "a", "c"})); // Men descending, ties by Note, Name
}

// Saved positions count the visible columns only; the columns of a fresh grid all show.
// Every layout the grid can take must come back whole: order, widths, visibility, sort.
TEST(GridModelTest, EveryLayoutComesBackIntoAFreshGrid) {
    struct TCase {
        const char* name;
        std::function<void(TGridModel&)> arrange;
    };
    auto hide = [](TGridModel& g, int c) { g.AllCols(c)->SetVisible(false); };
    auto move = [](TGridModel& g, int c, int p) { g.AllCols(c)->MoveTo(p); };
    const TCase cases[] = {
        {"first hidden, sort on the next", [&](TGridModel& g) { hide(g, 0), g.SetSortBy(0); }},
        {"middle hidden, sort right of it", [&](TGridModel& g) { hide(g, 2), g.SetSortBy(3); }},
        {"last hidden, descending",
         [&](TGridModel& g) { hide(g, 5), g.SetSortOrder(TSortOrder::Descending); }},
        {"moved without hiding", [&](TGridModel& g) { move(g, 5, 0), move(g, 3, 2); }},
        {"moved then one left of it hidden",
         [&](TGridModel& g) { move(g, 4, 1), move(g, 0, 6), hide(g, 1), g.SetSortBy(0); }},
        {"sort on a moved column, left of a hidden one",
         [&](TGridModel& g) {
             // From 0 1 2 3 4 5 the two moves give 3 0 4 1 2 5, and hiding 0 and 5 leaves 3 4 1 2.
             // Place 1 is then column 4, so a load that mixed up places and column indexes would
             // sort by another column.
             move(g, 3, 0), move(g, 4, 2), hide(g, 0), hide(g, 5), g.SetSortBy(1),
                 g.SetSortOrder(TSortOrder::Descending);
         }},
        {"two hidden apart, moved between",
         [&](TGridModel& g) { move(g, 5, 1), hide(g, 0), hide(g, 3), g.SetSortBy(2); }},
        {"only one shown",
         [&](TGridModel& g) {
             for (int c : {0, 1, 2, 4, 5})
                 hide(g, c);
         }},
    };
    const Texts captions{"Name", "Men", "Seen", "Note", "Skill", "Items"};
    // "Seen" and "Skill" hold equal texts, so the row order compared at the end also depends on
    // how ties are settled, and that must be the same in both grids.
    const std::vector<Texts> rows{{"b", "2", "x", "p", "k", "1"},
                                  {"a", "3", "y", "q", "k", "2"},
                                  {"c", "1", "x", "r", "j", "1"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGridFixture saved;
        saved.Fill(captions, rows);
        // Each column gets its own width, 20 to 25, so a width that comes back on the wrong column
        // shows.
        for (int col = 0; col < 6; ++col)
            saved.grid.AllCols(col)->SetWidth(20 + col);
        c.arrange(saved.grid);
        TConfig config;
        config.UnitGrid.Grid = &saved.grid;
        const TStringList lines = config.WriteLines();

        TGridFixture back;
        // The second grid needs its columns before the lines are read. They all show in their
        // original order, so whatever matches afterwards came from the settings.
        back.Fill(captions, rows);
        TConfig loaded;
        loaded.UnitGrid.Grid = &back.grid;
        loaded.ReadLines(lines);
        EXPECT_EQ(back.Header(), saved.Header());
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(back.grid.ColumnWidth(col), saved.grid.ColumnWidth(col)) << col;
            EXPECT_EQ(back.grid.ColumnPosition(col), saved.grid.ColumnPosition(col)) << col;
        }
        EXPECT_EQ(back.grid.SortBy(), saved.grid.SortBy());
        EXPECT_EQ(back.grid.SortOrder(), saved.grid.SortOrder());
        // Compares the records by whichever column stands first, which shows that the loaded sort
        // was also applied to the rows.
        EXPECT_EQ(back.Column(0), saved.Column(0));
        TStringList before, after; // and it saves as it was saved
        config.UnitGrid.SaveLayout(before);
        loaded.UnitGrid.SaveLayout(after);
        EXPECT_EQ(after, before);
    }
}
