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
    // The settlement text, in the default font.
    const QPixmap& Text(const std::string& text) const;
    // The list overlay: up to five item codes, one under the other, in the small font,
    // cut to the lines written (its top-left is the overlay's).
    const QPixmap& List(const TListItems& items) const;

private:
    QPixmap Fit(const QPixmap& source, int width, int height) const;
    QPixmap Lettering(const QStringList& lines, int pixelSize, int lineStep, int width,
                      int height) const;

    const TResForm& res_;
    int hexSize_ = 0, scale_ = 0;
    int extraSize_ = 10;
    std::vector<QPixmap> terrains_, fogged_, extras_;
    mutable std::map<std::pair<TResForm::TExtra, int>, QPixmap> markers_;
    mutable std::unordered_map<std::string, QPixmap> texts_;
    mutable std::unordered_map<TListItems, QPixmap, TListHash> lists_;
};

} // namespace hq
