#include "controls/PowerGridAccessible.h"

#include "PowerGridWindow.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

using namespace hq;

namespace {

std::vector<QAccessible::Event> Events;
std::vector<int> EventChildren;

void Record(QAccessibleEvent& event) {
    Events.push_back(event.type());
    EventChildren.push_back(event.child());
}

// Listens to what the grid tells a screen reader while it lives.
struct TListen {
    TListen() {
        Events.clear();
        EventChildren.clear();
        TPowerGridAccessible::EventSink = Record;
    }
    ~TListen() { TPowerGridAccessible::EventSink = nullptr; }
};

// The shown unit list with its accessible table.
struct TTable : hq::test::TGridWindow {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleTableInterface* table = a ? a->tableInterface() : nullptr;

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
        for (int i = 0; i < 50; ++i)
            t.grid.SetAllCells(0, t.grid.RowCount(), "more");
        t.grid.RefreshRows();
        QApplication::processEvents();
    }
    EXPECT_EQ(std::count(Events.begin(), Events.end(), QAccessible::TableModelChanged), 1);
    EXPECT_EQ(t.table->rowCount(), 54);
}
