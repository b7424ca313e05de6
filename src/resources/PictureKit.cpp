/*
 * Draws small pictures with QPainter from simple parts: path builders, a shape filled with a
 * vertical gradient, lines, centred text and character-grid pixel art. The figures are layered
 * from back to front, mostly through Shape and Line, so the order of their calls decides what
 * covers what. Some take a position and a size or scale, while the folder, funnel, badges and
 * arrows sit at fixed coordinates and need the painter's transform to be moved. Shape and Line
 * leave their pen, and Shape its brush, set on the painter.
 */
#include "resources/PictureKit.h"

#include <QFont>
#include <QLinearGradient>
#include <cmath>
#include <cstring>

namespace hq::pic {

QImage Painted(int w, int h, const std::function<void(QPainter&)>& paint) {
    QImage image = NewImage(w, h);
    TAntialiased p(image);
    paint(p);
    return image;
}

void Shape(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom,
           const QColor& line, qreal width) {
    // The gradient spans the path's own bounding box, so the top and bottom colours land on its
    // edges at any size.
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    // A width of zero or less means no outline; QPen would draw width 0 as a one-pixel cosmetic
    // line.
    if (width > 0)
        p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

QPainterPath RoundRect(qreal x, qreal y, qreal w, qreal h, qreal r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath Circle(qreal cx, qreal cy, qreal r) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    return path;
}

QPainterPath StarPath(qreal cx, qreal cy, int points, qreal inner, qreal outer) {
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts at the top, since y grows downwards, and alternates outer and inner corners. Five
        // points give ten corners 36 degrees apart.
        const qreal a = -M_PI / 2 + i * M_PI / points, r = i % 2 ? inner : outer;
        const QPointF q(cx + std::cos(a) * r, cy + std::sin(a) * r);
        i == 0 ? star.moveTo(q) : star.lineTo(q);
    }
    star.closeSubpath();
    return star;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Without closing, the outline would lack the edge from the last point back to the first.
    path.closeSubpath();
    return path;
}

void Line(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2, const QColor& color, qreal width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Glyphs(QPainter& p, const QString& text, qreal cx, qreal cy, int pixelSize,
            const QColor& color, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centring uses the box of the drawn outlines, not the font's metrics, so the visible ink is
    // centred on (cx, cy) whatever the side bearings or baseline.
    const QRectF r = path.boundingRect();
    path.translate(cx - r.center().x(), cy - r.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

QImage PixelArt(std::initializer_list<const char*> rows,
                const std::vector<std::pair<char, QColor>>& colors) {
    const int h = static_cast<int>(rows.size());
    // The first row sets the width: longer rows are cut off, and shorter ones stay transparent at
    // their end. With no rows there is no first row to measure.
    const int w = h == 0 ? 0 : static_cast<int>(std::strlen(*rows.begin()));
    // QColor::rgba is not premultiplied, which fits ARGB32; the conversion at the end multiplies
    // the alpha in.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int y = 0;
    for (const char* row : rows) {
        // Characters without an entry in colors stay transparent; if one is listed twice, the
        // later colour wins.
        for (int x = 0; x < w && row[x]; ++x)
            for (const auto& [ch, color] : colors)
                if (row[x] == ch) image.setPixel(x, y, color.rgba());
        ++y;
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Measures are in units of s. With s = 1 and top = 0 the head spans 0.5 to 6.5 and the body 7 to
// 13.5, 11 wide around cx.
void Person(QPainter& p, qreal cx, qreal top, qreal s, const QColor& fill, const QColor& line) {
    QPainterPath body;
    body.moveTo(cx - 5.5 * s, top + 13.5 * s);
    body.cubicTo(cx - 5.5 * s, top + 8.5 * s, cx - 3.5 * s, top + 7 * s, cx, top + 7 * s);
    body.cubicTo(cx + 3.5 * s, top + 7 * s, cx + 5.5 * s, top + 8.5 * s, cx + 5.5 * s,
                 top + 13.5 * s);
    body.closeSubpath();
    Shape(p, body, fill, line);
    Shape(p, Circle(cx, top + 3.5 * s, 3 * s), fill.lighter(110), line);
}

void House(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& roof) {
    // The roof takes 45% of the height: for h = 20 the walls start at y + 9 and the roof ends at y
    // + 9.5. That overlap hides the seam, and the walls' inset of 1.5 makes the eaves stick out.
    const qreal roofH = h * 0.45;
    Shape(p,
          Polygon({{x + 1.5, y + roofH},
                   {x + 1.5, y + h},
                   {x + w - 1.5, y + h},
                   {x + w - 1.5, y + roofH}}),
          QColor(0xfe, 0xf3, 0xdc), QColor(0xf1, 0xdc, 0xb0), c::Brown700);
    Shape(p, Polygon({{x, y + roofH + 0.5}, {x + w / 2, y}, {x + w, y + roofH + 0.5}}),
          roof.lighter(120), roof, roof.darker(160));
    const qreal dw = w * 0.22;
    Shape(p,
          Polygon({{x + w / 2 - dw / 2, y + h},
                   {x + w / 2 - dw / 2, y + h - h * 0.3},
                   {x + w / 2 + dw / 2, y + h - h * 0.3},
                   {x + w / 2 + dw / 2, y + h}}),
          c::Brown500, c::Brown700, 0.8);
}

void Sack(QPainter& p, qreal x, qreal y, qreal s) {
    QPainterPath sack;
    sack.moveTo(x + 5.5 * s, y + 4 * s);
    sack.cubicTo(x + 1 * s, y + 6 * s, x + 0.5 * s, y + 13.5 * s, x + 7 * s, y + 13.5 * s);
    sack.lineTo(x + 9 * s, y + 13.5 * s);
    sack.cubicTo(x + 15.5 * s, y + 13.5 * s, x + 15 * s, y + 6 * s, x + 10.5 * s, y + 4 * s);
    sack.closeSubpath();
    Shape(p, sack, QColor(0xf3, 0xdc, 0xb0), QColor(0xd9, 0xb0, 0x74), c::Brown700);
    Shape(p,
          Polygon({{x + 5 * s, y + 1 * s},
                   {x + 11 * s, y + 1 * s},
                   {x + 9.5 * s, y + 4 * s},
                   {x + 6.5 * s, y + 4 * s}}),
          QColor(0xf3, 0xdc, 0xb0), QColor(0xd9, 0xb0, 0x74), c::Brown700);
    // Drawn last, the tie covers the joint at y + 4 * s where body and neck meet.
    Line(p, x + 5 * s, y + 4.3 * s, x + 11 * s, y + 4.3 * s, c::Red700, 1.4 * s);
}

void Book(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& cover) {
    // The pages come first and the cover overlaps them, leaving a strip below it. For h = 14 the
    // pages reach from 11 to 13.5 and the cover ends at 12.
    Shape(p, RoundRect(x + 1.5, y + h - 3, w - 2, 2.5, 0.5), c::Paper, c::Slate200, c::Slate500);
    Shape(p, RoundRect(x + 0.5, y + 0.5, w - 1, h - 2.5, 1), cover.lighter(115), cover,
          cover.darker(170));
    Line(p, x + 3, y + 1.5, x + 3, y + h - 3, cover.darker(150), 1);
    Line(p, x + 5, y + 4, x + w - 2.5, y + 4, cover.lighter(160), 1);
}

void Document(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    QPainterPath doc;
    doc.moveTo(x + 0.5, y + 0.5);
    // The top right corner is cut off by 3 units both ways, whatever the size.
    doc.lineTo(x + w - 3.5, y + 0.5);
    doc.lineTo(x + w - 0.5, y + 3.5);
    doc.lineTo(x + w - 0.5, y + h - 0.5);
    doc.lineTo(x + 0.5, y + h - 0.5);
    doc.closeSubpath();
    Shape(p, doc, c::Paper, c::Slate100, c::Slate500);
    // Text lines are 2.5 apart and stop short of the lower edge: h = 14 gives lines at 4, 6.5, 9
    // and 11.5.
    for (qreal ly = y + 4; ly < y + h - 2; ly += 2.5)
        Line(p, x + 2.5, ly, x + w - 2.5, ly, c::Slate400, 1);
}

void Folder(QPainter& p, const QColor& fill, const QColor& line) {
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(14.5, 5);
    back.lineTo(14.5, 13.5);
    back.closeSubpath();
    Shape(p, back, fill.darker(115), fill.darker(125), line);
    // The front covers the back from y = 7 down, and its upper edge is shifted to the right so
    // that the folder seems to stand open.
    Shape(p, Polygon({{1.5, 13.5}, {3, 7}, {15.5, 7}, {14.5, 13.5}}), fill.lighter(125), fill,
          line);
}

void Funnel(QPainter& p) {
    Shape(p, Polygon({{1.5, 2.5}, {13.5, 2.5}, {9, 8}, {9, 13.5}, {6, 12}, {6, 8}}), c::Blue300,
          c::Blue500, c::Blue700);
}

void PencilBadge(QPainter& p) {
    p.save();
    p.translate(11.5, 11.5);
    // The pencil is laid out upright around the origin with its tip at (0, 5.5); the turn brings
    // the tip to the lower left, near (7.6, 15.4). Restoring the painter keeps the transform from
    // later drawing.
    p.rotate(45);
    Shape(p, RoundRect(-1.6, -6, 3.2, 2, 0.5), c::Red300, c::Red500, c::Red700, 0.8);
    Shape(p, Polygon({{-1.6, -4}, {1.6, -4}, {1.6, 2.5}, {-1.6, 2.5}}), c::Amber300, c::Amber500,
          c::Amber700, 0.8);
    Shape(p, Polygon({{-1.6, 2.5}, {1.6, 2.5}, {0, 5.5}}), QColor(0xf5, 0xde, 0xb3),
          QColor(0xe0, 0xc0, 0x90), c::Brown700, 0.8);
    p.restore();
}

void PlusBadge(QPainter& p, const QColor& fill, const QColor& line, bool minus) {
    Shape(p, Circle(11.5, 11.5, 4), fill, line);
    Line(p, 9.5, 11.5, 13.5, 11.5, Qt::white, 1.6);
    if (!minus) Line(p, 11.5, 9.5, 11.5, 13.5, Qt::white, 1.6);
}

void RoundArrow(QPainter& p, bool right) {
    Shape(p, Circle(8, 8, 7), c::Blue300.lighter(105), c::Blue500, c::Blue700);
    p.save();
    if (!right) {
        // Together these map x to 16 - x, so the tip moves from 12.2 to 3.8 and the arrow points
        // left.
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(Polygon({{4, 6.8}, {8, 6.8}, {8, 4}, {12.2, 8}, {8, 12}, {8, 9.2}, {4, 9.2}}));
    p.restore();
}

void StraightArrow(QPainter& p, bool up) {
    QPolygonF arrow(
        {{8, 1.5}, {14.5, 8}, {10.5, 8}, {10.5, 14.5}, {5.5, 14.5}, {5.5, 8}, {1.5, 8}});
    // Flipping the points instead of the painter keeps the lighter green at the top for both
    // directions; the tip goes from 1.5 to 14.5.
    if (!up)
        for (QPointF& q : arrow)
            q.setY(16 - q.y());
    QPainterPath path;
    path.addPolygon(arrow);
    path.closeSubpath();
    Shape(p, path, c::Green300, c::Green500, c::Green700);
}

} // namespace hq::pic
