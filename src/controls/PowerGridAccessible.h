#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPair>

namespace hq {

class TPowerGrid;

// What a screen reader learns of a grid: a table of the rows on screen (filtered and
// sorted as shown) and the visible columns in view order, with the header captions as
// column descriptions (none without a header) and the current row as the selection. A
// row's description reads it with its column names; a cell's name is its text and the
// words for its picture (TPowerGrid::OnPictureText).
//
// Table rows and columns count from 0 without the header: table row r is view row
// r + FixedRows. The header cells are children too, as column headers, before the cells.
class TPowerGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TPowerGridAccessible(TPowerGrid* grid);
    ~TPowerGridAccessible() override;

    // Registers the factory that gives every TPowerGrid this interface; once is enough.
    static void Install();

    TPowerGrid* Grid() const;

    // QAccessibleInterface.
    void* interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTableInterface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The header cell of a view column (row -1), or a data cell; null outside.
    QAccessibleInterface* CellInterface(int row, int column) const;
    // The child index of a cell as child() counts.
    int ChildIndex(int row, int column) const;
    // What a data cell reads: its text, then the words for its picture.
    QString CellText(int row, int column) const;

private:
    void DropCells() const;
    mutable QHash<QPair<int, int>, QAccessible::Id> cells_;
};

} // namespace hq
