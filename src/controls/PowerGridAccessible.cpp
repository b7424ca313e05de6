/*
 * Presents the grid to screen readers as a table of cells. GridFactory makes the table object,
 * CellInterface makes cell objects on demand and keeps their ids in cells_, and the cells fetch
 * text, place and state from the live grid. Rows here count from 0 at the first data row, with -1
 * for the header, so FixedRows() is added on the way to the grid and taken off on the way back.
 * When rows or columns change, modelChange drops the cached cells and later requests build new
 * ones.
 */
#include "controls/PowerGridAccessible.h"

#include "controls/AccessibleLeaf.h"
#include "controls/PowerGrid.h"

#include <QPointer>

namespace hq {

namespace {

bool HasHeader(const TPowerGrid& grid) {
    return grid.FixedRows() == 1;
}

// One cell, or a header cell (row -1). It reads the grid whenever asked, so it stays
// right while the grid sorts and filters; it is invalid once its place is gone.
class TGridCellAccessible : public TAccessibleLeaf, public QAccessibleTableCellInterface {
public:
    TGridCellAccessible(TPowerGrid* grid, int row, int column)
        : TAccessibleLeaf(grid), grid_(grid), row_(row), column_(column) {}

    // The limit is ViewRowCount(), so the blank row that an empty grid shows has no valid cell.
    bool isValid() const override {
        if (!grid_ || column_ < 0 || column_ >= grid_->VisibleColCount()) return false;
        if (row_ < 0) return row_ == -1 && HasHeader(*grid_);
        return row_ < grid_->ViewRowCount() - grid_->FixedRows();
    }

    // The row with its column names is the description, for a reader that reads a row
    // out cell by cell without saying which is which.
    QString text(QAccessible::Text t) const override {
        if (!isValid() || !Table()) return {};
        switch (t) {
        case QAccessible::Name:
            return row_ < 0 ? QString::fromLatin1(grid_->Cells(column_, 0))
                            : Table()->CellText(row_, column_);
        case QAccessible::Value:
            return row_ < 0 ? QString() : Table()->CellText(row_, column_);
        case QAccessible::Description:
            return row_ < 0 ? QString() : Table()->rowDescription(row_);
        default:
            return {};
        }
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // CellRect cuts the cell to the viewport, so a reader gets the visible part, and nothing
        // for a cell scrolled away.
        const QRect r = grid_->CellRect(column_, row_ < 0 ? 0 : row_ + grid_->FixedRows());
        if (r.isEmpty()) return {};
        return QRect(grid_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        // A header cell is neither selectable nor focusable, so it stops here with readOnly set.
        if (row_ < 0) return s;
        const int viewRow = row_ + grid_->FixedRows();
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        // The current cell counts as focused while the grid itself has the keyboard focus;
        // otherwise it can be selected at most.
        s.focused = grid_->hasFocus() && viewRow == grid_->Row() && column_ == grid_->Col();
        s.invisible = grid_->CellRect(column_, viewRow).isEmpty();
        s.offscreen = s.invisible;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && row_ >= 0 && grid_->CellSelected(column_, row_ + grid_->FixedRows());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        auto* table = Table();
        if (!table || row_ < 0 || !HasHeader(*grid_)) return {};
        return {table->CellInterface(-1, column_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // The grid pointer clears itself when the grid is destroyed, so it is tested before the parent
    // is asked for. The cast holds because GridFactory makes this type for a grid.
    TPowerGridAccessible* Table() const {
        return grid_ ? static_cast<TPowerGridAccessible*>(parent()) : nullptr;
    }

    QPointer<TPowerGrid> grid_;
    int row_;
    int column_;
};

// Qt also offers the names of base classes, so a class derived from the grid is matched here as
// well. Returning null leaves the object to other factories.
QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("hq::TPowerGrid") && object && object->isWidgetType())
        if (auto* grid = qobject_cast<TPowerGrid*>(object)) return new TPowerGridAccessible(grid);
    return nullptr;
}

} // namespace

TPowerGridAccessible::TPowerGridAccessible(TPowerGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

TPowerGridAccessible::~TPowerGridAccessible() {
    // The cells are registered with QAccessible, which owns them; they would stay behind unless
    // deleted through their ids.
    DropCells();
}

void TPowerGridAccessible::Install() {
    // A static local is initialised once, so the factory is installed a single time however many
    // grids call this.
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)installed;
}

TPowerGrid* TPowerGridAccessible::Grid() const {
    return static_cast<TPowerGrid*>(widget());
}

void* TPowerGridAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int TPowerGridAccessible::columnCount() const {
    return Grid()->VisibleColCount();
}

// Data rows alone: the header is left out here but is part of childCount().
int TPowerGridAccessible::rowCount() const {
    return Grid()->ViewRowCount() - Grid()->FixedRows();
}

int TPowerGridAccessible::childCount() const {
    return (rowCount() + (HasHeader(*Grid()) ? 1 : 0)) * columnCount();
}

// Children are numbered row by row, header first. With a header and 3 columns, row 2, column 1
// gives (2 + 1) * 3 + 1 = 10, and header cell 1 gives 1. child() reverses this: 10 / 3 - 1 = 2 and
// 10 % 3 = 1. The two must change together, as events carry these numbers.
int TPowerGridAccessible::ChildIndex(int row, int column) const {
    const int first = HasHeader(*Grid()) ? 1 : 0;
    return (row + first) * columnCount() + column;
}

QAccessibleInterface* TPowerGridAccessible::child(int index) const {
    const int cols = columnCount();
    if (index < 0 || cols == 0 || index >= childCount()) return nullptr;
    const int first = HasHeader(*Grid()) ? 1 : 0;
    return CellInterface(index / cols - first, index % cols);
}

int TPowerGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // A cell of another grid would have a row and column as well, so the parent is compared first.
    if (!child || child->parent() != this) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? ChildIndex(cell->rowIndex(), cell->columnIndex()) : -1;
}

QAccessibleInterface* TPowerGridAccessible::childAt(int x, int y) const {
    TPowerGrid* g = Grid();
    const QPoint pos = g->viewport()->mapFromGlobal(QPoint(x, y));
    int col = 0, row = 0;
    // Positions outside the viewport, such as on a scroll bar, belong to no cell. The blank row
    // does pass MouseToCell, but CellInterface turns it down because its row is not below
    // rowCount().
    if (!g->viewport()->rect().contains(pos) || !g->MouseToCell(pos, col, row)) return nullptr;
    return CellInterface(row < g->FixedRows() ? -1 : row - g->FixedRows(), col);
}

QString TPowerGridAccessible::text(QAccessible::Text t) const {
    QString s = QAccessibleWidget::text(t);
    // A description set on the widget has priority; without one the reader hears the size, for
    // instance "10 rows, 3 columns".
    if (t == QAccessible::Description && s.isEmpty())
        s = QString("%1 rows, %2 columns").arg(rowCount()).arg(columnCount());
    return s;
}

// Gives the same object for the same place until DropCells runs, so a reader can recognise a cell
// it already holds. An unknown key yields id 0 and an id may have outlived its object; in both
// cases a new cell is made and its id replaces the old entry. Registering hands the cell over to
// QAccessible, so callers must not delete it.
QAccessibleInterface* TPowerGridAccessible::CellInterface(int row, int column) const {
    if (column < 0 || column >= columnCount() || row < -1 || row >= rowCount() ||
        (row == -1 && !HasHeader(*Grid())))
        return nullptr;
    const QPair<int, int> key(row, column);
    if (const QAccessible::Id id = cells_.value(key))
        if (QAccessibleInterface* found = QAccessible::accessibleInterface(id)) return found;
    auto* cell = new TGridCellAccessible(Grid(), row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* TPowerGridAccessible::cellAt(int row, int column) const {
    // The header is not a row of the table interface; it is reached through child() or a cell's
    // columnHeaderCells().
    return row < 0 ? nullptr : CellInterface(row, column);
}

QString TPowerGridAccessible::columnDescription(int column) const {
    if (column < 0 || column >= columnCount() || !HasHeader(*Grid())) return {};
    return QString::fromLatin1(Grid()->Cells(column, 0));
}

// Does not check the range itself: the callers do, through isValid() or rowDescription's own test.
// Cell text "4" with the picture text "late" gives "4, late"; an empty cell gives just "late".
QString TPowerGridAccessible::CellText(int row, int column) const {
    TPowerGrid* g = Grid();
    const int viewRow = row + g->FixedRows();
    QString text = QString::fromLatin1(g->Cells(column, viewRow));
    const QString picture = g->OnPictureText ? g->OnPictureText(column, viewRow) : QString();
    if (!picture.isEmpty()) text += text.isEmpty() ? picture : ", " + picture;
    return text;
}

QString TPowerGridAccessible::rowDescription(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    QStringList parts;
    for (int c = 0; c < columnCount(); ++c) {
        const QString text = CellText(row, c);
        const QString name = columnDescription(c);
        // Empty cells are left out, and a column without a name gives its bare text: "Name: Oak,
        // Size: 4".
        if (!text.isEmpty()) parts << (name.isEmpty() ? text : name + ": " + text);
    }
    return parts.join(", ");
}

QList<int> TPowerGridAccessible::selectedRows() const {
    const TPowerGrid* g = Grid();
    QList<int> rows;
    if (g->ViewRowCount() <= g->FixedRows()) return rows; // only the blank row is on screen
    // A row counts as selected when its cell in the current column is, which serves both whole-row
    // and single-cell selection.
    for (int r = 0; r < rowCount(); ++r)
        if (g->CellSelected(g->Col(), r + g->FixedRows())) rows << r;
    return rows;
}

int TPowerGridAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

bool TPowerGridAccessible::isRowSelected(int row) const {
    return selectedRows().contains(row);
}

// Looks through the columns of the selected rows, so cell selection yields the chosen cells and
// not the entire rows. It creates an object for each such cell that has none yet.
QList<QAccessibleInterface*> TPowerGridAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const TPowerGrid* g = Grid();
    for (int r : selectedRows())
        for (int c = 0; c < columnCount(); ++c)
            if (g->CellSelected(c, r + g->FixedRows())) cells << CellInterface(r, c);
    return cells;
}

int TPowerGridAccessible::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

bool TPowerGridAccessible::selectRow(int row) {
    if (row < 0 || row >= rowCount()) return false;
    TPowerGrid* g = Grid();
    // Keeps the current column, since a reader names just the row, and passes on SelectCell's own
    // answer.
    return g->SelectCell(g->Col(), row + g->FixedRows());
}

// The kind and range of the change are not looked at: the whole cache goes.
void TPowerGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    // Cells read the grid live; only those whose place is gone need to go.
    DropCells();
}

// Pointers handed out by CellInterface are dead after this. An id may already have lost its
// object, hence the lookup before the delete. The method can be const because it touches nothing
// but the cache.
void TPowerGridAccessible::DropCells() const {
    for (QAccessible::Id id : std::as_const(cells_))
        if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

} // namespace hq
