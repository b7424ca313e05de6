#pragma once

#include "map/CylinderGeometry.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QMouseEvent;
class QPainter;

namespace hq {

class TCylinderMap;

struct TCylinderMapDrawState {
    bool Selected = false; // the hex (or its wrapped copy) is the selected one
};

// Draws one hex or one hex's overlay on the buffer. hx is wrapped into 0..ColCount-1,
// (cx, cy) is the hex centre on the buffer (for a wrapped copy: the copy's place).
using TDrawHexEvent = std::function<void(TCylinderMap& sender, int hx, int hy, QPainter& canvas,
                                         int cx, int cy, TCylinderMapDrawState state)>;
using TDrawExtraEvent = TDrawHexEvent;
using TSelectHexEvent = std::function<void(TCylinderMap& sender, int hx, int hy)>;
// (x, y) as asked of MoveMap, before wrapping and clamping.
using TMoveMapEvent = std::function<void(TCylinderMap& sender, int x, int y)>;
// Gets a painter on the buffer, before the buffer is shown.
using TBeforePaintEvent = std::function<void(TCylinderMap& sender, QPainter& canvas)>;
// Gets a painter on the window, after the buffer was copied there (for frames and marks that
// must not stay in the buffer).
using TAfterPaintEvent = std::function<void(TCylinderMap& sender, QPainter& window)>;
// Runs before the map's own handling of the press or move.
using TMapMouseEvent = std::function<void(TCylinderMap& sender, QMouseEvent& event)>;
// Ctrl+wheel: steps > 0 ask for larger hexes, < 0 for smaller ones.
using TZoomEvent = std::function<void(TCylinderMap& sender, int steps)>;
// A text for a hex (wrapped column): the tooltip, or what a screen reader says of it.
using THexTextEvent = std::function<QString(TCylinderMap& sender, int hx, int hy)>;

// A map of flat-topped hexes that wraps east-west, drawn through its owner's callbacks.
//
// The control knows nothing of the game: it keeps the geometry (Geometry()), an off-screen
// buffer, the selected hex and the scroll position, and asks OnDrawHex for each hex's picture
// and OnDrawExtra for each hex's overlay. Overlays are drawn after all hexes, so they may
// reach CellWidth / CellHeight into neighbouring hexes.
//
// The picture is kept in the buffer: scrolling moves it and draws only the hexes that come
// into view (plus the overlays near them), so the owner calls Redraw (or RedrawHex) when its
// data change. Property setters that change the picture mark the buffer for a full redraw
// at the next paint.
//
// Callbacks may change the painter's pen, brush and font, but must leave clipping,
// transformation and composition mode as they found them. Draw cached pixmaps; a darkened
// variant for fog is best made once. Outlines (grid, selection) are written straight into
// the buffer's pixels, opaque, after OnDrawHex.
//
// Mouse: left click selects, double click centres the selection
// (TCylinderMapOption::DblClickCenter), right drag scrolls (TCylinderMapOption::RightBtnDrag) or
// right press centres (TCylinderMapOption::RightBtnCenter). A map narrower than the window is shown
// in one piece; scrolling east-west turns it, column by column.
//
// Keys move the selection to a neighbour as a click on it would, scrolling it into view:
// Up and Down go north and south, Left and Right west and east along the hex's row band
// (TCylinderGeometry::SideStep), and the keypad's keys go where they sit: 8 N, 9 NE,
// 3 SE, 2 S, 1 SW, 7 NW, 4 and 6 as Left and Right. The selection wraps east-west and
// stops at the top and bottom row. Ctrl+arrows (or Shift+arrows) scroll by 10 pixels;
// Home and keypad 5 centre the selection.
class TCylinderMap : public QWidget {
    Q_OBJECT

public:
    explicit TCylinderMap(QWidget* parent = nullptr);
    ~TCylinderMap() override;

    TDrawHexEvent OnDrawHex;
    TDrawExtraEvent OnDrawExtra;
    TSelectHexEvent OnSelectHex;
    TMoveMapEvent OnMoveMap;
    TBeforePaintEvent OnBeforePaint;
    TAfterPaintEvent OnAfterPaint;
    TMapMouseEvent OnMouseDown;
    TMapMouseEvent OnMouseMove;
    TZoomEvent OnZoom;
    // The tooltip of the hex under the mouse; none when it answers an empty text.
    THexTextEvent OnHexHint;
    // A hex as a screen reader reads it: the selected one is the map's accessible
    // description, and the name of the child that has the focus once a key moved it.
    THexTextEvent OnDescribeHex;

    // Sizes, conversions (HexToClient, ClientToHex, WrapCol, ...) and the scroll state
    // (ViewRect, VisibleHexes, OffsetX, ...).
    const TCylinderGeometry& Geometry() const { return geo_; }

    // Properties (defaults: 12 x 12 hexes, HexSize 48, Margin 15, DefaultMapOptions).
    int ColCount() const { return geo_.ColCount(); }
    void SetColCount(int n);
    int RowCount() const { return geo_.RowCount(); }
    void SetRowCount(int n);
    bool FirstOdd() const { return geo_.FirstOdd(); }
    void SetFirstOdd(bool odd);
    int HexSize() const { return geo_.HexSize(); }
    void SetHexSize(int size);
    int CellWidth() const { return geo_.CellWidth(); }
    void SetCellWidth(int w);
    int CellHeight() const { return geo_.CellHeight(); }
    void SetCellHeight(int h);
    int Margin() const { return geo_.Margin(); }
    void SetMargin(int m);
    TCylinderMapOptions Options() const { return geo_.Options(); }
    void SetOptions(TCylinderMapOptions options);
    QColor Color() const { return color_; } // background
    void SetColor(const QColor& c);
    QColor GridColor() const { return gridColor_; }
    void SetGridColor(const QColor& c);
    QColor SelectColor() const { return selectColor_; }
    void SetSelectColor(const QColor& c);

    TMapPoint Selected() const { return geo_.Selected(); }
    void SetSelected(int hx, int hy) { SelectHex(geo_.WrapCol(hx), hy); }
    // Selects (hx, hy), or the nearest hex of the grid that exists, then fires OnSelectHex.
    void SelectHex(int hx, int hy);

    // Scrolls so that map pixel (x, y) is at the window's top-left, then fires OnMoveMap.
    void MoveMap(int x, int y);
    // Leaves the turn of a map that fits its width as it is.
    void CenterOn(int hx, int hy);
    // Turns the cylinder so that column hx comes first: right of the seam while the whole
    // width fits, at the window's left edge otherwise.
    void TurnTo(int hx);

    // Draws the whole buffer again and repaints.
    void Redraw();
    // Draws one hex (every copy of it on screen) and the overlays around it, and repaints.
    void RedrawHex(int hx, int hy);
    // The next paint draws the whole buffer again.
    void MarkDirty();

    // Sets HexSize keeping the map pixel at the window's centre where it is, so that what
    // the player looked at stays in the middle.
    void ZoomTo(int hexSize);

    // Buffer pixels per window pixel: the screen's pixel ratio rounded up (0: follow the
    // screen), so that pictures and outlines are drawn sharp on fine screens.
    int PixelScale() const { return scale_; }
    void SetPixelScale(int scale);
    // The buffer as drawn, at PixelScale pixels per map pixel.
    const QImage& Buffer() const { return buffer_; }
    // What the map says of a hex (wrapped column) to screen readers, through OnDescribeHex.
    QString HexText(int hx, int hy);

    // Draws the chosen edges (in THexDir order) of the hex centred at (cx, cy) with the
    // painter's current pen.
    void DrawHexEdges(QPainter& canvas, int cx, int cy, const std::array<bool, 6>& edges) const;

    const QCursor& MapCursor() const { return mapCursor_; }
    // The cursor shown when not dragging.
    void SetMapCursor(const QCursor& cursor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PictureChanged();
    // Brings the buffer after the view moved by shift (as MoveMap(x, y) asked) and tells it.
    void Scrolled(TMapPoint shift, int x, int y);
    // Brings geometry and buffer to the widget's size (the widget may be resized while hidden).
    void SyncSize();
    void DrawBuffer();
    void ShiftBuffer(TMapPoint shift);
    void DrawHex(QPainter& p, int hx, int hy);
    void DrawExtra(QPainter& p, int hx, int hy);
    void DrawOutline(int cx, int cy, QRgb colour);
    // Draws one copy (unwrapped hx) of a hex and the overlays around it.
    void RedrawHexAt(QPainter& p, int hx, int hy);
    void RedrawAllCopies(QPainter& p, int hx, int hy);
    void StopDrag();
    int WantedScale() const;
    void SelectionChanged();
    // Ctrl+ or Shift+arrows scroll; plain keys move the selection. False: not a key of these.
    bool ScrollKey(int key);
    // Scrolls by pixels; a map in one piece turns once they add up to half a column.
    void ScrollBy(int dx, int dy);
    bool StepKey(int key, bool keypad);
    // Selects the neighbour that way, as a click on it would, and scrolls it into view.
    bool Step(THexDir dir);

    TCylinderGeometry geo_;
    QImage buffer_;
    QColor color_, gridColor_, selectColor_;
    // The outline's pixels relative to the centre, and the same as offsets into the buffer.
    std::vector<TMapPoint> outline_;
    std::vector<qsizetype> outlineOffsets_;
    QCursor handCursor_;
    QCursor mapCursor_;
    QPoint dragFrom_;
    bool dragging_ = false;
    bool dirty_ = true;
    int scale_ = 1;      // of the buffer now
    int fixedScale_ = 0; // asked for by SetPixelScale; 0 follows the screen
    int turnRest_ = 0;   // scrolling too small to turn a map in one piece by a column yet
};

} // namespace hq
