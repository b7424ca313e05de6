/*
 * Checks how the grid model orders its rows by comparing whole view columns with expected texts. A
 * fixture grid is filled, then the sort column, the order or the sorted flag is changed and the
 * view is read straight back, with no refresh call in between. The last test has no fixed
 * expectation: it compares neighbouring rows of pseudo-random data.
 */
#include "GridFixture.h"
#include "controls/GridModel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace hq;

using Texts = std::vector<std::string>;

TEST(GridSortTest, NumbersRankNoNumberAndEmptyBeforeOne) {
    TGridFixture f;
    f.Fill({"Men"}, {{"3"}, {"x"}, {""}, {"1"}, {"-5"}, {"10"}});
    f.grid.AllCols(0)->Format = TColFormat::Number;
    f.grid.SetSortBy(0);
    // Text that is no number and empty text both rank between -5 and 1, "x" ahead of the empty
    // one. Descending is the exact mirror, so neither is pinned to one end.
    EXPECT_EQ(f.Column(0), (Texts{"-5", "x", "", "1", "3", "10"}));
    f.grid.SetSortOrder(TSortOrder::Descending);
    EXPECT_EQ(f.Column(0), (Texts{"10", "3", "1", "", "x", "-5"}));
    // The view is sorted; the data rows keep the order they were written in.
    EXPECT_EQ(f.grid.AllCells(0, 1), "3");
    // AllCells takes the column, then the row. The header is row 0, so the six data rows are 1 to
    // 6.
    EXPECT_EQ(f.grid.AllCells(0, 6), "10");
}

// The game manager's report list: newest first, reports without a date last.
TEST(GridSortTest, DatesDescendingPutRowsWithoutADateLast) {
    TGridFixture f;
    f.grid.SetOptions(TPowerGridOption::Lines | TPowerGridOption::ColSizing |
                      TPowerGridOption::ColMoving | TPowerGridOption::ColHiding |
                      TPowerGridOption::RowSelect);
    f.Fill({"", "Date", "File"}, {{"", "feb 2", "a.rep"},
                                  {"", "", "broken.rep"},
                                  {"", "dec 1", "b.rep"},
                                  {"", "mar 10", "c.rep"},
                                  {"", "jan 2", "d.rep"}});
    f.grid.AllCols(1)->Format = TColFormat::Date;
    f.grid.SetSortOrder(TSortOrder::Descending);
    // SortOnClick is not among the options set above; sorting from code works without it.
    f.grid.SetSortBy(1);
    // The dates carry no year, and dec 1 ranks below jan 2: newest to oldest is mar 10, feb 2, jan
    // 2, dec 1.
    EXPECT_EQ(f.Column(2), (Texts{"c.rep", "a.rep", "d.rep", "b.rep", "broken.rep"}));
}

TEST(GridSortTest, TiesFallToTheOtherVisibleColumnsInTheSameDirection) {
    TGridFixture f;
    f.Fill({"Key", "Name", "Note"},
           {{"1", "b", "a"}, {"1", "a", "z"}, {"0", "c", "c"}, {"1", "a", "b"}});
    TGridModel& g = f.grid;
    g.AllCols(0)->Format = TColFormat::Number;
    // The move changes view positions only. AllCols(0) stays Key and AllCols(1) stays Name, while
    // SortBy and Column count view positions, so the sort on Key goes from 0 to 2.
    g.AllCols(0)->MoveTo(3); // Name, Note, Key
    EXPECT_EQ(g.SortBy(), 2);
    g.SetSortBy(2);
    // The row with key 0 leads. The three with key 1 go by Name (a, a, b), and the two named a by
    // Note, b before z.
    EXPECT_EQ(f.Column(0), (Texts{"c", "a", "a", "b"}));
    EXPECT_EQ(f.Column(1), (Texts{"c", "b", "z", "a"}));
    g.SetSortOrder(TSortOrder::Descending);
    EXPECT_EQ(f.Column(1), (Texts{"a", "z", "b", "c"}));
    // A hidden column never breaks a tie: without Name, Note decides.
    g.AllCols(1)->SetVisible(false);
    g.SetSortOrder(TSortOrder::Ascending);
    EXPECT_EQ(f.Column(0), (Texts{"c", "a", "b", "z"}));
}

TEST(GridSortTest, UnsortedGridsKeepTheDataOrder) {
    TGridFixture f;
    f.grid.SetSorted(false);
    f.Fill({"Name"}, {{"b"}, {"c"}, {"a"}});
    EXPECT_EQ(f.Column(0), (Texts{"b", "c", "a"}));
    f.grid.SetSortOrder(TSortOrder::Descending); // no effect until sorted
    EXPECT_EQ(f.Column(0), (Texts{"b", "c", "a"}));
    // The order set while unsorted was kept, so it applies as soon as sorting is on.
    f.grid.SetSorted(true);
    EXPECT_EQ(f.Column(0), (Texts{"c", "b", "a"}));
}

// Many rows with few distinct keys, some of them no number: the quicksort must leave a
// sorted permutation in both directions, whatever the ties.
TEST(GridSortTest, ManyTiesStillSortAndLoseNoRow) {
    // The fixed seed gives the same rows on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int n : {2, 3, 17, 500}) {
        std::vector<std::vector<std::string>> rows;
        const Texts keys = {"1", "2", "", "x", "3"};
        // Five keys and four subs make only 20 pairs, so 500 rows must hold many that are equal in
        // both columns.
        for (int i = 0; i < n; ++i)
            rows.push_back({keys[random() % keys.size()], std::to_string(random() % 4)});
        TGridFixture f;
        f.Fill({"Key", "Sub"}, rows);
        f.grid.AllCols(0)->Format = TColFormat::Number;
        f.grid.AllCols(1)->Format = TColFormat::Number;
        for (TSortOrder order : {TSortOrder::Ascending, TSortOrder::Descending}) {
            f.grid.SetSortOrder(order);
            // Flips the sign for descending: 3 above 1 compares positive, and times -1 it passes
            // the check against 0.
            const int d = order == TSortOrder::Ascending ? 1 : -1;
            std::vector<const void*> seen;
            for (int r = 1; r < f.grid.ViewRowCount(); ++r) {
                // Texts repeat, so a row is told apart by its Data pointer.
                seen.push_back(f.grid.Rows(r)->Data);
                if (r > 1) {
                    const int key = CompareTexts(f.grid.Cells(0, r - 1), f.grid.Cells(0, r),
                                                 TColFormat::Number);
                    const int sub = CompareTexts(f.grid.Cells(1, r - 1), f.grid.Cells(1, r),
                                                 TColFormat::Number);
                    EXPECT_LE(d * (key != 0 ? key : sub), 0) << "n " << n << " row " << r;
                }
            }
            // Sorting puts equal pointers side by side, where unique finds them. No duplicate and
            // exactly n entries mean that no row was lost or doubled.
            std::sort(seen.begin(), seen.end());
            EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
            EXPECT_EQ(seen.size(), static_cast<size_t>(n));
        }
    }
}
