/*
 * Works out where header and data cells put their text, sort arrow, shortened caption and drop
 * bar, as plain numbers without painting anything.
 */
#include "controls/GridDraw.h"

namespace hq {

TGridRect DataTextRect(const TGridRect& c) {
    return {c.Left, c.Top, c.Right - 2, c.Bottom - 1};
}

TGridRect HeaderTextRect(const TGridRect& c) {
    return {c.Left + 1, c.Top + 1, c.Right - 2, c.Bottom - 2};
}

bool PlaceSortArrow(TGridRect& txtRect, TSortOrder order, TSortArrow& arrow) {
    if (txtRect.Width() < 10) return false;
    const int r = txtRect.Right;
    const int t = txtRect.Top;
    const int b = txtRect.Bottom;
    if (order == TSortOrder::Ascending) {
        // For a rectangle with Right 100, Top 0 and Bottom 20 the tip lies at y 3 between x 93 and
        // 94, the base at y 16 from x 90 to 97.
        arrow.Grey = {{r - 10, b - 4}, {r - 7, t + 3}, {r - 6, t + 3}};
        arrow.White = {{r - 6, t + 3}, {r - 3, b - 4}, {r - 10, b - 4}};
    } else {
        arrow.Grey = {{r - 3, t + 4}, {r - 10, t + 4}, {r - 7, b - 3}, {r - 6, b - 3}};
        arrow.White = {{r - 6, b - 3}, {r - 3, t + 4}};
    }
    txtRect.Right -= 11;
    return true;
}

std::string ShortenCaption(const std::string& caption, int room,
                           const std::function<int(const std::string&)>& textWidth) {
    if (textWidth(caption) <= room) return caption;
    if (textWidth("...") > room) return {};
    std::string rest = caption;
    while (!rest.empty() && textWidth(rest + "...") > room)
        rest.pop_back();
    return rest + "...";
}

bool DropBar(int col, int visibleCount, int dropCol, bool dropRight, const TGridRect& cell,
             TGridRect& bar) {
    if (dropCol < 0) return false;
    // No cell follows the last column, so its own right end carries the bar; a drop right of an
    // earlier column, say 2, shows at the left of column 3.
    if (dropRight && dropCol == visibleCount - 1) {
        if (col != dropCol) return false;
        bar = {cell.Right - 4, cell.Top, cell.Right - 1, cell.Bottom};
        return true;
    }
    if (col != dropCol + (dropRight ? 1 : 0)) return false;
    bar = {cell.Left, cell.Top, cell.Left + 3, cell.Bottom};
    return true;
}

} // namespace hq
