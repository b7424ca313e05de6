#include "controls/PowerGridAccessible.h"

#include "PowerGridWindow.h"
#include "controls/ReaderEvents.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

using namespace hq;

namespace {

std::vector<QAccessible::Event> Events;
std::vector<int> EventChildren;
std::vector<QAccessible::Id> EventCells; // of the cell an event names, 0 for none

void Record(QAccessibleEvent& event) {
    Events.push_back(event.type());
    EventChildren.push_back(event.child());
    QAccessibleInterface* cell = event.child() >= 0 ? event.accessibleInterface() : nullptr;
    EventCells.push_back(cell ? QAccessible::uniqueId(cell) : 0);
}

// Listens to what the grid tells a screen reader while it lives.
struct TListen {
    TListen() {
        Events.clear();
        EventChildren.clear();
        EventCells.clear();
        TReaderEvents::Sink = Record;
    }
    ~TListen() { TReaderEvents::Sink = nullptr; }
};

// The shown unit list with its accessible table.
struct TTable : hq::test::TGridWindow {
    // The grid belongs to the base class and so exists already. Qt keeps the interface and frees
    // it; the test must not delete it.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleTableInterface* table = a ? a->tableInterface() : nullptr;

    // Row comes first here, the reverse of the grid's own Cell and SelectCell.
    QString Cell(int row, int col) const {
        QAccessibleInterface* cell = table->cellAt(row, col);
        return cell ? cell->text(QAccessible::Name) : QString("<none>");
    }
};

} // namespace

TEST(PowerGridAccessibleTest, GridReadsAsATableOfWhatIsOnScreen) {
    TTable t;
    ASSERT_NE(t.table, nullptr);
    EXPECT_EQ(t.a->role(), QAccessible::Table);
    EXPECT_EQ(t.table->rowCount(), 4);
    EXPECT_EQ(t.table->columnCount(), 3);
    EXPECT_EQ(t.table->columnDescription(1), "Men");
    EXPECT_EQ(t.Cell(0, 0), "Army") << "sorted as shown";
    EXPECT_EQ(t.Cell(3, 2), "Dwarves");
    EXPECT_EQ(t.table->cellAt(4, 0), nullptr);
    EXPECT_EQ(t.a->childCount(), 15) << "a header row and four rows of three";
    QAccessibleInterface* header = t.a->child(1);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(header->text(QAccessible::Name), "Men");
    QAccessibleInterface* cell = t.table->cellAt(2, 1);
    EXPECT_EQ(t.a->indexOfChild(cell), 3 * 3 + 1);
    EXPECT_EQ(t.a->child(3 * 3 + 1), cell);
    QAccessibleTableCellInterface* ci = cell->tableCellInterface();
    ASSERT_NE(ci, nullptr);
    EXPECT_EQ(ci->rowIndex(), 2);
    EXPECT_EQ(ci->columnIndex(), 1);
    ASSERT_EQ(ci->columnHeaderCells().size(), 1);
    EXPECT_EQ(ci->columnHeaderCells()[0]->text(QAccessible::Name), "Men");
    EXPECT_EQ(cell->parent(), t.a);
    EXPECT_FALSE(cell->rect().isEmpty());

    // Hiding, sorting and filtering change what the table reads.
    t.grid.AllCols(0)->SetVisible(false);
    EXPECT_EQ(t.table->columnCount(), 2);
    EXPECT_EQ(t.table->columnDescription(0), "Men");
    t.grid.AllCols(0)->SetVisible(true);
    t.grid.Filters.Add(2, TFilterCondition::Equal, "Elves");
    t.grid.RefreshRows();
    EXPECT_EQ(t.table->rowCount(), 2);
    // Hiding the sort column gave the sort to "Men", which kept it when "Name" came back;
    // the mage's "x" is no number and comes first.
    EXPECT_EQ(t.Cell(0, 0), "Mage");
    EXPECT_EQ(t.Cell(1, 0), "Scout");
    EXPECT_FALSE(cell->isValid()) << "row 2 is gone";
    t.grid.Filters.Clear();
    t.grid.Filters.Add(2, TFilterCondition::Equal, "Nobody");
    t.grid.RefreshRows();
    EXPECT_EQ(t.table->rowCount(), 0) << "the blank row is not a row to read";
    EXPECT_TRUE(t.table->selectedRows().isEmpty());
}

TEST(PowerGridAccessibleTest, CurrentRowIsTheSelectionAndItsChangesAreTold) {
    TTable t;
    ASSERT_NE(t.table, nullptr);
    EXPECT_EQ(t.table->selectedRows(), QList<int>{0});
    EXPECT_TRUE(t.table->cellAt(0, 2)->state().selected) << "the whole row";
    EXPECT_FALSE(t.table->cellAt(1, 0)->state().selected);

    {
        TListen listen;
        t.grid.SelectCell(0, 3);
    }
    EXPECT_EQ(t.table->selectedRows(), QList<int>{2});
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events[0], QAccessible::Selection);
    EXPECT_EQ(EventChildren[0], t.a->indexOfChild(t.table->cellAt(2, 0)));

    // A screen reader may move the selection itself.
    EXPECT_TRUE(t.table->selectRow(1));
    EXPECT_EQ(t.grid.Row(), 2);
    EXPECT_FALSE(t.table->selectRow(9));
}

TEST(PowerGridAccessibleTest, RefillIsToldOnceAsAReset) {
    TTable t;
    {
        TListen listen;
        // Writing to the row just past the end adds that row, so the four rows become 54.
        for (int i = 0; i < 50; ++i)
            t.grid.SetAllCells(0, t.grid.RowCount(), "more");
        t.grid.RefreshRows();
        // Run while the listener is still attached, so that a report waiting in the event queue is
        // counted too.
        QApplication::processEvents();
    }
    EXPECT_EQ(std::count(Events.begin(), Events.end(), QAccessible::TableModelChanged), 1);
    EXPECT_EQ(t.table->rowCount(), 54);
}

// A reader asks for the cell it was told of once the key press is through: the cell must
// still be there, and be the one the table gives for that place, until rows change.
TEST(PowerGridAccessibleTest, TheToldCellLivesOnUntilTheRowsChange) {
    TTable t;
    t.grid.activateWindow();
    t.grid.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(t.grid.hasFocus());
    QAccessibleInterface* kept = t.table->cellAt(3, 2);
    const QAccessible::Id keptId = QAccessible::uniqueId(kept);
    TListen listen;
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home}) {
        Events.clear();
        EventCells.clear();
        hq::test::Key(&t.grid, key);
        QApplication::processEvents();
        ASSERT_EQ(Events, (std::vector{QAccessible::Selection, QAccessible::Focus})) << key;
        QAccessibleInterface* told = QAccessible::accessibleInterface(EventCells[1]);
        ASSERT_NE(told, nullptr) << key;
        EXPECT_EQ(told, t.table->cellAt(t.grid.Row() - 1, t.grid.Col()));
        EXPECT_EQ(told->text(QAccessible::Name), t.Cell(t.grid.Row() - 1, t.grid.Col()));
        EXPECT_TRUE(told->state().focused);
    }
    EXPECT_EQ(QAccessible::accessibleInterface(keptId), kept);
    EXPECT_EQ(kept->text(QAccessible::Name), "Dwarves");

    // New rows are a new table: the old cells go, and the current cell is told afresh.
    Events.clear();
    EventCells.clear();
    t.grid.AddRow().Texts = {"Zealot", "2", "Humans"};
    t.grid.RefreshRows();
    QApplication::processEvents();
    ASSERT_EQ(Events, (std::vector{QAccessible::TableModelChanged, QAccessible::Selection,
                                   QAccessible::Focus}));
    EXPECT_EQ(QAccessible::accessibleInterface(keptId), nullptr);
    ASSERT_NE(QAccessible::accessibleInterface(EventCells[2]), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(EventCells[2])->text(QAccessible::Name), "Army");
}

// A row reads with its column names; without a header there are no names to give, and no
// data row stands in for them. Pictures are read after the cell's text.
TEST(PowerGridAccessibleTest, RowsReadWithTheirColumnNamesAndPicturesHaveWords) {
    TTable t;
    t.grid.OnPictureText = [&t](int col, int row) {
        const bool mage = t.grid.Rows(row)->Data == &t.units[2];
        return mage && t.grid.Cols(col)->Index() == 0 ? QString("order problems") : QString();
    };
    t.grid.SetCells(1, 1, ""); // the army's men: unknown
    struct {
        int Row;
        QString Description;
    } rows[] = {
        {0, "Name: Army, Faction: Orcs"},
        {1, "Name: Mage, order problems, Men: x, Faction: Elves"},
        {3, "Name: Trader, Men: 5, Faction: Dwarves"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(t.table->rowDescription(r.Row).toStdString(), r.Description.toStdString());
        EXPECT_EQ(t.table->cellAt(r.Row, 2)->text(QAccessible::Description), r.Description);
    }
    EXPECT_EQ(t.Cell(1, 0), "Mage, order problems");
    EXPECT_EQ(t.table->cellAt(1, 0)->text(QAccessible::Value), "Mage, order problems");
    EXPECT_EQ(t.Cell(1, 1), "x") << "the picture is in the name column only";
    t.grid.SetCells(0, 2, "");
    EXPECT_EQ(t.Cell(1, 0), "order problems") << "a picture that stands for the text";

    // For sale: no header row.
    t.grid.SetFixedRows(0);
    t.grid.SetRowCount(0);
    t.grid.AddRow().Texts = {"86", "vikings", "$56"};
    t.grid.RefreshRows();
    t.grid.OnPictureText = nullptr;
    ASSERT_EQ(t.table->rowCount(), 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(t.table->columnDescription(c), "") << c;
    EXPECT_TRUE(t.table->cellAt(0, 0)->tableCellInterface()->columnHeaderCells().isEmpty());
    EXPECT_EQ(t.table->rowDescription(0), "86, vikings, $56");
}
