/*
 * Keeps the painted pictures as pixmaps in fixed-size lists and hands them out by index.
 * TResForm's constructor appends the images in the order the painters return them, so that order
 * must agree with the enum values in the header. Faction markers take a longer path: an extra
 * picture is recoloured on first request, then cached by picture and colour. The free functions at
 * the end turn game numbers into enum values by offset from the start of a run.
 */
#include "resources/Resources.h"

#include "resources/Pictures.h"

#include <QPainter>

namespace hq {

const QPixmap& TPictureList::operator[](int index) const {
    static const QPixmap none;
    // The reference points into the vector, so a later Add can invalidate it.
    return index >= 0 && index < Count() ? pictures_[index] : none;
}

void TPictureList::Draw(QPainter& canvas, int x, int y, int index) const {
    if (index >= 0 && index < Count()) canvas.drawPixmap(x, y, pictures_[index]);
}

void TPictureList::Add(const QImage& picture) {
    if (picture.width() == width_ && picture.height() == height_)
        pictures_.push_back(QPixmap::fromImage(picture));
    else
        pictures_.push_back(QPixmap::fromImage(
            picture.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

TResForm::TResForm() {
    for (const QImage& t : pic::TerrainPictures()) {
        Terrains.Add(t);
        FoggedTerrains.Add(pic::Fogged(t));
    }
    for (const QImage& e : pic::ExtraPictures())
        Extras.Add(e);
    for (const QImage& b : pic::ButtonPictures())
        BtnImages.Add(b);
    for (const QImage& a : pic::ArrowPictures())
        Arrows.Add(a);
    for (const QImage& a : pic::AvatarPictures())
        AvatarList.Add(a);
}

QImage TResForm::Recolour(const QImage& picture, const QColor& color) {
    // Without premultiplying, a half-transparent pure green pixel still reads (0, 255, 0) and
    // matches the key; premultiplied it would read about (0, 128, 0).
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return image;
    // Pure white would vanish where white is the transparent colour.
    const QRgb into = color.rgb() == qRgb(255, 255, 255) ? qRgb(250, 250, 250) : color.rgb();
    const QRgb key = qRgb(0, 255, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0 && (line[x] & RGB_MASK) == (key & RGB_MASK))
                line[x] = (line[x] & ~RGB_MASK) | (into & RGB_MASK);
    }
    // Taken after the recolouring, so a green corner counts in its new colour. The comparison
    // below includes alpha.
    const QRgb clear = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == clear) line[x] = 0;
    }
    return image;
}

const QPixmap& TResForm::FactionObjectMarker(int type, int color) const {
    return MarkerPicture(ObjectMarkerPicture(type), IntToColor(color));
}

const QPixmap& TResForm::MarkerPicture(TExtra index, const QColor& color) const {
    const auto key = std::make_pair(index, color.rgb());
    auto it = markers_.find(key);
    // Map nodes never move, so references handed out earlier survive new entries.
    if (it == markers_.end())
        it = markers_.emplace(key, QPixmap::fromImage(Recolour(Extras[index].toImage(), color)))
                 .first;
    return it->second;
}

namespace {

template <class TName> TName After(TName first, int n) {
    return static_cast<TName>(static_cast<int>(first) + n);
}

} // namespace

TResForm::TButton ItemTypePicture(ItemType type) {
    return After(TResForm::TButton::ItemTypes, ItemTypeNumber(type));
}
TResForm::TButton ObjectTypePicture(int type) {
    return After(TResForm::TButton::ObjectTypes, type);
}
TResForm::TButton MessagePicture(int kind) {
    return After(TResForm::TButton::Event, kind);
}
// Flag itself is 0, so types 0..3 give 1..4; a type of 4 would already be Monster.
TResForm::TExtra ObjectMarkerPicture(int type) {
    return After(TResForm::TExtra::Flag, 1 + type);
}
// Town types start at 1: type 3 gives 6 + 2 = 8.
TResForm::TExtra TownPicture(int townType) {
    return After(TResForm::TExtra::Village, townType - 1);
}
TResForm::TExtra WeatherPicture(int icon) {
    return After(TResForm::TExtra::Weather, icon);
}

} // namespace hq
