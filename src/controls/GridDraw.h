#pragma once

#include "controls/GridModel.h"

#include <functional>
#include <string>
#include <vector>

namespace hq {

// The measures of a grid's cell drawing, apart from any painting library. Rectangles
// have exclusive right and bottom edges; lines are drawn as polylines whose last point
// is left out.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

struct TGridPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridPoint&, const TGridPoint&) = default;
};

// Where a cell's text goes; the OnDrawCell handler may shrink or move it.
TGridRect DataTextRect(const TGridRect& cell);
TGridRect HeaderTextRect(const TGridRect& cell);

// The two polylines of a header's sort arrow, grey on its shadowed side, white on its lit side.
struct TSortArrow {
    std::vector<TGridPoint> Grey;
    std::vector<TGridPoint> White;
};

// The arrow at the right end of a header's text rectangle, which then gives up 11 pixels
// to it; false, and nothing taken, when the rectangle is narrower than 10 pixels.
bool PlaceSortArrow(TGridRect& txtRect, TSortOrder order, TSortArrow& arrow);

// A caption that fits into room pixels: unchanged when it fits, else cut at its end and
// followed by "...", or empty when not even "..." fits.
std::string ShortenCaption(const std::string& caption, int room,
                           const std::function<int(const std::string&)>& textWidth);

// The bar that shows where a dragged column would be dropped, when it falls into the
// header cell at view column col.
bool DropBar(int col, int visibleCount, int dropCol, bool dropRight, const TGridRect& cell,
             TGridRect& bar);

} // namespace hq
