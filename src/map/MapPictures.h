#pragma once

#include "map/MapMarks.h"
#include "resources/Resources.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hq {

struct TListHash {
    size_t operator()(const TListItems& l) const {
        size_t h = static_cast<size_t>(l.Count);
        for (const TItemData* d : l.Items)
            h = h * 1000003u ^ std::hash<const void*>()(d);
        return h;
    }
};

// The map's pictures at one hex size and pixel ratio, scaled once from the picture lists
// and kept until the size changes: drawing then only copies pixels. Texts are pictures too
// (yellow on transparent), made the first time a text is drawn.
//
// The layout of the overlays is given for hexes of 48 pixels; at other sizes every offset
// and picture is scaled by Factor().
class TMapPictures {
public:
    explicit TMapPictures(const TResForm& res) : res_(res) {}

    // Makes the pictures for hexSize map pixels and `scale` screen pixels to each; nothing
    // when they are made for that already.
    void Prepare(int hexSize, int scale);
    int HexSize() const { return hexSize_; }
    int Scale() const { return scale_; }
    double Factor() const { return hexSize_ / 48.0; }
    // An offset of the 48-pixel layout at this size.
    int Scaled(int offset) const;

    const QPixmap& Terrain(int index, bool fogged) const;
    const QPixmap& Extra(TResForm::TExtra picture) const;
    // A faction's flag or object marker in its marker colour.
    const QPixmap& Marker(TResForm::TExtra index, int color) const;
    // The settlement text for a picture whose top-left lies (dx, dy) pixels from the hex
    // centre, in the default font, kept inside the hex so that it never covers a neighbour:
    // in a smaller font when that fits, else cut short with an ellipsis, else (not even
    // three letters fit) a null picture. The pictures are kept for one place at a time.
    const QPixmap& Text(const std::string& text, int dx, int dy) const;
    // The list overlay, drawn with its top-left at the hex's upper left corner (-Quarter,
    // -HalfHeight): up to five item codes, one under the other, in the small font, as many
    // whole lines as the hex holds; a code too wide for its line's room in the hex gets a
    // smaller font, then loses letters.
    const QPixmap& List(const TListItems& items) const;

private:
    QPixmap Fit(const QPixmap& source, int width, int height) const;
    QPixmap Lettering(const QStringList& lines, int pixelSize, int lineStep, int width,
                      int height) const;
    QPixmap FittedText(const QString& line) const;
    // The last pixel column inside the hex on rows top..bottom, counted from its centre.
    int RightEdge(int top, int bottom) const;

    const TResForm& res_;
    int hexSize_ = 0, scale_ = 0;
    int half_ = 0, quarter_ = 0, halfHeight_ = 0; // of the hex
    int extraSize_ = 10;
    std::vector<QPixmap> terrains_, fogged_, extras_;
    mutable std::map<std::pair<TResForm::TExtra, int>, QPixmap> markers_;
    mutable std::unordered_map<std::string, QPixmap> texts_;
    mutable std::pair<int, int> textsAt_; // the place texts_ were made for
    mutable std::unordered_map<TListItems, QPixmap, TListHash> lists_;
};

} // namespace hq
