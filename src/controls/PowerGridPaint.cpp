// The grid's painting: header cells with frame, sort arrow and shortened caption; data
// cells with background, lines, the program's own drawing and the clipped text.
#include "controls/GridDraw.h"
#include "controls/PowerGrid.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace hq {

namespace {

// The grid's rectangles leave out Right and Bottom, so they convert by width and height.
QRect ToQRect(const TGridRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// QRect::right() is left + width - 1, so the excluded edges are rebuilt from the size. A QRect at
// left 10 and 5 wide has right() 14, while the grid's Right is 15.
TGridRect FromQRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Lines as the grid's measures mean them: each segment leaves out its end point, so a
// polyline closes onto its start without painting a pixel twice.
void Polyline(QPainter& p, const std::vector<TGridPoint>& points) {
    QPolygon pixels;
    // Written as i + 1 < size, because size() - 1 would wrap round on an empty list. No point or a
    // single one gives no segment and paints nothing.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        int x = points[i].X;
        int y = points[i].Y;
        const int x1 = points[i + 1].X;
        const int y1 = points[i + 1].Y;
        const int dx = std::abs(x1 - x);
        const int dy = -std::abs(y1 - y);
        const int sx = x < x1 ? 1 : -1;
        const int sy = y < y1 ? 1 : -1;
        // Bresenham's steps: err tells whether x, y or both move next, and the loop stops on
        // reaching the end point without adding it. From (0,0) to (3,1), dx is 3, dy -1 and err 2:
        // the pixels are (0,0), (1,0) and (2,1), and (3,1) is left to the next segment.
        int err = dx + dy;
        while (x != x1 || y != y1) {
            pixels << QPoint(x, y);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
    p.drawPoints(pixels);
}

void Polyline(QPainter& p, const QColor& color, std::vector<TGridPoint> points) {
    p.setPen(color);
    Polyline(p, points);
}

// The y given is the top of the text. drawText wants the baseline, hence the ascent. The clip is
// intersected with the one already set, and restore() takes it off again for the next cell.
void WriteText(QPainter& p, const TGridRect& clip, int x, int y, const std::string& text) {
    p.save();
    p.setClipRect(ToQRect(clip), Qt::IntersectClip);
    p.drawText(x, y + p.fontMetrics().ascent(), QString::fromLatin1(text));
    p.restore();
}

} // namespace

// A plain colour keeps red in its lowest byte, so 0x0000FF is pure red. System colours come from
// the palette's Active group whatever state the window is in, and one without a case here gets the
// text colour.
QColor TPowerGrid::ToQColor(TColor color) const {
    if (!IsSystemColor(color))
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    const QPalette& pal = palette();
    switch (color) {
    case clWindow:
        return pal.color(QPalette::Active, QPalette::Base);
    case clActiveBorder:
        return pal.color(QPalette::Active, QPalette::Midlight);
    case clHighlight:
        return pal.color(QPalette::Active, QPalette::Highlight);
    case clHighlightText:
        return pal.color(QPalette::Active, QPalette::HighlightedText);
    case clBtnFace:
        return pal.color(QPalette::Active, QPalette::Button);
    case clBtnShadow:
        return pal.color(QPalette::Active, QPalette::Mid);
    case clBtnText:
        return pal.color(QPalette::Active, QPalette::ButtonText);
    case clBtnHighlight:
        return pal.color(QPalette::Active, QPalette::Light);
    case cl3DDkShadow:
        return pal.color(QPalette::Active, QPalette::Dark);
    default:
        return pal.color(QPalette::Active, QPalette::Text);
    }
}

// Data rows start below the header, then the background fills what they leave free at the right
// and below. The header is drawn last, so it covers what a program's drawing in a data cell may
// have put there.
void TPowerGrid::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.setFont(font());
    const QRect area = event->rect();
    const int width = viewport()->width();
    const int scroll = horizontalScrollBar()->value();
    const int contentRight = TotalWidth() - scroll;

    auto drawRow = [&](int row, int top) {
        for (int c = 0; c < VisibleColCount(); ++c) {
            const int left = ColumnLeft(c) - scroll;
            const TGridRect cell{left, top, left + Cols(c)->Width(), top + RowHeight(row)};
            // Cell.Right is excluded but area.right() is included, hence <= on one side and > on
            // the other. With area.left() at 100, a cell whose Right is 100 ends on pixel 99 and
            // is skipped.
            if (cell.Right <= area.left() || cell.Left > area.right() || cell.Width() <= 0)
                continue;
            if (row < FixedRows())
                DrawHeaderCell(p, c, cell);
            else
                DrawDataCell(p, c, row, cell);
        }
    };

    int top = HeaderHeight();
    for (int row = TopRow(); row < DisplayRowCount() && top <= area.bottom(); ++row) {
        // A row above the area is not drawn, yet its height still counts. After the loop, top is
        // the lower edge of the last row passed, and both background fills depend on that.
        if (top + RowHeight(row) > area.top()) drawRow(row, top);
        top += RowHeight(row);
    }
    const QColor background = ToQColor(color_);
    if (contentRight < width)
        p.fillRect(contentRight, HeaderHeight(), width - contentRight, top - HeaderHeight(),
                   background);
    p.fillRect(0, top, width, viewport()->height() - top, background);
    if (FixedRows() == 1) {
        drawRow(0, 0);
        if (contentRight < width)
            p.fillRect(contentRight, 0, width - contentRight, HeaderHeight(), background);
    }
}

void TPowerGrid::DrawHeaderCell(QPainter& p, int col, const TGridRect& cell) {
    const int l = cell.Left;
    const int t = cell.Top;
    const int r = cell.Right;
    const int b = cell.Bottom;
    const QColor face = ToQColor(clBtnFace);
    // The order settles the shared corners. In a cell from (0,0) to (50,20), the dark line takes x
    // 49 and y 19, and the shadow x 48 and y 18. The shadow leaves out its end point (0,18), and
    // the highlight, drawn after it, takes that pixel and also (48,0).
    Polyline(p, ToQColor(cl3DDkShadow), {{r - 1, t}, {r - 1, b - 1}, {l - 1, b - 1}});
    p.fillRect(ToQRect({l, t, r - 1, b - 1}), face);
    Polyline(p, ToQColor(clBtnShadow), {{r - 2, t}, {r - 2, b - 2}, {l, b - 2}});
    Polyline(p, ToQColor(clBtnHighlight), {{r - 2, t}, {l, t}, {l, b - 1}});

    TGridRect txt = HeaderTextRect(cell);
    TSortArrow arrow;
    if (Sorted() && col == SortBy() && PlaceSortArrow(txt, SortOrder(), arrow)) {
        Polyline(p, ToQColor(clGray), arrow.Grey);
        Polyline(p, ToQColor(clWhite), arrow.White);
    }
    if (OnDrawCell) {
        p.setBrush(face);
        p.setPen(ToQColor(clBtnText));
        // The rectangle is read back after the call, so a handler can move the caption by changing
        // it, or suppress it by leaving no width. save() and restore() keep the handler's pen,
        // font and clip from the drawing that follows.
        QRect q = ToQRect(txt);
        p.save();
        OnDrawCell(p, col, 0, q, TGridDrawStateFlag::Fixed);
        p.restore();
        txt = FromQRect(q);
    }
    if (txt.Left < txt.Right) {
        const QFontMetrics fm(font());
        // The caption starts 2 pixels in and 1 stays free at the right, so a width of 50 leaves
        // 47. It is measured with the same font and Latin-1 conversion that paint it.
        const std::string caption =
            ShortenCaption(Cells(col, 0), txt.Width() - 3, [&fm](const std::string& s) {
                return fm.horizontalAdvance(QString::fromLatin1(s));
            });
        p.setPen(ToQColor(clBtnText));
        WriteText(p, txt, txt.Left + 2, txt.Top + 1, caption);
    }
    TGridRect bar;
    // Painted after frame and caption so that the drop mark lies on top of them.
    if (gesture_.Dragging() &&
        DropBar(col, VisibleColCount(), gesture_.DropCol(), gesture_.DropRight(), cell, bar))
        p.fillRect(ToQRect(bar), Qt::black);
}

void TPowerGrid::DrawDataCell(QPainter& p, int col, int row, const TGridRect& cell) {
    const bool inView = row < ViewRowCount();
    const bool selected = CellSelected(col, row);
    // Without focus a selected cell is filled as an ordinary one, unless stickySelect_ is on. The
    // program's handler below is given the Selected flag in either case.
    const bool highlighted = selected && (hasFocus() || stickySelect_) &&
                             !HasOption(TPowerGridOption::NoSelect) && inView;
    const QColor fill = ToQColor(highlighted ? clHighlight : color_);
    p.fillRect(ToQRect(cell), fill);
    // Rows from ViewRowCount() on have a background only. Returning here keeps them from the
    // lookups of row colour and cell text below.
    if (!inView) return;
    if (HasOption(TPowerGridOption::Lines))
        Polyline(p, ToQColor(linesColor_),
                 {{cell.Right - 1, cell.Top},
                  {cell.Right - 1, cell.Bottom - 1},
                  {cell.Left - 1, cell.Bottom - 1}});
    TGridRect txt = DataTextRect(cell);
    const QColor text = highlighted ? ToQColor(clHighlightText) : ToQColor(Rows(row)->Color);
    p.setBrush(fill);
    p.setPen(text);
    if (OnDrawCell) {
        TGridDrawState state = selected ? TGridDrawStateFlag::Selected : TGridDrawState();
        if (hasFocus() && col == Col() && row == Row()) state |= TGridDrawStateFlag::Focused;
        QRect q = ToQRect(txt);
        p.save();
        OnDrawCell(p, col, row, q, state);
        p.restore();
        // As in the header, the handler's rectangle decides where the text goes. The text itself
        // is cut at its edge, not shortened.
        txt = FromQRect(q);
    }
    if (txt.Left < txt.Right) {
        p.setPen(text);
        WriteText(p, txt, txt.Left + 2, txt.Top + 2, Cells(col, row));
    }
}

} // namespace hq
