#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Drawing helpers shared by the code that paints the program's pictures at start-up.
namespace hq::pic {

// One palette for every picture, so that they look like one family.
namespace c {
inline const QColor Ink(0x1f, 0x29, 0x37);
inline const QColor Slate100(0xf1, 0xf5, 0xf9), Slate200(0xe2, 0xe8, 0xf0),
    Slate300(0xcb, 0xd5, 0xe1), Slate400(0x94, 0xa3, 0xb8), Slate500(0x64, 0x74, 0x8b),
    Slate600(0x47, 0x55, 0x69), Slate700(0x33, 0x41, 0x55);
inline const QColor Blue300(0x93, 0xc5, 0xfd), Blue500(0x3b, 0x82, 0xf6), Blue700(0x1d, 0x4e, 0xd8);
inline const QColor Green300(0x86, 0xef, 0xac), Green500(0x22, 0xc5, 0x5e),
    Green700(0x15, 0x80, 0x3d);
inline const QColor Red300(0xfc, 0xa5, 0xa5), Red500(0xef, 0x44, 0x44), Red700(0xb9, 0x1c, 0x1c);
inline const QColor Amber300(0xfc, 0xd3, 0x4d), Amber500(0xf5, 0x9e, 0x0b),
    Amber700(0xb4, 0x53, 0x09);
inline const QColor Yellow300(0xfd, 0xe0, 0x47);
inline const QColor Brown300(0xe0, 0xb0, 0x80), Brown500(0xb0, 0x70, 0x40),
    Brown700(0x6e, 0x42, 0x20);
inline const QColor Purple300(0xc4, 0xb5, 0xfd), Purple500(0x8b, 0x5c, 0xf6),
    Purple700(0x6d, 0x28, 0xd9);
inline const QColor Teal300(0x5e, 0xea, 0xd4), Teal500(0x14, 0xb8, 0xa6), Teal700(0x0f, 0x76, 0x6e);
inline const QColor Paper(0xff, 0xff, 0xff), Parchment(0xf7, 0xe9, 0xc8), Skin(0xf1, 0xc2, 0x8d);
} // namespace c

// The key colour of the faction markers: recolouring replaces exactly this.
inline const QColor KeyGreen(0, 255, 0);

inline QImage NewImage(int w, int h, const QColor& fill = Qt::transparent) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// An antialiased painter on the image.
class TAntialiased : public QPainter {
public:
    explicit TAntialiased(QImage& image) : QPainter(&image) { setRenderHint(Antialiasing); }
};

// A transparent w x h picture that paint draws on with an antialiased painter.
QImage Painted(int w, int h, const std::function<void(QPainter&)>& paint);
// A 16 x 16 button picture.
inline QImage Icon(const std::function<void(QPainter&)>& paint) {
    return Painted(16, 16, paint);
}
// A 10 x 10 map picture.
inline QImage MapPicture(const std::function<void(QPainter&)>& paint) {
    return Painted(10, 10, paint);
}

// Fills a path with a top-to-bottom gradient and outlines it.
void Shape(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom,
           const QColor& line, qreal width = 1.0);
inline void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line,
                  qreal width = 1.0) {
    Shape(p, path, fill.lighter(118), fill, line, width);
}
QPainterPath RoundRect(qreal x, qreal y, qreal w, qreal h, qreal r);
QPainterPath Circle(qreal cx, qreal cy, qreal r);
QPainterPath Polygon(std::initializer_list<QPointF> points);
// A star of `points` tips, the first pointing up, between the inner and outer radius.
QPainterPath StarPath(qreal cx, qreal cy, int points, qreal inner, qreal outer);
void Line(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2, const QColor& color,
          qreal width = 1.0);
// Text as a filled outline, centred on (cx, cy).
void Glyphs(QPainter& p, const QString& text, qreal cx, qreal cy, int pixelSize,
            const QColor& color, bool bold = true);

// A picture from rows of characters; each character names a colour of the table, others
// (usually '.') stay transparent.
QImage PixelArt(std::initializer_list<const char*> rows,
                const std::vector<std::pair<char, QColor>>& colors);

// Small drawings several pictures share (16-pixel frame).
void Person(QPainter& p, qreal cx, qreal top, qreal scale, const QColor& fill, const QColor& line);
void House(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& roof);
void Sack(QPainter& p, qreal x, qreal y, qreal s);
void Book(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& cover);
void Document(QPainter& p, qreal x, qreal y, qreal w, qreal h);
void Folder(QPainter& p, const QColor& fill, const QColor& line);
void Funnel(QPainter& p);
void PencilBadge(QPainter& p);
void PlusBadge(QPainter& p, const QColor& fill, const QColor& line, bool minus = false);
void RoundArrow(QPainter& p, bool right);
void StraightArrow(QPainter& p, bool up);

} // namespace hq::pic
