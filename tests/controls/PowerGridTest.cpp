/*
 * Drives a real grid with synthetic mouse and key events and checks the sorting, selection, column
 * layout and painted pixels that follow. All tests but the last work on a fresh TGridWindow and
 * send events to its viewport or, for keys, to the grid itself. Results are mostly read through
 * view indexes, which part from a column's stored Index() once columns are hidden or moved. The
 * last test builds two grids of its own and saves them as one picture.
 */
#include "PowerGridWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>
#include <gtest/gtest.h>

using namespace hq;
using namespace hq::test;

// The first click on another header sorts by it ascending, and a second click on the same header
// flips the order. Men is a Number column, so 5 comes before 120, which text order would reverse.
// The text x is no number and ranks below them: first when ascending, last when descending.
TEST(PowerGridTest, ClickingAHeaderSortsAndADragDoesNot) {
    TGridWindow w;
    EXPECT_EQ(w.Column(0), (Texts{"Army", "Mage", "Scout", "Trader"}));
    w.Click(w.Cell(1, 0));
    EXPECT_EQ(w.grid.SortBy(), 1);
    EXPECT_EQ(w.Column(1), (Texts{"x", "1", "5", "120"}));
    w.Click(w.Cell(1, 0));
    EXPECT_EQ(w.grid.SortOrder(), TSortOrder::Descending);
    EXPECT_EQ(w.Column(1), (Texts{"120", "5", "1", "x"}));

    // Two moves with the button held: no drag, and no click either.
    const QPoint at = w.Cell(0, 0);
    // Had the release counted as a click on Name, SortBy would have become 0. A third move would
    // have started a drag, as the column moving test below relies on.
    Mouse(w.view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 2; ++i)
        Mouse(w.view, QEvent::MouseMove, at + QPoint(i, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(w.view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.grid.SortBy(), 1);
    EXPECT_EQ(w.grid.Cols(0)->Index(), 0);
}

// The unit shown stays the one picked when a header click sends its row off screen: the
// grid scrolls to it.
TEST(PowerGridTest, SortingKeepsTheCurrentUnitInView) {
    TGridWindow w;
    // Growing the vector may move its storage and leave the Data pointers set by the constructor
    // dangling. So the old rows are dropped and forty new ones added after the resize, each
    // pointing into the final storage.
    w.units.resize(40);
    w.grid.SetRowCount(w.grid.FixedRows());
    for (size_t r = 0; r < w.units.size(); ++r) {
        TPowerGridRow& row = w.grid.AddRow();
        char name[8];
        // The leading zero makes text order agree with number order, so Unit02 stands before
        // Unit10. Six characters and the closing null fit the eight bytes.
        std::snprintf(name, sizeof name, "Unit%02d", static_cast<int>(r));
        row.Texts = {name, std::to_string(r), "Elves"};
        row.Data = &w.units[r];
    }
    w.grid.RefreshRows();
    w.Click(w.Cell(0, 2)); // Unit01
    ASSERT_EQ(w.grid.CurrentData(), &w.units[1]);
    // Name is already the sort column, so one click is enough to flip the order. Unit39 takes row
    // 1 and Unit01 row 40 - 1 = 39, far below the nine or so rows of 17 pixels that fit into a
    // height of 160.
    w.Click(w.Cell(0, 0)); // descending: Unit01 goes next to last
    EXPECT_EQ(w.grid.CurrentData(), &w.units[1]);
    EXPECT_EQ(w.grid.Row(), 39);
    const QRect cell = w.grid.CellRect(0, w.grid.Row());
    EXPECT_EQ(cell.height(), w.grid.DefaultRowHeight()); // wholly on screen
    EXPECT_EQ(w.grid.Cells(0, w.grid.Row()), "Unit01");

    w.grid.SetStickySelect(true); // the picture shows the current row without the focus
    const QString path = QFileInfo(QStringLiteral(HEXQUIRE_SCREENSHOT)).path();
    QDir().mkpath(path);
    EXPECT_TRUE(w.grid.grab().save(path + "/powergrid-sorted.png"));
}

// The menu has one entry per column, in column order, with a check mark while the column is shown.
// Triggering an entry flips that state.
TEST(PowerGridTest, TheColumnMenuHidesAndShowsColumns) {
    TGridWindow w;
    w.Click(w.Cell(2, 0), Qt::RightButton);
    QMenu* menu = w.grid.ColumnMenu();
    ASSERT_TRUE(menu->isVisible());
    const auto items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]->text(), "Men");
    EXPECT_TRUE(items[1]->isChecked());
    items[1]->trigger();
    // Triggering an action from code does not close the popup, so the test hides it. Left open, it
    // would spoil the later check that the column menu stays away below the header.
    menu->hide();
    EXPECT_EQ(w.grid.VisibleColCount(), 2);
    // View column 1 is now Faction, stored column 2: hiding Men shifts the view indexes but not
    // Index().
    EXPECT_EQ(w.grid.Cols(1)->Index(), 2);

    w.Click(w.Cell(0, 0), Qt::RightButton);
    EXPECT_FALSE(menu->actions()[1]->isChecked());
    menu->actions()[1]->trigger();
    menu->hide();
    // Men comes back between Name and Faction, not at the end.
    EXPECT_EQ(w.grid.Cols(1)->Index(), 1);

    // Below the header the grid's own menu opens instead.
    QMenu own;
    own.addAction("Give");
    w.grid.SetPopupMenu(&own);
    w.Click(w.Cell(0, 2), Qt::RightButton);
    EXPECT_TRUE(own.isVisible());
    EXPECT_FALSE(menu->isVisible());
    own.hide();
}

TEST(PowerGridTest, SelectingARowAsksOnSelectCell) {
    TGridWindow w;
    std::vector<std::pair<int, int>> asked;
    bool allow = true;
    // The handler notes each question and answers with allow, which is captured by reference so
    // the test can switch between consent and refusal from one event to the next.
    w.grid.OnSelectCell = [&](int col, int row, bool& canSelect) {
        asked.emplace_back(col, row);
        canSelect = allow;
    };
    w.Click(w.Cell(2, 3)); // Scout
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_EQ(w.grid.Row(), 3);
    // Sorted by Name, Scout is at view row 3 but was added first and so carries units[0]. Trader,
    // one row down, was added last and carries units[3].
    EXPECT_EQ(w.grid.CurrentData(), &w.units[0]);
    Key(&w.grid, Qt::Key_Down);
    EXPECT_EQ(w.grid.CurrentData(), &w.units[3]);
    allow = false;
    Key(&w.grid, Qt::Key_Up);
    EXPECT_EQ(w.grid.Row(), 4);

    allow = true;
    asked.clear();
    // No unit belongs to Trolls, so the filter removes all four. Two rows remain on display, the
    // header and a blank one, and the blank one has no data and is never put to OnSelectCell.
    w.grid.Filters.Add(2, TFilterCondition::Equal, "Trolls");
    w.grid.RefreshRows();
    EXPECT_EQ(w.grid.DisplayRowCount(), 2);
    w.Click(w.Cell(0, 1)); // the blank row under the header
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(w.grid.CurrentData(), nullptr);
}

TEST(PowerGridTest, HeaderDragsMoveAndResizeColumns) {
    TGridWindow w;
    // Name goes behind Faction: the third move starts the drag, the release drops it.
    const QPoint from = w.Cell(0, 0);
    // With Name out of the view, Men covers x 0 to 63 and Faction 64 to 127. The drop point is 128
    // - 10 = 118, beyond Faction's middle at 96.
    const QPoint to(2 * 64 - 10, from.y()); // right half of Faction once Name hid
    Mouse(w.view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 3; ++i)
        Mouse(w.view, QEvent::MouseMove, from + QPoint(i, 0), Qt::NoButton, Qt::LeftButton);
    // During the drag the moved column leaves the view and the cursor is overridden for the whole
    // application. The release has to undo both, or the drag cursor would stay.
    EXPECT_EQ(w.grid.VisibleColCount(), 2);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    Mouse(w.view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(w.view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(w.grid.VisibleColCount(), 3);
    EXPECT_EQ(w.grid.Cols(2)->Index(), 0);
    EXPECT_EQ(w.grid.Cols(w.grid.SortBy())->Index(), 1); // Name gave the sort away to Men

    // Dragging the border right of view column 0 widens it.
    const QPoint border(64, 8);
    // The width follows the distance from the press, so the moves do not add up: 64 + 25 = 89, not
    // 64 + 10 + 25.
    Mouse(w.view, QEvent::MouseButtonPress, border, Qt::LeftButton, Qt::LeftButton);
    Mouse(w.view, QEvent::MouseMove, border + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(w.view, QEvent::MouseMove, border + QPoint(25, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(w.view, QEvent::MouseButtonRelease, border + QPoint(25, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.grid.Cols(0)->Width(), 89);
    EXPECT_EQ(w.grid.Cols(0)->Index(), 1); // resized, not moved
    EXPECT_EQ(w.grid.Cols(1)->Width(), 64);
}

// A header too narrow for "..." stays blank; a data cell as narrow still shows what fits.
TEST(PowerGridTest, NarrowHeadersGoBlankWhileDataIsClipped) {
    TGridWindow w;
    w.grid.SetSorted(false);
    w.grid.SetOptions(DefaultGridOptions | TPowerGridOption::NoSelect);
    w.grid.AllCols(0)->SetWidth(9);
    const QImage image = w.grid.viewport()->grab().toImage();
    const QColor face = w.grid.ToQColor(clBtnFace);
    // The scan stays inside the header's 17 pixels of height and off its outer edge, so only the
    // caption area has to be plain. The first differing pixel ends the test and is named in the
    // message.
    for (int x = 1; x < 7; ++x)
        for (int y = 1; y < 15; ++y)
            ASSERT_EQ(image.pixelColor(x, y), face) << x << "," << y;
    int inked = 0;
    // The first data row starts at y 17, so 18 to 32 lies within it. Each dark pixel adds one, and
    // a single one is enough, which keeps the check independent of the font's exact shapes.
    for (int x = 0; x < 7; ++x)
        for (int y = 18; y < 33; ++y)
            inked += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(inked, 0);
}

// The game manager's report list beside a unit list, for the eye.
TEST(PowerGridTest, Screenshot) {
    QWidget window;
    window.resize(640, 230);
    window.setAutoFillBackground(true);

    auto* reports = new TPowerGrid(&window);
    reports->setGeometry(8, 8, 300, 214);
    reports->SetOptions(TPowerGridOption::Lines | TPowerGridOption::ColSizing |
                        TPowerGridOption::ColMoving | TPowerGridOption::ColHiding |
                        TPowerGridOption::RowSelect);
    reports->SetDefaultRowHeight(18);
    reports->SetColCount(3);
    reports->SetRowCount(reports->FixedRows());
    const Texts captions = {"", "Turn", "File name"};
    for (int c = 0; c < 3; ++c)
        reports->SetAllCells(c, 0, captions[c]);
    // Rows keep pointers into this array. Being static, it outlives the window, which is declared
    // earlier and so would be destroyed after an ordinary local array.
    static int status[] = {1, 1, 3, 1, 2, 1, 1};
    const std::vector<Texts> rows = {{"", "jan 3", "mon_25.rep"}, {"", "feb 3", "mon_26.rep"},
                                     {"", "mar 3", "mon_27.rep"}, {"", "apr 3", "mon_28.rep"},
                                     {"", "", "report.broken"},   {"", "may 3", "mon_29.rep"},
                                     {"", "jun 3", "mon_30.rep"}};
    for (size_t r = 0; r < rows.size(); ++r) {
        TPowerGridRow& row = reports->AddRow();
        row.Texts = rows[r];
        row.Data = &status[r];
    }
    reports->AllCols(0)->SetWidth(22);
    reports->AllCols(1)->SetWidth(70);
    reports->AllCols(1)->Format = TColFormat::Date;
    reports->AllCols(2)->SetWidth(200);
    // Dates are ordered by calendar: jun 3 comes first, where text order would put may 3. The
    // empty date ranks lowest and lands in row 7, as the last check expects.
    reports->SetSortOrder(TSortOrder::Descending);
    reports->SetSortBy(1);
    reports->OnDrawCell = [reports](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
        // col counts view columns, so the stored index is compared instead and the dot stays with
        // its column when that is moved.
        if (row < reports->FixedRows() || reports->Cols(col)->Index() != 0) return;
        const int* s = reports->Rows(row)->DataAs<int>();
        if (!s) return;
        // The status is used directly as an index, so it must be from 0 to 3, and entry 0 is an
        // unset colour no row here uses. For example, report.broken has 2 and gets the red dot.
        const QColor colors[] = {{}, {0x2e, 0x9e, 0x44}, {0xd0, 0x3a, 0x2f}, {0xe0, 0x9a, 0x1b}};
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colors[*s]);
        p.drawEllipse(QRectF(txt.left() + 5.5, txt.top() + 4.5, 9, 9));
        // txt is a reference, so the caller gets back a rectangle that starts clear of the dot,
        // which ends 14.5 pixels from the old left edge.
        txt.setLeft(txt.left() + 20);
    };
    reports->RefreshRows();
    reports->SelectCell(0, 2);

    auto* units = new TPowerGrid(&window);
    units->setGeometry(316, 8, 316, 214);
    units->SetColor(clBlack);
    units->SetDefaultRowColor(clWhite);
    units->SetStickySelect(true);
    units->SetColCount(4);
    units->SetRowCount(units->FixedRows());
    const Texts unitCaptions = {"Unit", "Faction", "Men", "Skills and a long caption"};
    for (int c = 0; c < 4; ++c)
        units->SetAllCells(c, 0, unitCaptions[c]);
    const std::vector<Texts> unitRows = {
        {"Scout (12)", "Elves (3)", "1", "stealth 2"},
        {"Army (40)", "Orcs (7)", "120", "combat 3"},
        {"Mage (5)", "Elves (3)", "1", "force 4, pattern 2, spirit 1"},
        {"Trader (88)", "Dwarves (9)", "5", "entertainment 1"},
        {"Guards (41)", "Orcs (7)", "30", "combat 2"}};
    for (const Texts& t : unitRows)
        units->AddRow().Texts = t;
    units->AllRows(2)->Color = RGBColor(0xff, 0x80, 0x80);
    units->AllCols(0)->SetWidth(90);
    units->AllCols(1)->SetWidth(86);
    units->AllCols(2)->SetWidth(40);
    units->AllCols(2)->Format = TColFormat::Number;
    units->AllCols(3)->SetWidth(100);
    // By men the order is 1, 1, 5, 30, 120, so view row 3, selected below, is the Trader.
    units->SetSortBy(2);
    units->RefreshRows();
    units->SelectCell(0, 3);

    window.show();
    for (int i = 0; i < 3; ++i) // scroll bars come and go through queued layout requests
        QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    const QString path = QStringLiteral(HEXQUIRE_SCREENSHOT);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(shot.save(path));
    EXPECT_EQ(reports->Cells(2, 1), "mon_30.rep");
    EXPECT_EQ(reports->Cells(2, 7), "report.broken");
}
