/*
 * Shows a hex map that wraps east-west by keeping its picture in an off-screen buffer and copying
 * that to the window on paint. Keys, mouse and wheel end in a selection or a scroll: the geometry
 * object works out the new state, then the buffer is moved or patched and the owner's callbacks
 * are told. The flag dirty_ ties these paths together: while it is set, patches are skipped,
 * because the next paint draws the whole buffer. SyncSize has to run before geometry or buffer are
 * relied on, since it fits both to the widget's size and the pixel scale.
 */
#include "map/CylinderMap.h"

#include "controls/ReaderEvents.h"
#include "map/HandCursor.h"
#include "map/MapAccessible.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace hq {

namespace {

// Hexes whose drawing waits until the rest is drawn. A column shows at most twice
// (VisibleHexes spans ColCount + 1 columns), so the selected hex needs few places.
struct TDeferred {
    std::array<TMapPoint, 4> Hexes;
    int Count = 0;
    void Add(int hx, int hy) {
        // A hex beyond the fourth is dropped silently, so the array size must cover the copies
        // that can be in view.
        if (Count < static_cast<int>(Hexes.size())) Hexes[Count++] = {hx, hy};
    }
};

// What a key does: a step in a direction, a step west or east along the row band, or
// centring the selection.
struct TKeyMove {
    // None is the default, so an empty TKeyMove means that the key is not one of the map's.
    enum class TKind { None, Step, West, East, Centre } Kind = TKind::None;
    THexDir Dir = THexDir::N;
    constexpr TKeyMove() = default;
    // Left implicit, so that a table row can name a bare direction where a TKeyMove is expected.
    constexpr TKeyMove(THexDir dir) : Kind(TKind::Step), Dir(dir) {}
    constexpr TKeyMove(TKind kind) : Kind(kind) {}
};
constexpr TKeyMove kmWest{TKeyMove::TKind::West};
constexpr TKeyMove kmEast{TKeyMove::TKind::East};
constexpr TKeyMove kmCentre{TKeyMove::TKind::Centre};

// What a key does to the selection. The keypad's keys step by where they sit (8 north,
// 9 north-east), Num Lock on or off, so they come first.
TKeyMove KeyMove(int key, bool keypad) {
    static const struct {
        int Key;
        bool Keypad;
        TKeyMove Move;
    } keys[] = {
        {Qt::Key_8, true, THexDir::N},
        {Qt::Key_9, true, THexDir::NE},
        {Qt::Key_PageUp, true, THexDir::NE},
        {Qt::Key_3, true, THexDir::SE},
        {Qt::Key_PageDown, true, THexDir::SE},
        {Qt::Key_2, true, THexDir::S},
        {Qt::Key_1, true, THexDir::SW},
        {Qt::Key_End, true, THexDir::SW},
        {Qt::Key_7, true, THexDir::NW},
        {Qt::Key_Home, true, THexDir::NW},
        {Qt::Key_4, true, kmWest},
        {Qt::Key_6, true, kmEast},
        {Qt::Key_5, true, kmCentre},
        {Qt::Key_Clear, true, kmCentre},
        {Qt::Key_Up, false, THexDir::N},
        {Qt::Key_Down, false, THexDir::S},
        {Qt::Key_Left, false, kmWest},
        {Qt::Key_Right, false, kmEast},
        {Qt::Key_Home, false, kmCentre},
    };
    // A keypad row needs the keypad flag, while a plain row matches with or without it. Keypad
    // Home therefore meets its NW row first, the plain Home key skips that row and centres, and a
    // keypad Up, which has no row of its own, falls through to the plain one and goes north.
    for (const auto& k : keys)
        if (k.Key == key && (keypad || !k.Keypad)) return k.Move;
    return {};
}

} // namespace

TCylinderMap::TCylinderMap(QWidget* parent)
    : QWidget(parent), color_(palette().color(QPalette::Window)),
      gridColor_(palette().color(QPalette::Dark)), selectColor_(255, 0, 0),
      handCursor_(MakeHandCursor()) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is held, and OnMouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent); // the whole window comes from the buffer
    // Remembered so that StopDrag can put it back after the hand cursor.
    mapCursor_ = cursor();
    resize(150, 300);
    InstallMapAccessibility();
    setAccessibleName("Map");
}

TCylinderMap::~TCylinderMap() = default;

void TCylinderMap::SetColCount(int n) {
    // The geometry's answer decides whether a redraw is due, so a setter that it answers with
    // false costs nothing.
    if (geo_.SetColCount(n)) PictureChanged();
}

void TCylinderMap::SetRowCount(int n) {
    if (geo_.SetRowCount(n)) PictureChanged();
}

void TCylinderMap::SetFirstOdd(bool odd) {
    if (geo_.SetFirstOdd(odd)) PictureChanged(); // other hexes exist now: the old picture is no use
}

void TCylinderMap::SetHexSize(int size) {
    if (geo_.SetHexSize(size)) PictureChanged();
}

void TCylinderMap::SetCellWidth(int w) {
    // Does not touch dirty_; if the buffer's size changes with it, SyncSize notices at its next
    // call and asks for the full redraw.
    geo_.SetCellWidth(w);
}

void TCylinderMap::SetCellHeight(int h) {
    geo_.SetCellHeight(h);
}

void TCylinderMap::SetMargin(int m) {
    if (geo_.SetMargin(m)) PictureChanged();
}

void TCylinderMap::SetOptions(TCylinderMapOptions options) {
    if (geo_.SetOptions(options)) PictureChanged();
}

void TCylinderMap::SetColor(const QColor& c) {
    color_ = c;
    PictureChanged();
}

void TCylinderMap::SetGridColor(const QColor& c) {
    gridColor_ = c;
    PictureChanged();
}

void TCylinderMap::SetSelectColor(const QColor& c) {
    selectColor_ = c;
    PictureChanged();
}

void TCylinderMap::SetMapCursor(const QCursor& cursor) {
    mapCursor_ = cursor;
    setCursor(cursor);
}

// Moves the selection by repainting two hexes instead of the whole buffer. It fires OnSelectHex
// even when the hex was selected already.
void TCylinderMap::SelectHex(int hx, int hy) {
    SyncSize();
    const TMapPoint old = geo_.Selected();
    const TMapPoint hex = geo_.NormalizeSelection(hx, hy);
    // Has to come before the redraws: DrawHex asks the geometry which hex is selected, so the old
    // one now loses its outline and the new one gains it.
    geo_.SetSelected(hex);
    if (!dirty_) {
        // The painter ends with this block, before OnSelectHex runs. An image takes one active
        // painter at a time, and the handler may call Redraw, which opens another.
        QPainter p(&buffer_);
        RedrawAllCopies(p, old.X, old.Y);
        // Drawn second, so that the selection outline lies on top where the two hexes share an
        // edge.
        RedrawAllCopies(p, hex.X, hex.Y);
    }
    update();
    if (OnSelectHex) OnSelectHex(*this, hex.X, hex.Y);
    // Comes after the owner's handler, so a description asked for now can reflect what the handler
    // changed.
    SelectionChanged();
}

// The focus moves to the new hex's own object, so that a reader speaks it as it speaks a
// newly focused control; a description change alone goes unheard by some.
void TCylinderMap::SelectionChanged() {
    if (!TReaderEvents::Listening()) return;
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        // Names the first child; the default of -1 would mean the map widget itself.
        focus.setChild(0);
        TReaderEvents::Tell(focus);
    }
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    TReaderEvents::Tell(description);
}

QString TCylinderMap::HexText(int hx, int hy) {
    return OnDescribeHex ? OnDescribeHex(*this, hx, hy) : QString();
}

void TCylinderMap::MoveMap(int x, int y) {
    SyncSize();
    // The geometry returns the shift the picture really made, which can differ from what was
    // asked. The buffer follows that shift, while x and y go on to OnMoveMap unchanged.
    Scrolled(geo_.MoveMap(x, y), x, y);
}

void TCylinderMap::Scrolled(TMapPoint shift, int x, int y) {
    // A turn of a map in one piece uncovers the gaps between the hexes at its edges: no
    // picture to reuse there.
    if (shift.X != 0 && geo_.FitsWidth()) dirty_ = true;
    if (!dirty_ && (shift.X != 0 || shift.Y != 0)) {
        // The old picture moves first, with no painter open on the buffer; then the hexes that the
        // geometry reports as needing it are drawn over the result.
        ShiftBuffer(shift);
        QPainter p(&buffer_);
        TDeferred selected;
        geo_.ForEachHex(geo_.VisibleHexes(), [&](int hx, int hy) {
            if (!geo_.HexNeedsDrawing(hx, hy)) return;
            if (geo_.IsSelected(hx, hy))
                selected.Add(hx, hy);
            else
                DrawHex(p, hx, hy);
        });
        // Goes through RedrawHexAt, not DrawHex, because drawing this late may cover overlays of
        // neighbours that were merely moved; those are drawn again with it.
        for (int i = 0; i < selected.Count; ++i)
            RedrawHexAt(p, selected.Hexes[i].X, selected.Hexes[i].Y);
        if (OnDrawExtra)
            geo_.ForEachHex(geo_.ExtraHexes(), [&](int hx, int hy) {
                if (geo_.ExtraNeedsDrawing(hx, hy)) DrawExtra(p, hx, hy);
            });
    }
    update();
    // Fires even when the shift was zero, for instance when scrolling against the top edge.
    if (OnMoveMap) OnMoveMap(*this, x, y);
}

void TCylinderMap::ScrollBy(int dx, int dy) {
    SyncSize();
    const TMapRect& v = geo_.ViewRect();
    // Adds the scrolling left over from earlier calls, so small steps on a map in one piece are
    // not lost. If a step of 10 turns nothing and leaves a rest of 10, the next step of 10 asks
    // for Left + 20.
    const int x = v.Left + dx + turnRest_;
    MoveMap(x, v.Top + dy);
    turnRest_ = geo_.TurnRest(x);
}

void TCylinderMap::TurnTo(int hx) {
    SyncSize();
    // An explicit turn drops the leftover, or the next small scroll could turn the map a column
    // too early.
    turnRest_ = 0;
    const TMapPoint origin = geo_.TurnOrigin(hx);
    Scrolled(geo_.TurnTo(hx), origin.X, origin.Y);
}

void TCylinderMap::CenterOn(int hx, int hy) {
    SyncSize();
    const TMapPoint origin = geo_.CenterOrigin(hx, hy);
    MoveMap(origin.X, origin.Y);
}

void TCylinderMap::Redraw() {
    SyncSize();
    // Draws at once instead of waiting for a paint, so Buffer() is current when this returns.
    DrawBuffer();
    update();
}

void TCylinderMap::RedrawHex(int hx, int hy) {
    SyncSize();
    // With a full redraw pending, patching one hex would be wasted work.
    if (!dirty_) {
        QPainter p(&buffer_);
        RedrawAllCopies(p, hx, hy);
    }
    update();
}

void TCylinderMap::MarkDirty() {
    PictureChanged();
}

void TCylinderMap::ZoomTo(int hexSize) {
    SyncSize();
    // Sizes below 2 are refused and leave the map as it was.
    if (hexSize == HexSize() || hexSize < 2) return;
    const TMapRect& v = geo_.ViewRect();
    // The centre as a fraction of the map's width and in rows, which both sizes share.
    const double across =
        static_cast<double>(v.Left + geo_.Width() / 2 - geo_.OffsetX()) / geo_.MapWidth();
    const double rows =
        static_cast<double>(v.Top + geo_.Height() / 2 - geo_.OffsetY() - geo_.Margin()) /
        geo_.HalfHeight();
    // Both cell sizes are scaled before SetHexSize, since CellWidth and HexSize still have to give
    // the old values here. A cell 60 wide at size 48 becomes 60 * 72 / 48 = 90 at size 72.
    const int cellWidth = CellWidth() * hexSize / HexSize();
    const int cellHeight = CellHeight() * hexSize / HexSize();
    geo_.SetHexSize(hexSize);
    // Rounding down must not leave a cell narrower than its hex.
    geo_.SetCellWidth(std::max(cellWidth, hexSize));
    geo_.SetCellHeight(cellHeight);
    SyncSize();
    const int x = geo_.FitsWidth()
                      ? geo_.ViewRect().Left // keeps the turn
                      : static_cast<int>(std::lround(across * geo_.MapWidth())) - geo_.Width() / 2;
    // Inverts the formula for rows with the new half height. With top 85, window height 300, no
    // offset, margin 15 and half height 20, rows is (85 + 150 - 15) / 20 = 11; at half height 30
    // the new top is 330 + 15 - 150 = 195, which has row 11 in the middle again.
    const int y =
        static_cast<int>(std::lround(rows * geo_.HalfHeight())) + geo_.Margin() - geo_.Height() / 2;
    // Set before MoveMap, so that Scrolled does not shift a picture drawn at the old size.
    dirty_ = true;
    MoveMap(x, y);
}

void TCylinderMap::SetPixelScale(int scale) {
    // A negative scale counts as 0 and follows the screen.
    fixedScale_ = std::max(0, scale);
    SyncSize();
    update();
}

int TCylinderMap::WantedScale() const {
    if (fixedScale_ > 0) return fixedScale_;
    // The 0.01 absorbs rounding noise in the ratio: 1.5 gives 2, but 2.005 also gives 2 and not 3.
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatioF() - 0.01)));
}

void TCylinderMap::DrawHexEdges(QPainter& canvas, int cx, int cy,
                                const std::array<bool, 6>& edges) const {
    for (int d = 0; d < 6; ++d)
        if (edges[d]) {
            // The index doubles as the direction, so the array must be in THexDir order.
            const auto [a, b] = geo_.HexEdge(cx, cy, static_cast<THexDir>(d));
            canvas.drawLine(a.X, a.Y, b.X, b.Y);
        }
}

void TCylinderMap::paintEvent(QPaintEvent*) {
    SyncSize();
    // Runs ahead of the dirty_ test, so a picture that the handler marks as changed is drawn in
    // this same paint. Its painter is closed before DrawBuffer opens one.
    if (OnBeforePaint) {
        QPainter canvas(&buffer_);
        OnBeforePaint(*this, canvas);
    }
    if (dirty_) DrawBuffer();
    QPainter p(this);
    const int ox = geo_.OffsetX(), oy = geo_.OffsetY();
    const QRect target(ox, oy, width() - 2 * ox, height() - 2 * oy);
    const TMapPoint from = geo_.ClientToBuffer({ox, oy});
    // A screen of a fractional ratio gets the next whole one, scaled down smoothly.
    if (scale_ != devicePixelRatioF()) p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source rectangle is in the buffer's own pixels, hence the factor: a target 260 wide at
    // scale 2 reads 520 buffer pixels.
    p.drawImage(QRectF(target), buffer_,
                QRectF(from.X * scale_, from.Y * scale_, target.width() * scale_,
                       target.height() * scale_));
    // A map smaller than the window leaves bands around it.
    if (ox > 0) {
        p.fillRect(0, 0, ox, height(), color_);
        // QRect::right() is the last column inside, so the band starts one further. For width 300
        // and ox 20 the map covers 20 to 279 and the band is 300 - 279 - 1 = 20 wide.
        p.fillRect(target.right() + 1, 0, width() - target.right() - 1, height(), color_);
    }
    if (oy > 0) {
        p.fillRect(0, 0, width(), oy, color_);
        p.fillRect(0, target.bottom() + 1, width(), height() - target.bottom() - 1, color_);
    }
    if (OnAfterPaint) OnAfterPaint(*this, p);
}

void TCylinderMap::resizeEvent(QResizeEvent*) {
    // Syncing here and not just at the next paint lets OnMoveMap report the view as soon as the
    // size changes.
    SyncSize();
}

void TCylinderMap::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is taken out so that Ctrl with a keypad arrow still compares equal to Ctrl
    // alone. Ctrl and Shift together match neither case, and the key goes on to QWidget.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const bool scroll = modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier;
    const bool taken = scroll                        ? ScrollKey(event->key())
                       : modifiers == Qt::NoModifier ? StepKey(event->key(), keypad)
                                                     : false;
    if (!taken) QWidget::keyPressEvent(event);
}

bool TCylinderMap::ScrollKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        ScrollBy(-10, 0);
        return true;
    case Qt::Key_Up:
        ScrollBy(0, -10);
        return true;
    case Qt::Key_Right:
        ScrollBy(10, 0);
        return true;
    case Qt::Key_Down:
        ScrollBy(0, 10);
        return true;
    default:
        return false;
    }
}

bool TCylinderMap::StepKey(int key, bool keypad) {
    using TKind = TKeyMove::TKind;
    const TKeyMove move = KeyMove(key, keypad);
    const TMapPoint s = geo_.Selected();
    switch (move.Kind) {
    case TKind::None:
        return false;
    case TKind::Centre:
        CenterOn(s.X, s.Y);
        return true;
    case TKind::West:
    case TKind::East:
        // Flat-topped hexes have no neighbour due west or east, so the geometry picks the
        // direction from the selected hex.
        return Step(geo_.SideStep(s, move.Kind == TKind::East));
    case TKind::Step:
        return Step(move.Dir);
    }
    return false;
}

bool TCylinderMap::Step(THexDir dir) {
    TMapPoint next;
    // Answers true although nothing moved, so the key counts as used and does not travel on to the
    // parent.
    if (!geo_.Neighbour(geo_.Selected(), dir, next)) return true; // the edge: nothing further
    SyncSize();
    const TMapPoint origin = geo_.OriginShowing(next.X, next.Y);
    const TMapRect& v = geo_.ViewRect();
    // Scrolls before selecting, so that SelectHex draws the new hex where it ends up. The test
    // avoids an OnMoveMap call when the hex is in view already.
    if (origin.X != v.Left || origin.Y != v.Top) MoveMap(origin.X, origin.Y);
    SelectHex(next.X, next.Y);
    return true;
}

void TCylinderMap::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(*this, *event);
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        TMapPoint hex;
        // A click that hits no hex leaves the selection alone.
        if (geo_.HexAt(pos.x(), pos.y(), hex)) SelectHex(hex.X, hex.Y);
    } else if (event->button() == Qt::RightButton) {
        if (Options() & TCylinderMapOption::RightBtnDrag) {
            dragFrom_ = pos;
            dragging_ = true;
            setCursor(handCursor_);
        }
        // Independent of the drag option: with both set, one press centres the map and a drag can
        // go on from there.
        if (Options() & TCylinderMapOption::RightBtnCenter) {
            const TMapPoint hex = geo_.ClientToHex(pos.x(), pos.y());
            CenterOn(hex.X, hex.Y);
        }
    }
}

// Qt delivers a double click in place of the second press, so that press selects nothing.
void TCylinderMap::mouseDoubleClickEvent(QMouseEvent* event) {
    // Other buttons are treated as a plain press, so a quick second right press still starts a
    // drag or centres.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    if (OnMouseDown) OnMouseDown(*this, *event);
    setFocus(Qt::MouseFocusReason);
    if (Options() & TCylinderMapOption::DblClickCenter)
        CenterOn(geo_.Selected().X, geo_.Selected().Y);
}

void TCylinderMap::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(*this, *event);
    const QPoint pos = event->position().toPoint();
    if (dragging_ && (event->buttons() & Qt::RightButton) &&
        (Options() & TCylinderMapOption::RightBtnDrag)) {
        // The map follows the hand: moving the mouse from x 100 to 90 scrolls the view 10 to the
        // right.
        ScrollBy(dragFrom_.x() - pos.x(), dragFrom_.y() - pos.y());
        dragFrom_ = pos;
    } else {
        // Also ends a drag whose release did not reach the widget, as the buttons reported with
        // the move show.
        StopDrag();
    }
}

void TCylinderMap::mouseReleaseEvent(QMouseEvent*) {
    StopDrag();
}

void TCylinderMap::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = angle.y() != 0 ? angle.y() : angle.x();
        // The size of the turn is dropped; one wheel event asks for one step, whatever its angle.
        if (OnZoom && steps != 0) OnZoom(*this, steps > 0 ? 1 : -1);
        event->accept();
        return;
    }
    // One notch (120) scrolls about one hex; touch pads give pixels.
    QPoint delta = event->pixelDelta().isNull() ? angle * HexSize() / 120 : event->pixelDelta();
    // Shift turns a vertical wheel sideways, unless the device already reports a sideways
    // movement.
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0) delta = {delta.y(), 0};
    // Movement too small to make a pixel is left to the parent.
    if (delta.isNull()) {
        event->ignore();
        return;
    }
    // One notch up at HexSize 48 gives a delta of 120 * 48 / 120 = 48, and the minus sign moves
    // the view up by that much.
    ScrollBy(-delta.x(), -delta.y());
    event->accept();
}

bool TCylinderMap::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        TMapPoint hex;
        // The handler is tested first, then HexAt fills hex, and only on success is hex read.
        const QString text = OnHexHint && geo_.HexAt(help->pos().x(), help->pos().y(), hex)
                                 ? OnHexHint(*this, hex.X, hex.Y)
                                 : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void TCylinderMap::PictureChanged() {
    // Merely sets the flag, so several setters in a row cost one redraw at the next paint.
    dirty_ = true;
    update();
}

// Keeps three things in step: the geometry's window size, the buffer's size and scale, and the
// outline tables built from them. It is cheap when nothing changed, so callers run it freely.
void TCylinderMap::SyncSize() {
    const bool resized = width() != geo_.Width() || height() != geo_.Height();
    if (resized) {
        geo_.SetWindowSize(width(), height());
        // The returned shift is ignored because the whole buffer is drawn again anyway.
        geo_.MoveMap(geo_.ViewRect().Left, geo_.ViewRect().Top); // clamps the top
        dirty_ = true;
    }
    const int scale = WantedScale();
    if (buffer_.width() != geo_.BufferWidth() * scale ||
        buffer_.height() != geo_.BufferHeight() * scale || scale != scale_) {
        scale_ = scale;
        buffer_ =
            QImage(geo_.BufferWidth() * scale, geo_.BufferHeight() * scale, QImage::Format_RGB32);
        // Lets painters on the buffer, the callbacks' included, work in map pixels while the image
        // holds scale times as many each way.
        buffer_.setDevicePixelRatio(scale);
        dirty_ = true;
        outline_ = geo_.OutlinePixels(scale); // the buffer's size follows HexSize
        outlineOffsets_.clear();
        // Counted in pixels of 4 bytes. With a stride of 400, the outline point (3, -2) becomes -2
        // * 400 + 3 = -797. The offsets are valid for this stride alone, so they are rebuilt with
        // the buffer.
        const qsizetype stride = buffer_.bytesPerLine() / 4;
        for (TMapPoint o : outline_)
            outlineOffsets_.push_back(o.Y * stride + o.X);
    }
    // Told last, when geometry and buffer agree. A handler that calls back into the map finds the
    // sizes equal, so this does not repeat.
    if (resized && OnMoveMap) OnMoveMap(*this, geo_.ViewRect().Left, geo_.ViewRect().Top);
}

void TCylinderMap::DrawBuffer() {
    // Cleared before drawing, so that a callback which marks the picture as changed leaves the
    // flag set for another round.
    dirty_ = false;
    buffer_.fill(color_);
    QPainter p(&buffer_);
    TDeferred selected;
    geo_.ForEachHex(geo_.VisibleHexes(), [&](int hx, int hy) {
        if (geo_.IsSelected(hx, hy))
            selected.Add(hx, hy);
        else
            DrawHex(p, hx, hy);
    });
    // The selected copies come after the other hexes, whose outlines would otherwise cut into the
    // selection's.
    for (int i = 0; i < selected.Count; ++i)
        DrawHex(p, selected.Hexes[i].X, selected.Hexes[i].Y);
    if (OnDrawExtra)
        geo_.ForEachHex(geo_.ExtraHexes(), [&](int hx, int hy) { DrawExtra(p, hx, hy); });
}

// Moves the picture within the buffer, right and down for positive values, and paints the
// uncovered strips in the background colour.
void TCylinderMap::ShiftBuffer(TMapPoint shift) {
    const int w = buffer_.width(), h = buffer_.height();
    const int dx = shift.X * scale_, dy = shift.Y * scale_;
    // Nothing of the old picture would remain in view, and the row arithmetic below needs an
    // overlap.
    if (std::abs(dx) >= w || std::abs(dy) >= h) {
        buffer_.fill(color_);
        return;
    }
    // Rows are moved in the order that never overwrites a row still to be moved.
    uchar* bits = buffer_.bits();
    const qsizetype bpl = buffer_.bytesPerLine();
    const size_t rowBytes = static_cast<size_t>(w - std::abs(dx)) * 4;
    // First column read and first column written. For a width of 400 and dx -30, columns 30 to 399
    // move to 0 to 369.
    const int from = dx > 0 ? 0 : -dx, to = dx > 0 ? dx : 0;
    auto moveRow = [&](int y) {
        // Source and target overlap within one row when dy is 0, which memmove allows and memcpy
        // does not.
        std::memmove(bits + y * bpl + to * 4, bits + (y - dy) * bpl + from * 4, rowBytes);
    };
    // Moving down starts at the bottom: with h 300 and dy 10, row 299 takes row 289 before 289 is
    // itself replaced.
    if (dy > 0)
        for (int y = h - 1; y >= dy; --y)
            moveRow(y);
    else
        for (int y = 0; y < h + dy; ++y)
            moveRow(y);
    // In the buffer's own pixels, whatever its pixel ratio.
    auto fill = [&](int x, int y, int fw, int fh) {
        const QRgb c = color_.rgb();
        for (int row = y; row < y + fh; ++row) {
            auto* line = reinterpret_cast<QRgb*>(bits + row * bpl);
            std::fill(line + x, line + x + fw, c);
        }
    };
    // The strips still hold old pixels, which would show wherever no hex is drawn over them.
    if (dx > 0)
        fill(0, 0, dx, h);
    else if (dx < 0)
        fill(w + dx, 0, -dx, h);
    if (dy > 0)
        fill(0, 0, w, dy);
    else if (dy < 0)
        fill(0, h + dy, w, -dy);
}

// Drawn pixel by pixel: a polyline through QPainter costs more than the terrain picture.
void TCylinderMap::DrawOutline(int cx, int cy, QRgb colour) {
    const int w = buffer_.width(), h = buffer_.height();
    const int half = geo_.Half() * scale_, halfHeight = geo_.HalfHeight() * scale_;
    cx *= scale_;
    cy *= scale_;
    auto* bits = reinterpret_cast<QRgb*>(buffer_.bits());
    // When the whole hex lies inside the buffer, the ready-made offsets need no check per pixel.
    // Near an edge they could leave the buffer or wrap into the next row, so the loop further down
    // tests x and y.
    if (cx - half >= 0 && cx + half < w && cy - halfHeight >= 0 && cy + halfHeight < h) {
        QRgb* centre = bits + static_cast<qsizetype>(cy) * (buffer_.bytesPerLine() / 4) + cx;
        for (qsizetype o : outlineOffsets_)
            centre[o] = colour;
        return;
    }
    const qsizetype stride = buffer_.bytesPerLine() / 4;
    for (TMapPoint o : outline_) {
        const int x = cx + o.X, y = cy + o.Y;
        if (x >= 0 && x < w && y >= 0 && y < h) bits[y * stride + x] = colour;
    }
}

void TCylinderMap::DrawHex(QPainter& p, int hx, int hy) {
    // The place comes from the unwrapped column and the owner gets the wrapped one: with 12
    // columns, hx 12 is drawn at the copy's place but reported as column 0.
    const TMapPoint c = geo_.HexToBuffer(hx, hy);
    const bool selected = geo_.IsSelected(hx, hy);
    const TCylinderMapOptions options = Options();
    if (!(options & TCylinderMapOption::Grid))
        DrawOutline(c.X, c.Y, color_.rgb()); // wipes an old selection outline
    if (OnDrawHex) OnDrawHex(*this, geo_.WrapCol(hx), hy, p, c.X, c.Y, {selected});
    // The selection outline takes the place of the grid line, since both use the same pixels.
    if ((options & TCylinderMapOption::ShowSelection) && selected)
        DrawOutline(c.X, c.Y, selectColor_.rgb());
    else if (options & TCylinderMapOption::Grid)
        DrawOutline(c.X, c.Y, gridColor_.rgb());
}

void TCylinderMap::DrawExtra(QPainter& p, int hx, int hy) {
    if (!OnDrawExtra) return;
    const TMapPoint c = geo_.HexToBuffer(hx, hy);
    OnDrawExtra(*this, geo_.WrapCol(hx), hy, p, c.X, c.Y, {geo_.IsSelected(hx, hy)});
}

void TCylinderMap::RedrawHexAt(QPainter& p, int hx, int hy) {
    // Copies outside the area where overlays can matter are skipped.
    if (!geo_.ExtraHexes().Contains(hx, hy)) return;
    DrawHex(p, hx, hy);
    if (!OnDrawExtra) return;
    const int cols = geo_.CellCols(), rows = geo_.CellRows();
    // Overlays may reach this far, so those of the hexes around are drawn again over the fresh
    // picture. Rows are clamped to the map, so hy 1 with 2 cell rows gives 0 to 3 on a tall map;
    // columns are not, as they wrap.
    const THexRange around{hx - cols, std::max(0, hy - rows), hx + cols,
                           std::min(geo_.RowCount() - 1, hy + rows)};
    geo_.ForEachHex(around, [&](int x, int y) { DrawExtra(p, x, y); });
}

void TCylinderMap::RedrawAllCopies(QPainter& p, int hx, int hy) {
    geo_.ForEachCopy(hx, geo_.ExtraHexes(), [&](int c) { RedrawHexAt(p, c, hy); });
}

void TCylinderMap::StopDrag() {
    // Plain mouse moves arrive here too, and the cursor should not be set again for them.
    if (!dragging_) return;
    dragging_ = false;
    setCursor(mapCursor_);
}

} // namespace hq
