#include "map/MapPictures.h"

#include "map/CylinderGeometry.h"
#include "model/RefData.h"
#include "resources/Resources.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace hq {

namespace {

// Far more than a map ever shows; a cache that outgrows it starts again.
constexpr int MaxTexts = 4096;

const QColor TextColor(255, 255, 0);

} // namespace

void TMapPictures::Prepare(int hexSize, int scale) {
    scale = std::max(1, scale);
    if (hexSize == hexSize_ && scale == scale_) return;
    hexSize_ = hexSize;
    scale_ = scale;
    TCylinderGeometry g;
    g.SetHexSize(hexSize);
    // Terrain pictures cover the hex from its left vertex to its right one, both included.
    const int w = hexSize + 1, h = 2 * g.HalfHeight() + 1;
    terrains_.clear();
    fogged_.clear();
    for (int i = 0; i < res_.Terrains.Count(); ++i) {
        terrains_.push_back(Fit(res_.Terrains[i], w, h));
        fogged_.push_back(Fit(res_.FoggedTerrains[i], w, h));
    }
    extraSize_ = std::max(4, Scaled(10));
    extras_.clear();
    const TPictureList& extras = res_.Extras;
    for (int i = 0; i < extras.Count(); ++i)
        extras_.push_back(Fit(extras[i], extraSize_, extraSize_));
    markers_.clear();
    texts_.clear();
    lists_.clear();
}

int TMapPictures::Scaled(int offset) const {
    return static_cast<int>(std::lround(offset * Factor()));
}

QPixmap TMapPictures::Fit(const QPixmap& source, int width, int height) const {
    QImage image = source.toImage();
    const int w = width * scale_, h = height * scale_;
    // A whole multiple keeps every pixel crisp (the markers are pixel art); other sizes blend.
    const bool multiple = image.width() > 0 && image.height() > 0 && w % image.width() == 0 &&
                          h % image.height() == 0 && w / image.width() == h / image.height();
    if (image.width() != w || image.height() != h)
        image = image.scaled(w, h, Qt::IgnoreAspectRatio,
                             multiple ? Qt::FastTransformation : Qt::SmoothTransformation);
    // Premultiplied pixels blend without a conversion on every drawing.
    QPixmap p = QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    p.setDevicePixelRatio(scale_);
    return p;
}

const QPixmap& TMapPictures::Terrain(int index, bool fogged) const {
    static const QPixmap none;
    const auto& list = fogged ? fogged_ : terrains_;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : none;
}

const QPixmap& TMapPictures::Extra(TResForm::TExtra picture) const {
    static const QPixmap none;
    const int index = static_cast<int>(picture);
    return index >= 0 && index < static_cast<int>(extras_.size()) ? extras_[index] : none;
}

const QPixmap& TMapPictures::Marker(TResForm::TExtra index, int color) const {
    const auto key = std::make_pair(index, color);
    auto it = markers_.find(key);
    if (it == markers_.end())
        it = markers_
                 .emplace(key,
                          Fit(res_.MarkerPicture(index, IntToColor(color)), extraSize_, extraSize_))
                 .first;
    return it->second;
}

QPixmap TMapPictures::Lettering(const QStringList& lines, int pixelSize, int lineStep, int width,
                                int height) const {
    QImage image(width * scale_, height * scale_, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale_);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setPixelSize(std::max(6, pixelSize));
    p.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    for (int i = 0; i < lines.size(); ++i) {
        const int y = lineStep * i + (lineStep > 0 ? Scaled(1) : 0) + ascent;
        // A dark edge keeps yellow readable on light terrain.
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(1, y + 1, lines[i]);
        p.setPen(TextColor);
        p.drawText(0, y, lines[i]);
    }
    p.end();
    return QPixmap::fromImage(image);
}

const QPixmap& TMapPictures::Text(const std::string& text) const {
    auto it = texts_.find(text);
    if (it != texts_.end()) return it->second;
    if (texts_.size() > MaxTexts) texts_.clear();
    QFont font;
    font.setPixelSize(std::max(6, Scaled(11)));
    const QFontMetrics m(font);
    const QString line = QString::fromLocal8Bit(text.c_str());
    return texts_
        .emplace(text, Lettering({line}, font.pixelSize(), 0, m.horizontalAdvance(line) + 2,
                                 m.height() + 1))
        .first->second;
}

const QPixmap& TMapPictures::List(const TListItems& items) const {
    auto it = lists_.find(items);
    if (it != lists_.end()) return it->second;
    if (lists_.size() > MaxTexts) lists_.clear();
    QStringList lines;
    for (int i = 0; i < items.Count; ++i)
        lines << QString::fromLocal8Bit(items.Items[i]->Code.c_str());
    TCylinderGeometry g;
    g.SetHexSize(hexSize_);
    // At most Half + 4 by 2 * HalfHeight, as the layout gives it; the lines 10 pixels apart.
    // Only the lines written are kept: the rest would be blended for nothing at every drawing.
    QFont font;
    font.setPixelSize(std::max(6, Scaled(9)));
    const QFontMetrics m(font);
    int width = 0;
    for (const QString& l : lines)
        width = std::max(width, m.horizontalAdvance(l) + 2);
    const int step = std::max(1, Scaled(10));
    const int height =
        std::min(2 * g.HalfHeight(), step * static_cast<int>(lines.size()) + Scaled(2));
    return lists_
        .emplace(items, Lettering(lines, font.pixelSize(), step,
                                  std::min(width, g.Half() + Scaled(4)), std::max(1, height)))
        .first->second;
}

} // namespace hq
