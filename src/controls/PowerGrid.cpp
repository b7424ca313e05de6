/*
 * Turns mouse, keyboard and scrolling into calls on the grid model and keeps scroll bars, viewport
 * and screen reader in step with it. Positions pass through two conversions: ContentX adds the
 * horizontal scroll, which counts pixels, and TopRow reads the vertical scroll, which counts rows.
 * Mouse selection and the moving keys meet in MoveCurrent, which clamps, selects and scrolls.
 * GridChanged is where a change of the model arrives: scroll ranges first, then the repaint, then
 * the news for the reader, which is held back while a table reset is pending.
 */
#include "controls/PowerGrid.h"

#include "controls/MenuAccessible.h"
#include "controls/PowerGridAccessible.h"
#include "controls/ReaderEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace hq {

namespace {
constexpr int SizingGrip = 3; // pixels either side of a header border that grab it
// Keeps a dragged column from reaching zero or negative width; it limits dragging with the mouse,
// not widths set elsewhere.
constexpr int MinColWidth = 2;
} // namespace

TPowerGrid::TPowerGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    TPowerGridAccessible::Install();
    columnMenu_ = new QMenu(this);
    setFocusPolicy(Qt::StrongFocus);
    // The grid opens its menus itself, on the release of the right button.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Moves without a button must arrive too, as they switch the cursor over a column border.
    viewport()->setMouseTracking(true);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // area it is asked for.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);
    UpdateScrollBars();
}

TPowerGrid::~TPowerGrid() {
    // The override cursor belongs to the whole application and would outlive a grid destroyed in
    // the middle of a drag.
    if (dragCursor_) QApplication::restoreOverrideCursor();
}

void TPowerGrid::SetColor(TColor color) {
    color_ = color;
    viewport()->update();
}

void TPowerGrid::SetDefaultRowHeight(int height) {
    // PageRows divides by this height, and MouseToCell steps down by row heights until it passes
    // the mouse, so it must stay above 0.
    rowHeight_ = std::max(height, 1);
    GridChanged();
}

void TPowerGrid::SetLinesColor(TColor color) {
    linesColor_ = color;
    viewport()->update();
}

void TPowerGrid::SetStickySelect(bool sticky) {
    stickySelect_ = sticky;
    viewport()->update();
}

// Scroll value 0 is the first data row: with a header, value 4 means view row 5.
int TPowerGrid::TopRow() const {
    return FixedRows() + verticalScrollBar()->value();
}

void TPowerGrid::SetTopRow(int row) {
    verticalScrollBar()->setValue(row - FixedRows());
}

// A data row's own height counts when it is above 0. The header, and a row without an object, take
// the default height.
int TPowerGrid::RowHeight(int row) const {
    const TPowerGridRow* r = row >= FixedRows() ? Rows(row) : nullptr;
    return r && r->Height > 0 ? r->Height : rowHeight_;
}

// With 100 pixels below the header and rows of 17, five rows use 85 and a sixth would need 102, so
// the result is 5. With just two rows left, 34 are used and the other 66 count as 3 more, again 5.
// The result is at least 1, so paging moves even in a tiny window.
int TPowerGrid::PageRows() const {
    const int room = viewport()->height() - HeaderHeight();
    int n = 0;
    int used = 0;
    for (int row = TopRow(); row < DisplayRowCount(); ++row, ++n) {
        if (used + RowHeight(row) > room) return std::max(n, 1);
        used += RowHeight(row);
    }
    // Below the last row the room counts in default rows.
    return std::max(n + (room - used) / rowHeight_, 1);
}

// Counts upwards from the last row, since rows may differ in height and the page at the end can
// hold another number than the page at the top.
int TPowerGrid::LastPageRows() const {
    const int room = viewport()->height() - HeaderHeight();
    int n = 0;
    int used = 0;
    for (int row = DisplayRowCount() - 1; row >= FixedRows(); --row, ++n) {
        if (used + RowHeight(row) > room) break;
        used += RowHeight(row);
    }
    return std::max(n, 1);
}

void TPowerGrid::ShowCurrent() {
    if (Row() < TopRow())
        SetTopRow(Row());
    else if (Row() >= TopRow() + PageRows())
        SetTopRow(Row() - PageRows() + 1);
    if (HasOption(TPowerGridOption::RowSelect))
        return; // a whole-row selection keeps the horizontal scroll where the user left it
    QScrollBar* h = horizontalScrollBar();
    const int left = ColumnLeft(Col());
    const int right = ColumnLeft(Col() + 1);
    // The left edge has priority. For a column from 300 to 900 in a viewport 500 wide, min(300,
    // 400) scrolls to 300 and the column's start stays in view.
    if (left < h->value())
        h->setValue(left);
    else if (right > h->value() + viewport()->width())
        h->setValue(std::min(left, right - viewport()->width()));
}

// The header row does not scroll vertically, so its y stays 0; data rows above the top row give an
// empty rectangle. A cell partly on screen is cut to the visible part, and one wholly outside
// comes out empty through the intersection.
QRect TPowerGrid::CellRect(int col, int row) const {
    if (col < 0 || col >= VisibleColCount() || row < 0 || row >= DisplayRowCount()) return {};
    int y = 0;
    if (row >= FixedRows()) {
        if (row < TopRow()) return {};
        y = HeaderHeight();
        for (int r = TopRow(); r < row && y < viewport()->height(); ++r)
            y += RowHeight(r);
    }
    const int x = ColumnLeft(col) - horizontalScrollBar()->value();
    return QRect(x, y, Cols(col)->Width(), RowHeight(row)).intersected(viewport()->rect());
}

// With a header of 17 and rows of 17, y = 40 passes the first row's end at 34 but not the second's
// at 51, so the result is TopRow() + 1. The row may run past the end below the last one; the
// return value tells. col is written even when the result is false.
bool TPowerGrid::MouseToCell(const QPoint& pos, int& col, int& row) const {
    col = ColumnAt(ContentX(pos.x()));
    if (pos.y() < 0) return false;
    if (pos.y() < HeaderHeight())
        row = 0;
    else {
        row = TopRow();
        for (int y = HeaderHeight() + RowHeight(row); y <= pos.y(); y += RowHeight(row))
            ++row;
    }
    return col >= 0 && row < DisplayRowCount();
}

int TPowerGrid::ContentX(int viewportX) const {
    return viewportX + horizontalScrollBar()->value();
}

bool TPowerGrid::InHeader(const QPoint& pos) const {
    return FixedRows() == 1 && pos.y() >= 0 && pos.y() < HeaderHeight();
}

int TPowerGrid::SizingColumn(const QPoint& pos) const {
    if (!InHeader(pos) || !HasOption(TPowerGridOption::ColSizing)) return -1;
    const int x = ContentX(pos.x());
    int found = -1;
    // A border at 100 is caught from 97 to 103. Borders that lie closer together than that
    // overlap.
    for (int v = 0; v < VisibleColCount(); ++v)
        if (std::abs(x - ColumnLeft(v + 1)) <= SizingGrip)
            found = v; // the last one, so that a column shrunk to nothing can grow again
    return found;
}

QSize TPowerGrid::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {std::min(TotalWidth(), 640) + frame, rowHeight_ * 10 + frame};
}

void TPowerGrid::GridChanged() {
    UpdateScrollBars();
    viewport()->update();
    TellAccessibility();
}

void TPowerGrid::TellAccessibility() {
    if (!TReaderEvents::Listening()) {
        // Marking the shape as told means that a reader which starts later gets no reset for
        // changes made before it listened.
        toldShape_ = ShapeRevision(); // no reader holds cells of it
        return;
    }
    if (ShapeRevision() != toldShape_ && !tablePending_) {
        // A refill writes many cells; one reset when it is done is enough. The current cell
        // is told after it, so that the reader asks for a cell that lives.
        tablePending_ = true;
        // The grid is the timer's context object, so the call is dropped if the grid is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            tablePending_ = false;
            TellTable();
            TellCurrent();
        });
    }
    if (!tablePending_) TellCurrent();
}

void TPowerGrid::TellTable() {
    // The revision is compared again because it may have been marked as told between the
    // scheduling and this call.
    if (ShapeRevision() == toldShape_) return;
    toldShape_ = ShapeRevision();
    toldRow_ = -1; // the old cells are gone: the reader needs the current one anew
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    if (!QAccessible::isActive()) // else the reader's side tells the table itself
        QAccessible::queryAccessibleInterface(this)->tableInterface()->modelChange(&reset);
    TReaderEvents::Tell(reset);
}

void TPowerGrid::TellCurrent() {
    if (Col() == toldCol_ && Row() == toldRow_) return;
    // Noted before the blank-row test, so an empty grid is not examined again until the cell
    // changes or toldRow_ is reset.
    toldCol_ = Col();
    toldRow_ = Row();
    if (ViewRowCount() <= FixedRows()) return; // only the blank row: nothing to read
    // The cast relies on the factory that the constructor installs, which makes this type for a
    // grid. Child numbers include the header cells, so ChildIndex has to work them out.
    auto* table = static_cast<TPowerGridAccessible*>(QAccessible::queryAccessibleInterface(this));
    const int child = table->ChildIndex(Row() - FixedRows(), Col());
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(child);
    TReaderEvents::Tell(selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(child);
        TReaderEvents::Tell(focus);
    }
}

void TPowerGrid::UpdateScrollBars() {
    QScrollBar* v = verticalScrollBar();
    v->setPageStep(PageRows());
    // The range ends where the last row touches the bottom: 20 data rows with 5 on the last page
    // give 0 to 15, and at 15 the view rows 16 to 20 show below a header.
    v->setRange(0, std::max(DisplayRowCount() - FixedRows() - LastPageRows(), 0));
    QScrollBar* h = horizontalScrollBar();
    h->setSingleStep(16);
    h->setPageStep(std::max(viewport()->width(), 1));
    h->setRange(0, std::max(TotalWidth() - viewport()->width(), 0));
}

void TPowerGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TPowerGrid::scrollContentsBy(int, int) {
    // The vertical scroll counts rows and the header stays in place, so the pixels cannot simply
    // be shifted by the given distances.
    viewport()->update();
}

void TPowerGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    toldRow_ = -1; // the reader hears the current cell again
    TellAccessibility();
}

void TPowerGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Callers may pass a place outside the grid, such as the row above the first after Key_Up; the
// clamp turns it into the nearest cell.
void TPowerGrid::MoveCurrent(int col, int row, bool extend) {
    col = std::clamp(col, 0, VisibleColCount() - 1);
    row = std::clamp(row, FixedRows(), DisplayRowCount() - 1);
    SelectCell(col, row, extend);
    ShowCurrent();
}

void TPowerGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton) return;
    sizingCol_ = SizingColumn(pos);
    // Remembers how far from the border the mouse took hold, so that the border does not jump.
    // Border at 100, press at 102: offset 2, and a move to 112 puts the border at 110.
    if (sizingCol_ >= 0) sizingOffset_ = ContentX(pos.x()) - ColumnLeft(sizingCol_ + 1);
    gesture_.Press(InHeader(pos));
    int col = 0;
    int row = 0;
    selecting_ = false;
    if (sizingCol_ < 0 && !InHeader(pos) && MouseToCell(pos, col, row) && row >= FixedRows()) {
        selecting_ = true;
        MoveCurrent(col, row, event->modifiers() & Qt::ShiftModifier);
    }
}

void TPowerGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        if (SizingColumn(pos) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
        return;
    }
    if (sizingCol_ >= 0) {
        const int left = ColumnLeft(sizingCol_);
        Cols(sizingCol_)->SetWidth(std::max(ContentX(pos.x()) - sizingOffset_ - left, MinColWidth));
    }
    if (gesture_.Move(ContentX(pos.x()), sizingCol_ >= 0)) viewport()->update();
    // Override cursors stack, so the flag makes sure that one set is matched by one restore.
    if (gesture_.Dragging() && !dragCursor_) {
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
        dragCursor_ = true;
    }
    int col = 0;
    int row = 0;
    // Acts when the mouse enters another cell, not on each pixel. With whole-row selection a
    // sideways move changes nothing and is skipped.
    if (selecting_ && MouseToCell(pos, col, row) && row >= FixedRows() &&
        (row != Row() || (col != Col() && !HasOption(TPowerGridOption::RowSelect))))
        MoveCurrent(col, row, HasOption(TPowerGridOption::RangeSelect));
}

void TPowerGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        const QPoint global = event->globalPosition().toPoint();
        // Without ColHiding a right click on the header falls through to the grid's own menu.
        if (InHeader(pos) && HasOption(TPowerGridOption::ColHiding)) {
            RefreshColumnMenu();
            PopupWithItemActive(columnMenu_, global);
        } else if (popupMenu_) {
            PopupWithItemActive(popupMenu_, global);
        }
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    sizingCol_ = -1;
    selecting_ = false;
    gesture_.Release(ContentX(pos.x()), InHeader(pos));
    if (dragCursor_) {
        QApplication::restoreOverrideCursor();
        dragCursor_ = false;
    }
    viewport()->update();
}

void TPowerGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, so the press handling has to run here as
    // well. The test against ViewRowCount() below leaves out the blank row of an empty grid.
    mousePressEvent(event);
    int col = 0;
    int row = 0;
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && OnDblClick && !InHeader(pos) &&
        MouseToCell(pos, col, row) && row >= FixedRows() && row < ViewRowCount())
        OnDblClick(col, row);
}

bool TPowerGrid::IsMenuKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Menu ||
           (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
}

void TPowerGrid::keyPressEvent(QKeyEvent* event) {
    if (popupMenu_ && IsMenuKey(*event)) {
        // With the current cell scrolled out of view the menu opens at the left edge just below
        // the header.
        const QRect cell = CellRect(Col(), Row());
        PopupWithItemActive(popupMenu_,
                            viewport()->mapToGlobal(cell.isEmpty() ? QPoint(0, HeaderHeight())
                                                                   : cell.bottomLeft()));
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool rowSelect = HasOption(TPowerGridOption::RowSelect);
    const int first = FixedRows();
    const int last = DisplayRowCount() - 1;
    int col = Col();
    int row = Row();
    switch (event->key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_PageUp:
        row -= PageRows();
        break;
    case Qt::Key_PageDown:
        row += PageRows();
        break;
    case Qt::Key_Home:
        // Home and End go along the row in a cell selection, along the rows in a whole-row
        // selection, and in both directions with Ctrl.
        if (ctrl || rowSelect) row = first;
        if (ctrl || !rowSelect) col = 0;
        break;
    case Qt::Key_End:
        if (ctrl || rowSelect) row = last;
        if (ctrl || !rowSelect) col = VisibleColCount() - 1;
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (rowSelect && col != Col()) {
        // Sideways keys scroll a whole-row selection instead of moving an invisible cell.
        QScrollBar* h = horizontalScrollBar();
        // Four single steps of 16 make 64 pixels a key press. The column is then put back, and
        // Ctrl+Home, which changes the row too, still goes on to MoveCurrent.
        h->setValue(h->value() + (col < Col() ? -h->singleStep() : h->singleStep()) * 4);
        col = Col();
        if (row == Row()) return;
    }
    MoveCurrent(col, row, extend);
}

// Lists hidden columns too, by data index, as they could not be brought back otherwise. The
// visibility captured for the toggle is that of the moment of filling, so the menu must be
// refilled before each opening.
void TPowerGrid::RefreshColumnMenu() {
    columnMenu_->clear();
    for (int i = 0; i < ColCount(); ++i) {
        const bool visible = AllCols(i)->Visible();
        QAction* item = columnMenu_->addAction(QString::fromLatin1(AllCells(i, 0)));
        item->setCheckable(true);
        item->setChecked(visible);
        item->setData(i);
        connect(item, &QAction::triggered, this,
                [this, i, visible] { SetColumnVisible(i, !visible); });
    }
}

} // namespace hq
