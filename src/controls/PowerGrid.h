#pragma once

#include "controls/GridModel.h"
#include "controls/HeaderGesture.h"

#include <QAbstractScrollArea>
#include <functional>

class QKeyEvent;
class QMenu;
class QPainter;

namespace hq {

struct TGridRect;

enum class TGridDrawStateFlag : unsigned { Selected = 1u << 0, Focused = 1u << 1, Fixed = 1u << 2 };
template <> inline constexpr bool IsFlagEnum<TGridDrawStateFlag> = true;
using TGridDrawState = TFlags<TGridDrawStateFlag>;

// The read-only list control of every window: a custom-painted grid over TGridModel
// (columns, rows, filters, sorting, current cell; see there how to fill it). It adds
// the header with its sort arrow, the column menu on the header, column resizing and
// moving with the mouse, keyboard navigation and the cell drawing.
//
// Cell texts are single-byte (Latin-1) strings. Colours are TColor values; the system
// colours of GridColor.h follow the widget's palette.
//
// Drawing pictures in cells: OnDrawCell runs before the grid writes a cell's text, with
// the painter's brush set to the cell's background and its pen to the text colour. Draw
// into the cell and move txtRect's left edge past the picture:
//     grid->OnDrawCell = [grid](QPainter& p, int col, int row, QRect& txt, TGridDrawState) {
//         if (row < grid->FixedRows() || grid->Cols(col)->Index() != 0) return;
//         if (const auto* rep = grid->Rows(row)->DataAs<TRepEntry>()) {
//             p.drawPixmap(txt.left() + 1, txt.top() + 1, StatusIcon(*rep));
//             txt.setLeft(txt.left() + 18);
//         }
//     };
// col and row are view coordinates; Cols(col)->Index() is the data column and
// Rows(row)->Data the row's object. A picture that tells something the cell's text does
// not gets words for screen readers from OnPictureText.
class TPowerGrid : public QAbstractScrollArea, public TGridModel {
    Q_OBJECT

public:
    using TDrawCellEvent = std::function<void(QPainter& canvas, int col, int row, QRect& txtRect,
                                              TGridDrawState state)>;

    explicit TPowerGrid(QWidget* parent = nullptr);
    ~TPowerGrid() override;

    TColor Color() const { return color_; } // background of the data cells
    void SetColor(TColor color);
    int DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(int height);
    TColor LinesColor() const { return linesColor_; }
    void SetLinesColor(TColor color);
    // The selection stays highlighted while the grid has no focus.
    bool StickySelect() const { return stickySelect_; }
    void SetStickySelect(bool sticky);
    // The grid's own context menu, opened on a right click outside the header, or by the
    // Menu key or Shift+F10 at the current cell; not owned.
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    // The keys that open the context menu: the Menu key and Shift+F10.
    static bool IsMenuKey(const QKeyEvent& event);
    // The show/hide menu of the header, filled afresh each time it opens; owned.
    QMenu* ColumnMenu() const { return columnMenu_; }

    // The first data row on screen below the header.
    int TopRow() const;
    void SetTopRow(int row);
    // Scrolls so that the current cell is on screen.
    void ShowCurrent();

    // Where a cell is on the viewport; empty when it is not on screen.
    QRect CellRect(int col, int row) const;
    // The cell under a viewport position; false outside every cell.
    bool MouseToCell(const QPoint& pos, int& col, int& row) const;
    QColor ToQColor(TColor color) const;

    TDrawCellEvent OnDrawCell;
    // What a screen reader hears of a picture that OnDrawCell puts into a data cell (view
    // coordinates), after the cell's text; empty for none.
    std::function<QString(int col, int row)> OnPictureText;
    std::function<void(int col, int row)> OnDblClick; // on a data row

    QSize sizeHint() const override;

protected:
    void GridChanged() override;
    void CurrentRowMoved() override { ShowCurrent(); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int HeaderHeight() const { return FixedRows() == 1 ? rowHeight_ : 0; }
    int PageRows() const;         // data rows from the top row on that fit wholly below the header
    int RowHeight(int row) const; // of a view row, the blank row included
    // Data rows that fit wholly below the header when the last one is at the bottom.
    int LastPageRows() const;
    int ContentX(int viewportX) const;
    bool InHeader(const QPoint& pos) const;
    int SizingColumn(const QPoint& pos) const; // the view column whose right border is near
    void UpdateScrollBars();
    void RefreshColumnMenu();
    void MoveCurrent(int col, int row, bool extend);

    // Tells a screen reader that the current cell moved (at once) and that rows or columns
    // changed (once the events of the moment are through, and the current cell after that).
    // Cells keep their objects until rows or columns change, as item views keep theirs.
    void TellAccessibility();
    void TellTable();
    void TellCurrent();

    void DrawHeaderCell(QPainter& p, int col, const TGridRect& cell);
    void DrawDataCell(QPainter& p, int col, int row, const TGridRect& cell);

    THeaderGesture gesture_{*this};
    TColor color_ = clWindow;
    TColor linesColor_ = clActiveBorder;
    int rowHeight_ = 17;
    bool stickySelect_ = false;
    QMenu* popupMenu_ = nullptr;
    QMenu* columnMenu_ = nullptr;
    int sizingCol_ = -1;     // view column being resized
    int sizingOffset_ = 0;   // mouse x minus the column's right edge when it began
    bool selecting_ = false; // the left button went down on a data row
    bool dragCursor_ = false;
    int toldCol_ = -1; // the current cell a screen reader was last told of
    int toldRow_ = -1;
    int toldShape_ = -1; // the ShapeRevision a screen reader was last told of
    bool tablePending_ = false;
};

} // namespace hq
