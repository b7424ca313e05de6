#pragma once

#include "text/Flags.h"

#include <array>
#include <utility>
#include <vector>

namespace hq {

// A point in hex coordinates (X = column, Y = doubled row) or in pixels, by context.
struct TMapPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TMapPoint&, const TMapPoint&) = default;
};

// A rectangle of pixels; Right and Bottom lie one past the last pixel.
struct TMapRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TMapRect&, const TMapRect&) = default;
};

// Hex columns and rows, both ends included. Columns may run below 0 or past ColCount - 1:
// those are the wrapped copies of real columns, drawn at their own place.
struct THexRange {
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;
    friend bool operator==(const THexRange&, const THexRange&) = default;

    bool Contains(int hx, int hy) const {
        return hx >= Left && hx <= Right && hy >= Top && hy <= Bottom;
    }
    // At least `cols` columns and `rows` rows away from every side.
    bool ContainsDeep(int hx, int hy, int cols, int rows) const {
        return hx >= Left + cols && hx <= Right - cols && hy >= Top + rows && hy <= Bottom - rows;
    }
};

enum class TCylinderMapOption : unsigned {
    Grid = 1u << 0,           // outline every hex in GridColor
    ShowSelection = 1u << 1,  // outline the selected hex in SelectColor
    DblClickCenter = 1u << 2, // a double click centres the selected hex
    RightBtnCenter = 1u << 3, // a right-button press centres the hex under the mouse
    RightBtnDrag = 1u << 4,   // dragging with the right button scrolls
};
template <> inline constexpr bool IsFlagEnum<TCylinderMapOption> = true;
using TCylinderMapOptions = TFlags<TCylinderMapOption>;
inline constexpr TCylinderMapOptions DefaultMapOptions =
    TCylinderMapOption::Grid | TCylinderMapOption::ShowSelection |
    TCylinderMapOption::DblClickCenter | TCylinderMapOption::RightBtnDrag;

// Edge and neighbour directions, in the game's order.
enum class THexDir { N, NE, SE, S, SW, NW };

// The arithmetic of a map of flat-topped hexes that wraps east-west: hex coordinates to
// pixels and back, the visible ranges and the scroll state of a window onto the map.
//
// Three pixel frames: map pixels (the whole map, x in 0..MapWidth-1 repeating), client
// pixels (the window) and buffer pixels (the window plus a band of HexSize columns left
// and right and 2 * HalfHeight rows above and below, so that hexes cut by the window edge
// are drawn whole).
//
// Only hexes with (HX + HY) mod 2 == FirstOdd exist; ColCount is kept even so that a
// wrapped column keeps its parity.
class TCylinderGeometry {
public:
    TCylinderGeometry();

    // Properties. Setters return true when the value was taken (the picture changes).
    int ColCount() const { return colCount_; }
    bool SetColCount(int n); // <= 0 ignored; odd raised to the next even
    int RowCount() const { return rowCount_; }
    bool SetRowCount(int n); // <= 0 ignored
    bool FirstOdd() const { return firstOdd_; }
    // Keeps the selection on a hex that exists under the new parity; refuses the change
    // when no neighbouring hex can take the selection.
    bool SetFirstOdd(bool odd);
    int HexSize() const { return hexSize_; }
    bool SetHexSize(int size); // < 2 ignored; raises CellWidth and CellHeight to the hex
    int CellWidth() const { return cellWidth_; }
    bool SetCellWidth(int w); // below HexSize ignored
    int CellHeight() const { return cellHeight_; }
    bool SetCellHeight(int h); // below 2 * HalfHeight ignored
    int Margin() const { return margin_; }
    bool SetMargin(int m); // <= 0 ignored
    TCylinderMapOptions Options() const { return options_; }
    // TCylinderMapOption::RightBtnCenter removes TCylinderMapOption::DblClickCenter and
    // TCylinderMapOption::RightBtnDrag.
    bool SetOptions(TCylinderMapOptions options);

    // Derived sizes.
    int Quarter() const { return quarter_; }
    int Half() const { return half_; }
    int ColStep() const { return colStep_; }
    int HalfHeight() const { return halfHeight_; }
    int CellCols() const { return cellCols_; }
    int CellRows() const { return cellRows_; }
    int MapWidth() const { return colCount_ * colStep_; }
    // The whole grid drawn in one piece, from column 0's left vertex to the last column's
    // right vertex: hexes interlock, so it is wider than one turn of the cylinder.
    int PieceWidth() const { return MapWidth() + hexSize_ - colStep_ + 1; }
    // The window holds the whole width: the map is shown in one piece, centred, and turns
    // east-west by whole columns, so that the seam always runs between two columns.
    bool FitsWidth() const { return PieceWidth() <= width_; }
    // The column shown first, right of the seam, while the whole width fits; kept while it
    // does not, for when the window grows to hold it.
    int FirstCol() const { return turn_; }
    // The copy of column hx that the window shows: within the piece while the whole width
    // fits, else the one nearest the window's middle.
    int ShownCol(int hx) const;
    int MapHeight() const { return (rowCount_ + 1) * halfHeight_ + 2 * margin_; }

    // The window. SetWindowSize keeps the view's left and top; follow it with MoveMap.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWindowSize(int width, int height);
    int BufferWidth() const { return width_ + 2 * hexSize_ + 1; }
    int BufferHeight() const { return height_ + 4 * halfHeight_ + 1; }

    // Scroll state.
    const TMapRect& ViewRect() const { return view_; }
    int OffsetX() const { return offsetX_; }
    int OffsetY() const { return offsetY_; }
    const THexRange& VisibleHexes() const { return visible_; }
    const THexRange& ExtraHexes() const { return extra_; }
    const THexRange& OldVisibleHexes() const { return oldVisible_; }

    // Conversions; hx may be unwrapped (a copy's column gives the copy's place).
    TMapPoint HexToMap(int hx, int hy) const;
    TMapPoint HexToClient(int hx, int hy) const;
    TMapPoint HexToBuffer(int hx, int hy) const;
    TMapPoint ClientToBuffer(TMapPoint p) const { return {p.X + hexSize_, p.Y + 2 * halfHeight_}; }
    // The hex under a window pixel, column wrapped; the row may lie outside the grid.
    TMapPoint ClientToHex(int x, int y) const;
    // The hex under a window pixel when there is one: false for the bands around a map
    // smaller than the window, the margins, and the half rows where a column has no hex.
    bool HexAt(int x, int y, TMapPoint& hex) const;
    int WrapCol(int hx) const;
    bool HexExists(int hx, int hy) const { return Parity(hx + hy) == (firstOdd_ ? 1 : 0); }
    bool RowInGrid(int hy) const { return hy >= 0 && hy < rowCount_; }

    // Moves the view so that map pixel (x, y) is at the window's top-left: y is clamped,
    // x wrapped into 0..MapWidth-1 (while the whole width fits, rounded to the nearest
    // column's left vertex), and the old visible range is kept as OldVisibleHexes in the new
    // frame of columns. Returns how far the old picture moves on the buffer.
    TMapPoint MoveMap(int x, int y);
    // What of a horizontal move to x the view did not make: the rounding to a column while
    // the whole width fits, kept by whoever scrolls in small steps; 0 otherwise.
    int TurnRest(int x) const;
    // The top-left that CenterOn asks MoveMap for; a map that fits its width keeps its turn.
    TMapPoint CenterOrigin(int hx, int hy) const;
    // Makes column hx FirstCol and moves the view to TurnOrigin(hx), as MoveMap does.
    TMapPoint TurnTo(int hx);
    // The top-left that puts column hx first: right of the seam while the whole width fits,
    // at the window's left edge otherwise.
    TMapPoint TurnOrigin(int hx) const;
    // After MoveMap: whether a hex's picture, or its overlay, must be drawn again (the rest
    // came along with the shifted buffer). The selected hex is always drawn again.
    bool HexNeedsDrawing(int hx, int hy) const;
    bool ExtraNeedsDrawing(int hx, int hy) const;

    // Selection.
    TMapPoint Selected() const { return selected_; }
    // The hex that selecting (hx, hy) gives: clamped to the grid, then moved one column to
    // a hex that exists.
    TMapPoint NormalizeSelection(int hx, int hy) const;
    void SetSelected(TMapPoint hex) { selected_ = hex; }
    bool IsSelected(int hx, int hy) const {
        return hy == selected_.Y && WrapCol(hx) == selected_.X;
    }

    // Moving from hex to hex. Neighbour gives the hex one step away, its column wrapped;
    // false past the top or bottom row.
    bool Neighbour(TMapPoint hex, THexDir dir, TMapPoint& next) const;
    // Of the two neighbours on one side, the one in the same band of doubled rows (2k and
    // 2k + 1), so that steps that way run along a row and a step back returns; the other
    // one where the band's lies off the grid.
    THexDir SideStep(TMapPoint hex, bool east) const;
    // The top-left to give MoveMap so that the whole hex is in the window, the view moved
    // as little as may be: the view's own top-left when the hex is in it already.
    TMapPoint OriginShowing(int hx, int hy) const;

    // Outline of the hex centred at (cx, cy): left vertex first, then counter-clockwise on
    // screen (down-left, down-right, right, up-right, up-left).
    std::array<TMapPoint, 6> HexCorners(int cx, int cy) const;
    // End points of one edge of the hex centred at (cx, cy).
    std::pair<TMapPoint, TMapPoint> HexEdge(int cx, int cy, THexDir dir) const;
    // The pixels of the outline, relative to the centre, each once. Every edge is laid
    // down from the same end whichever hex it is drawn for, so the outlines of neighbours
    // cover their common edge with the same pixels.
    std::vector<TMapPoint> OutlinePixels() const { return OutlinePixels(1); }
    // The same on a buffer of `scale` pixels to each of the map's (a screen's pixel ratio).
    std::vector<TMapPoint> OutlinePixels(int scale) const;

    // Calls f(hx, hy) for every existing hex of the range, row by row from the top.
    template <class F> void ForEachHex(const THexRange& r, F&& f) const {
        for (int hy = r.Top; hy <= r.Bottom; ++hy) {
            int hx = HexExists(r.Left, hy) ? r.Left : r.Left + 1;
            for (; hx <= r.Right; hx += 2)
                f(hx, hy);
        }
    }
    // Calls f(c) for every copy c of column hx (hx + k * ColCount) within the range's columns.
    template <class F> void ForEachCopy(int hx, const THexRange& r, F&& f) const {
        int c = r.Left + WrapCol(hx - r.Left);
        for (; c <= r.Right; c += colCount_)
            f(c);
    }

private:
    static int Parity(int n) { return n & 1; }
    int SnapToColumn(int x) const; // the nearest column's left vertex
    // The hex under a pixel of the window, column unwrapped.
    TMapPoint UnwrappedHexAt(int x, int y) const;
    void UpdateSizes();
    void UpdateCells();
    // Puts the view back inside its bounds and recomputes offsets and ranges.
    void UpdateView();
    void UpdateRanges();

    int colCount_ = 12;
    int rowCount_ = 12;
    bool firstOdd_ = false;
    int hexSize_ = 48;
    int cellWidth_ = 48;
    int cellHeight_ = 42;
    int margin_ = 15;
    TCylinderMapOptions options_ = DefaultMapOptions;

    int quarter_ = 0, half_ = 0, colStep_ = 0, halfHeight_ = 0;
    int cellCols_ = 0, cellRows_ = 0;

    int width_ = 150;
    int height_ = 300;
    TMapRect view_;
    int offsetX_ = 0, offsetY_ = 0;
    int turn_ = 0; // FirstCol
    THexRange visible_, extra_, oldVisible_;
    THexRange oldExtra_;  // ExtraHexes before the last scroll, in the new frame
    TMapPoint lastShift_; // how far the last scroll moved the picture
    TMapPoint selected_;
};

} // namespace hq
