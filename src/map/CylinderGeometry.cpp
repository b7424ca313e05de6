/*
 * Converts between the hexes of a map that wraps east-west and the pixels of a window onto it, and
 * works out which hexes must be drawn after a scroll. A changed size or count passes through up to
 * four stages in a fixed order: hex sizes, overlay reach, view position, visible ranges; a later
 * stage uses the earlier results, two of them as divisors. MoveMap scrolls and keeps the previous
 * ranges, which HexNeedsDrawing and ExtraNeedsDrawing then compare against. Columns stay unwrapped
 * while a place on screen matters and are wrapped to name a real hex.
 */
#include "map/CylinderGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hq {

namespace {

// Division and remainder rounding toward minus infinity (b > 0), so that pixels left of
// or above the map's origin fall into column or row -1 rather than 0.
int FloorDiv(int a, int b) {
    // C++ division truncates toward zero, so -1 / 36 gives 0 with remainder -1 and is corrected to
    // -1, while -36 / 36 is exact and stays -1.
    int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

int FloorMod(int a, int b) {
    return a - FloorDiv(a, b) * b;
}

} // namespace

TCylinderGeometry::TCylinderGeometry() {
    UpdateSizes();
    UpdateCells();
    UpdateView();
}

bool TCylinderGeometry::SetColCount(int n) {
    if (n <= 0) return false;
    // An odd count would give a column and its wrapped copy different parities, so 11 becomes 12
    // before the comparison with the current value.
    n += n & 1;
    if (n == colCount_) return false;
    colCount_ = n;
    UpdateView();
    return true;
}

bool TCylinderGeometry::SetRowCount(int n) {
    if (n <= 0 || n == rowCount_) return false;
    rowCount_ = n;
    UpdateView();
    return true;
}

bool TCylinderGeometry::SetFirstOdd(bool odd) {
    if (odd == firstOdd_) return false;
    // One step in any direction flips the parity, so the selection lands on a hex again.
    TMapPoint s = selected_;
    if (s.X < colCount_ - 1)
        ++s.X;
    else if (s.Y < rowCount_ - 1)
        ++s.Y;
    else if (s.Y > 0)
        --s.Y;
    else if (s.X > 0)
        --s.X;
    else
        return false;
    selected_ = s;
    firstOdd_ = odd;
    return true;
}

bool TCylinderGeometry::SetHexSize(int size) {
    // From 2 upward colStep_ and halfHeight_ are at least 1; a size of 1 would make both 0, and
    // they are divisors throughout.
    if (size < 2 || size == hexSize_) return false;
    hexSize_ = size;
    UpdateSizes();
    // Cells are only raised: going from 48 to 60 lifts the default 48 x 42 cell to 60 x 52, and
    // going back to 48 leaves it there.
    cellWidth_ = std::max(cellWidth_, hexSize_);
    cellHeight_ = std::max(cellHeight_, 2 * halfHeight_);
    UpdateCells();
    UpdateView();
    return true;
}

bool TCylinderGeometry::SetCellWidth(int w) {
    if (w < hexSize_ || w == cellWidth_) return false;
    cellWidth_ = w;
    UpdateCells();
    UpdateRanges();
    return true;
}

bool TCylinderGeometry::SetCellHeight(int h) {
    if (h < 2 * halfHeight_ || h == cellHeight_) return false;
    cellHeight_ = h;
    UpdateCells();
    UpdateRanges();
    return true;
}

bool TCylinderGeometry::SetMargin(int m) {
    if (m <= 0 || m == margin_) return false;
    margin_ = m;
    UpdateView();
    return true;
}

bool TCylinderGeometry::SetOptions(TCylinderMapOptions options) {
    // Conflicting flags go before the comparison, so passing the same unreduced set twice reports
    // no change the second time.
    if (options & TCylinderMapOption::RightBtnCenter)
        options &= ~(TCylinderMapOption::DblClickCenter | TCylinderMapOption::RightBtnDrag);
    if (options == options_) return false;
    options_ = options;
    return true;
}

void TCylinderGeometry::SetWindowSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    view_.Right = view_.Left + width_;
    view_.Bottom = view_.Top + height_;
    UpdateRanges();
}

TMapPoint TCylinderGeometry::HexToMap(int hx, int hy) const {
    // Gives the centre of the hex: with the default sizes (0, 0) lies at (24, 36) and (1, 1) at
    // (60, 57).
    return {hx * colStep_ + half_, halfHeight_ + hy * halfHeight_ + margin_};
}

TMapPoint TCylinderGeometry::HexToClient(int hx, int hy) const {
    TMapPoint p = HexToMap(hx, hy);
    return {p.X + offsetX_ - view_.Left, p.Y + offsetY_ - view_.Top};
}

TMapPoint TCylinderGeometry::HexToBuffer(int hx, int hy) const {
    return ClientToBuffer(HexToClient(hx, hy));
}

TMapPoint TCylinderGeometry::ClientToHex(int x, int y) const {
    const TMapPoint hex = UnwrappedHexAt(x, y);
    return {WrapCol(hex.X), hex.Y};
}

bool TCylinderGeometry::HexAt(int x, int y, TMapPoint& hex) const {
    const TMapPoint h = UnwrappedHexAt(x, y);
    if (!RowInGrid(h.Y)) return false;
    // Around a map in one piece there is no copy of a column, only background.
    if (FitsWidth() && (h.X < FirstCol() || h.X >= FirstCol() + colCount_ || x < offsetX_ ||
                        x >= offsetX_ + PieceWidth()))
        return false;
    hex = {WrapCol(h.X), h.Y};
    return true;
}

TMapPoint TCylinderGeometry::UnwrappedHexAt(int x, int y) const {
    const int a = x + view_.Left - offsetX_;
    const int b = y + view_.Top - margin_ - offsetY_;
    // With default sizes and parity, a = 5, b = 0 gives d = 0, f = 0 and a boundary of 12, so the
    // pixel belongs to column -1; no hex (-1, 0) exists, which makes it the lower half of (-1,
    // -1).
    const int d = FloorDiv(a, colStep_), rx = a - d * colStep_;
    const int f = FloorDiv(b, halfHeight_), ry = b - f * halfHeight_;
    // Within one column step and half row, a slanted edge parts column d from column d - 1:
    // falling to the left when hex (d, f) exists (its upper half), rising otherwise.
    const double slope = static_cast<double>(ry) * quarter_ / halfHeight_;
    const double boundary = HexExists(d, f) ? quarter_ - slope : slope;
    const int hx = rx >= boundary ? d : d - 1;
    const int hy = HexExists(hx, f) ? f : f - 1;
    return {hx, hy};
}

int TCylinderGeometry::WrapCol(int hx) const {
    return FloorMod(hx, colCount_);
}

int TCylinderGeometry::ShownCol(int hx) const {
    // With column 5 first of 12, column 2 is shown as 5 + WrapCol(-3) = 14.
    if (FitsWidth()) return FirstCol() + WrapCol(hx - FirstCol());
    const int c = HexToClient(WrapCol(hx), 0).X;
    // Adding half a turn before the floor division picks the nearest copy: with 12 columns of 36
    // pixels, a 150-pixel window and the view at 400, column 0 has its centre at -376, and (75 +
    // 376 + 216) / 432 = 1 gives column 12, at 56.
    return WrapCol(hx) + FloorDiv(width_ / 2 - c + MapWidth() / 2, MapWidth()) * colCount_;
}

int TCylinderGeometry::SnapToColumn(int x) const {
    return FloorDiv(x + colStep_ / 2, colStep_) * colStep_;
}

TMapPoint TCylinderGeometry::MoveMap(int x, int y) {
    // The outer max wins when the map is shorter than the window, so top is then 0 and not
    // negative.
    const int top = std::max(std::min(y, MapHeight() - height_), 0);
    if (FitsWidth()) {
        x = SnapToColumn(x);
        turn_ = WrapCol(FloorDiv(x, colStep_));
    }
    // Taken before x is wrapped, so a scroll across the seam still reports the short distance the
    // picture really moves.
    const TMapPoint shift{view_.Left - x, view_.Top - top};
    const int left = FloorMod(x, MapWidth());
    // The turns added by wrapping, an exact division: x = -36 on a 432-pixel map gives left = 396
    // and k = 1, so the hexes once in column 0 are now found in column 12.
    const int k = (left - x) / MapWidth();
    THexRange old = visible_, oldExtra = extra_;
    old.Left += k * colCount_;
    old.Right += k * colCount_;
    oldExtra.Left += k * colCount_;
    oldExtra.Right += k * colCount_;
    view_ = {left, top, left + width_, top + height_};
    // This overwrites visible_ and extra_, so the old ranges had to be copied first.
    UpdateRanges();
    oldVisible_ = old;
    oldExtra_ = oldExtra;
    lastShift_ = shift;
    return shift;
}

int TCylinderGeometry::TurnRest(int x) const {
    if (!FitsWidth()) return 0;
    const int w = MapWidth();
    // Reads the view as MoveMap left it, and takes the short way round: x = 430 on a 432-pixel map
    // snaps to 432, the view goes to 0, and the rest is -2, not 430.
    return FloorMod(x - view_.Left + w / 2, w) - w / 2;
}

TMapPoint TCylinderGeometry::CenterOrigin(int hx, int hy) const {
    TMapPoint p = HexToMap(hx, hy);
    return {FitsWidth() ? view_.Left : p.X - width_ / 2, p.Y - height_ / 2};
}

TMapPoint TCylinderGeometry::TurnTo(int hx) {
    // Stored here as well because MoveMap sets turn_ only while the whole width fits; otherwise
    // the choice waits for a wider window.
    turn_ = WrapCol(hx);
    const TMapPoint origin = TurnOrigin(hx);
    return MoveMap(origin.X, origin.Y);
}

TMapPoint TCylinderGeometry::TurnOrigin(int hx) const {
    return {WrapCol(hx) * colStep_, view_.Top};
}

bool TCylinderGeometry::HexNeedsDrawing(int hx, int hy) const {
    return IsSelected(hx, hy) || !oldVisible_.Contains(hx, hy);
}

bool TCylinderGeometry::ExtraNeedsDrawing(int hx, int hy) const {
    // An overlay came along with the buffer unless a hex drawn anew may cover part of it:
    // one within reach of the new columns (rows) that the scroll brought in.
    if (!oldExtra_.Contains(hx, hy)) return true;
    const THexRange& o = oldVisible_;
    if (lastShift_.X != 0 && (hx - cellCols_ < o.Left || hx + cellCols_ > o.Right)) return true;
    return lastShift_.Y != 0 && (hy - cellRows_ < o.Top || hy + cellRows_ > o.Bottom);
}

TMapPoint TCylinderGeometry::NormalizeSelection(int hx, int hy) const {
    hx = std::clamp(hx, 0, colCount_ - 1);
    hy = std::clamp(hy, 0, rowCount_ - 1);
    // Column 0 steps right and the others left, so the result stays in the grid: by default (0, 1)
    // becomes (1, 1) and (5, 0) becomes (4, 0).
    if (!HexExists(hx, hy)) hx = hx <= 0 ? hx + 1 : hx - 1;
    return {hx, hy};
}

bool TCylinderGeometry::Neighbour(TMapPoint hex, THexDir dir, TMapPoint& next) const {
    // Indexed by THexDir, so the order must match the enum. Rows are doubled, hence N and S move
    // by two.
    static constexpr TMapPoint Steps[6] = {{0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}};
    const TMapPoint step = Steps[static_cast<int>(dir)];
    if (!RowInGrid(hex.Y + step.Y)) return false;
    next = {WrapCol(hex.X + step.X), hex.Y + step.Y};
    return true;
}

THexDir TCylinderGeometry::SideStep(TMapPoint hex, bool east) const {
    // Going east from (0, 0) zigzags through (1, 1) and (2, 0), so the path stays in rows 0 and 1.
    const bool down = Parity(hex.Y) == 0 && RowInGrid(hex.Y + 1);
    if (east) return down ? THexDir::SE : THexDir::NE;
    return down ? THexDir::SW : THexDir::NW;
}

TMapPoint TCylinderGeometry::OriginShowing(int hx, int hy) const {
    const TMapPoint c = HexToClient(ShownCol(hx), hy);
    // How far the view must move for [c - half, c + half] to lie in [0, size).
    auto shift = [](int centre, int half, int size) {
        if (2 * half >= size) return centre - size / 2;
        if (centre - half < 0) return centre - half;
        // The + 1 puts the last pixel inside: centre 140, half 24, size 150 moves by 15, and the
        // hex then ends at 149.
        if (centre + half >= size) return centre + half - size + 1;
        return 0;
    };
    return {view_.Left + shift(c.X, half_, width_), view_.Top + shift(c.Y, halfHeight_, height_)};
}

std::array<TMapPoint, 6> TCylinderGeometry::HexCorners(int cx, int cy) const {
    // OutlinePixels joins consecutive corners, and HexEdge gives its end points in this same
    // order.
    return {{{cx - half_, cy},
             {cx - quarter_, cy + halfHeight_},
             {cx + quarter_, cy + halfHeight_},
             {cx + half_, cy},
             {cx + quarter_, cy - halfHeight_},
             {cx - quarter_, cy - halfHeight_}}};
}

std::pair<TMapPoint, TMapPoint> TCylinderGeometry::HexEdge(int cx, int cy, THexDir dir) const {
    const int q = quarter_, h = half_, hh = halfHeight_;
    switch (dir) {
    case THexDir::N:
        return {{cx + q, cy - hh}, {cx - q, cy - hh}};
    case THexDir::NE:
        return {{cx + h, cy}, {cx + q, cy - hh}};
    case THexDir::SE:
        return {{cx + q, cy + hh}, {cx + h, cy}};
    case THexDir::S:
        return {{cx - q, cy + hh}, {cx + q, cy + hh}};
    case THexDir::SW:
        return {{cx - h, cy}, {cx - q, cy + hh}};
    case THexDir::NW:
        break;
    }
    return {{cx - q, cy - hh}, {cx - h, cy}};
}

std::vector<TMapPoint> TCylinderGeometry::OutlinePixels(int scale) const {
    auto corners = HexCorners(0, 0);
    // Scaling the corners before drawing gives lines as fine as the target buffer rather than
    // enlarged pixels.
    for (TMapPoint& c : corners)
        c = {c.X * scale, c.Y * scale};
    std::vector<TMapPoint> pixels;
    for (int i = 0; i < 6; ++i) {
        TMapPoint a = corners[i], b = corners[(i + 1) % 6];
        const bool steep = std::abs(b.Y - a.Y) >= std::abs(b.X - a.X);
        // Step along the longer axis, from the end that comes first on it, rounding halves up.
        if (steep ? a.Y > b.Y : a.X > b.X) std::swap(a, b);
        const int dx = b.X - a.X, dy = b.Y - a.Y;
        const int steps = steep ? dy : dx;
        // Below size 4 quarter_ is 0 and the flat edges shrink to a point; drawing one would
        // divide by zero.
        if (steps == 0) {
            pixels.push_back(a);
            continue;
        }
        for (int t = 0; t <= steps; ++t)
            pixels.push_back(steep ? TMapPoint{a.X + FloorDiv(2 * t * dx + dy, 2 * dy), a.Y + t}
                                   : TMapPoint{a.X + t, a.Y + FloorDiv(2 * t * dy + dx, 2 * dx)});
    }
    // Adjoining edges both lay down their common corner, and unique removes only neighbouring
    // duplicates, hence the sort.
    std::sort(pixels.begin(), pixels.end(),
              [](TMapPoint p, TMapPoint q) { return p.Y != q.Y ? p.Y < q.Y : p.X < q.X; });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

void TCylinderGeometry::UpdateSizes() {
    quarter_ = hexSize_ / 4;
    half_ = hexSize_ / 2;
    colStep_ = half_ + quarter_;
    halfHeight_ = static_cast<int>(std::lrint(hexSize_ * 0.433)); // ties to even
}

void TCylinderGeometry::UpdateCells() {
    // The farthest column whose hex a centred overlay can touch: half a cell plus half a hex, in
    // column steps. The defaults give (24 + 24) / 36 = 1 column and 21 / 21 + 1 = 2 rows.
    cellCols_ = (cellWidth_ / 2 + half_) / colStep_;
    cellRows_ = (cellHeight_ / 2) / halfHeight_ + 1;
}

void TCylinderGeometry::UpdateView() {
    // In one piece the position follows from turn_ alone; otherwise the old left is wrapped, as
    // the map may have become narrower.
    const int left = FitsWidth() ? WrapCol(turn_) * colStep_ : FloorMod(view_.Left, MapWidth());
    const int top = std::max(std::min(view_.Top, MapHeight() - height_), 0);
    view_ = {left, top, left + width_, top + height_};
    UpdateRanges();
}

void TCylinderGeometry::UpdateRanges() {
    const int mapHeight = MapHeight();
    const bool fits = FitsWidth();
    if (fits) { // the window may have grown to hold the width, or the columns changed
        turn_ = WrapCol(turn_);
        view_ = {turn_ * colStep_, view_.Top, turn_ * colStep_ + width_, view_.Bottom};
    }
    offsetX_ = fits ? (width_ - PieceWidth()) / 2 : 0;
    offsetY_ = mapHeight < height_ ? (height_ - mapHeight) / 2 : 0;

    // The inverses of HexToMap, left as fractions so that ceil and floor below keep hexes that are
    // partly in view. By default a view from 0 to 150 gives -1.33 and 4.17, hence columns -1 to 4.
    auto fx = [&](int x) { return static_cast<double>(x - half_) / colStep_; };
    auto fy = [&](int y) { return static_cast<double>(y - halfHeight_ - margin_) / halfHeight_; };
    THexRange v;
    v.Left = static_cast<int>(std::ceil(fx(view_.Left - half_)));
    v.Top = static_cast<int>(std::ceil(std::max(0.0, fy(view_.Top - halfHeight_))));
    // Allows one column more than the map has, since a window nearly as wide as the map can show
    // the same column cut at both edges.
    v.Right = static_cast<int>(
        std::floor(std::min(static_cast<double>(v.Left + colCount_), fx(view_.Right + half_))));
    v.Bottom = static_cast<int>(
        std::floor(std::min(static_cast<double>(rowCount_ - 1), fy(view_.Bottom + halfHeight_))));
    const int first = FirstCol(), last = first + colCount_ - 1;
    if (fits) {
        v.Left = std::max(v.Left, first);
        v.Right = std::min(v.Right, last);
    }
    visible_ = v;

    // Overlays reach CellCols columns and CellRows rows beyond their hex; rows outside the
    // grid hold nothing to draw.
    extra_ = {v.Left - cellCols_, std::max(0, v.Top - cellRows_), v.Right + cellCols_,
              std::min(rowCount_ - 1, v.Bottom + cellRows_)};
    // A map in one piece shows no copies, so overlays must not be sought past the seam.
    if (fits) {
        extra_.Left = std::max(extra_.Left, first);
        extra_.Right = std::min(extra_.Right, last);
    }
}

} // namespace hq
