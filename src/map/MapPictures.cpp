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
    half_ = g.Half();
    quarter_ = g.Quarter();
    halfHeight_ = g.HalfHeight();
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

int TMapPictures::RightEdge(int top, int bottom) const {
    const int a = std::min(std::max(std::abs(top), std::abs(bottom)), halfHeight_);
    // The right edges run from the right vertex (Half, 0) to the corners (Quarter, +-HalfHeight).
    return half_ - ((half_ - quarter_) * a + halfHeight_ - 1) / std::max(halfHeight_, 1);
}

const QPixmap& TMapPictures::Text(const std::string& text, int dx, int dy) const {
    if (textsAt_ != std::make_pair(dx, dy)) {
        texts_.clear();
        textsAt_ = {dx, dy};
    }
    auto it = texts_.find(text);
    if (it != texts_.end()) return it->second;
    if (texts_.size() > MaxTexts) texts_.clear();
    return texts_.emplace(text, FittedText(QString::fromLocal8Bit(text.c_str()))).first->second;
}

// The picture is the text's advance wide plus its shadow and a pixel; fonts down to about
// three quarters of the usual one are tried before the text is cut.
QPixmap TMapPictures::FittedText(const QString& line) const {
    const auto [dx, dy] = textsAt_;
    const int usual = std::max(6, Scaled(11)), smallest = std::max(6, Scaled(8));
    QFont font;
    for (int size = usual; size >= smallest; --size) {
        font.setPixelSize(size);
        const QFontMetrics m(font);
        const int width = m.horizontalAdvance(line) + 2, height = m.height() + 1;
        if (dx + width - 1 <= RightEdge(dy, dy + height - 1))
            return Lettering({line}, size, 0, width, height);
    }
    const QFontMetrics m(font);
    const int room = RightEdge(dy, dy + m.height()) - dx + 1;
    const QString cut = m.elidedText(line, Qt::ElideRight, room - 2);
    if (cut.size() < 4) return {}; // fewer than three letters and the ellipsis
    return Lettering({cut}, font.pixelSize(), 0, m.horizontalAdvance(cut) + 2, m.height() + 1);
}

const QPixmap& TMapPictures::List(const TListItems& items) const {
    auto it = lists_.find(items);
    if (it != lists_.end()) return it->second;
    if (lists_.size() > MaxTexts) lists_.clear();
    QStringList lines;
    for (int i = 0; i < items.Count; ++i)
        lines << QString::fromLocal8Bit(items.Items[i]->Code.c_str());
    // Line i takes rows top + step * i .. + ascent (its shadow one more), step being 10
    // pixels of the layout or the ascent, whichever is more; only lines that fit whole are
    // written. Each code must end inside the hex on its rows, as the hex narrows to its
    // top and bottom.
    QFont font;
    font.setPixelSize(std::max(6, Scaled(9)));
    const int top = Scaled(1);
    auto room = [&](const QFontMetrics& m, int line) {
        const int step = std::max({1, Scaled(10), m.ascent()});
        const int y = -halfHeight_ + top + step * line;
        return RightEdge(y, y + m.ascent() + 1) + quarter_ + 1;
    };
    auto fits = [&](const QFontMetrics& m) {
        for (int i = 0; i < lines.size(); ++i)
            if (m.horizontalAdvance(lines[i]) + 2 > room(m, i)) return false;
        return true;
    };
    while (font.pixelSize() > 6 && !fits(QFontMetrics(font)))
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetrics m(font);
    const int step = std::max({1, Scaled(10), m.ascent()});
    while (!lines.isEmpty() && top + step * (lines.size() - 1) + m.ascent() + 1 >= 2 * halfHeight_)
        lines.removeLast();
    int width = 0;
    for (int i = 0; i < lines.size(); ++i) {
        while (lines[i].size() > 1 && m.horizontalAdvance(lines[i]) + 2 > room(m, i))
            lines[i].chop(1);
        width = std::max(width, m.horizontalAdvance(lines[i]) + 2);
    }
    if (lines.isEmpty()) return lists_.emplace(items, QPixmap()).first->second;
    const int height = std::min(2 * halfHeight_, step * static_cast<int>(lines.size()) + Scaled(2));
    return lists_
        .emplace(items, Lettering(lines, font.pixelSize(), step, std::min(width, half_ + Scaled(4)),
                                  std::max(1, height)))
        .first->second;
}

} // namespace hq
