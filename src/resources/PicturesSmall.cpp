/*
 * Makes the 10 x 10 map pictures, the 16 x 16 arrows and the 50 x 50 portraits. Map pictures come
 * either from rows of characters, coloured through one table, or from an antialiased painter;
 * arrows and portraits are painted from shapes by a function that takes the variant as parameters.
 * Three public functions collect the finished images in a fixed order, and callers find a picture
 * by its place in the list.
 */
#include "resources/PictureKit.h"
#include "resources/Pictures.h"

#include <QRadialGradient>
#include <cmath>

namespace hq::pic {

namespace {

// Colours of the 10 x 10 map pictures, by the characters their rows use.
const std::vector<std::pair<char, QColor>> MapInk = {
    {'G', KeyGreen},
    {'k', QColor(0x14, 0x18, 0x20)},
    {'w', QColor(0xff, 0xff, 0xff)},
    {'s', QColor(0xd8, 0xdc, 0xe2)}, // stone
    {'S', QColor(0x9a, 0xa2, 0xae)}, // stone in shade
    {'r', QColor(0xe8, 0x4a, 0x3a)}, // roof
    {'R', QColor(0xa8, 0x28, 0x20)},
    {'b', QColor(0x3b, 0x6e, 0xd0)}, // turret roof
    {'d', QColor(0x6a, 0x42, 0x22)}, // door, wood
    {'y', QColor(0xff, 0xe0, 0x50)},
    {'o', QColor(0xff, 0xb0, 0x20)},
    {'m', QColor(0xd8, 0x30, 0x30)}, // monster
    {'M', QColor(0xff, 0x70, 0x60)},
};

// MapInk is filled during static initialisation, so no initialiser in another source file may
// depend on these pictures. A character missing from the table raises no error here; its pixel
// just stays transparent.
QImage Art(std::initializer_list<const char*> rows) {
    return PixelArt(rows, MapInk);
}

// Faction flag and object markers: the key green becomes the faction's colour. The
// bottom-left pixel stays clear, as the recolouring takes its colour as transparent.
std::vector<QImage> Markers() {
    // These are pixel art because recolouring replaces only the exact key green: antialiased edges
    // would mix it with the outline into other greens that stay behind. A new marker needs 'G' for
    // the faction's area and '.' at the start of its last row.
    return {
        Art({".kkkkkkkk.", ".kGGGGGGk.", ".kGGGGGGk.", ".kGGGGGGk.", ".kGGGGGGk.", ".kkkkkkkk.",
             ".k........", ".k........", ".k........", ".k........"}),
        Art({"....kk....", "...kGGk...", "..kGGGGk..", ".kGGGGGGk.", "kkkkkkkkkk", ".kGGGGGGk.",
             ".kGGkkGGk.", ".kGGkkGGk.", ".kkkkkkkk.", ".........."}),
        Art({"kkk.kk.kkk", "kGkkGGkkGk", "kGGGGGGGGk", "kkGGGGGGkk", ".kGGGGGGk.", ".kGGkkGGk.",
             ".kGkwwkGk.", ".kGkwwkGk.", ".kkkkkkkk.", ".........."}),
        Art({"....k.....", "....kGk...", "....kGGk..", "....kGGGk.", "....kkkkkk", "kkkkkkkkkk",
             ".kGGGGGGk.", "..kGGGGk..", "...kkkk...", ".........."}),
        Art({"...kkkk...", "..kGGGGk..", ".kGGGGGGk.", ".kGGGGGGk.", ".kGGGGGGk.", "..kGGGGk..",
             "...k..k...", "...k..k...", "...kddk...", "...kkkk..."}),
    };
}

QImage Monster() {
    return Art({"k........k", "kk......kk", ".kkkkkkkk.", ".kMMmmmmk.", ".kyymmyyk.", ".kmmmmmmk.",
                ".kmkwwkmk.", "..kmmmmk..", "...kkkk...", ".........."});
}

std::vector<QImage> Settlements() {
    // No row uses 'G', so these pictures carry no key green to recolour. The second one also fills
    // its bottom-left pixel, unlike the markers.
    return {
        Art({"....kk....", "...krrk...", "..krrrrk..", ".krrrrrrk.", "kkkkkkkkkk", ".kwwwwwwk.",
             ".kwwkkwwk.", ".kwwddwwk.", ".kkkkkkkk.", ".........."}),
        Art({"..........", "......kk..", ".....krrk.", "....krrrrk", "..k.kwwwwk", ".kRkkwwwwk",
             "kRRRkwddwk", "kwwwkwddwk", "kwdwkwddwk", "kkkkkkkkkk"}),
        Art({".b......b.", "bbb.kk.bbb", "ksk.bb.ksk", "ksskkkksSk", "ksssssssSk", "kskssskSSk",
             "ksssddssSk", "ksssddssSk", "kkkkkkkkkk", ".........."}),
    };
}

// Joins three ellipses and a flat bar into one cloud; dy moves the whole of it, negative values
// upwards. The bar is the lowest part and ends at y = 7 + dy.
void Cloud(QPainter& p, qreal dy, const QColor& top, const QColor& bottom) {
    QPainterPath cloud;
    cloud.addEllipse(QPointF(3.3, 4.6 + dy), 2.4, 2.1);
    cloud.addEllipse(QPointF(5.6, 3.6 + dy), 2.8, 2.6);
    cloud.addEllipse(QPointF(7.4, 5.0 + dy), 2.0, 1.8);
    cloud.addRoundedRect(QRectF(1.2, 4.4 + dy, 8, 2.6), 1.3, 1.3);
    // The parts overlap. The default odd-even rule would leave holes where two of them meet, so
    // the winding rule is set before simplified merges them; after that the outline follows only
    // the outer edge.
    cloud.setFillRule(Qt::WindingFill);
    Shape(p, cloud.simplified(), top, bottom, QColor(0x40, 0x4c, 0x5c), 0.8);
}

// The order is clear, winter, monsoon, storm, and ExtraPictures passes it on.
std::vector<QImage> Weathers() {
    return {
        MapPicture([](QPainter& p) { // clear
            p.setPen(QPen(QColor(0xf0, 0x9a, 0x10), 1.1, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 8; ++i) {
                // Eight rays, 45 degrees apart; the first runs from (8.4, 5) to (9.6, 5). Their
                // round caps reach inwards to 2.85 from the centre, and the disc painted
                // afterwards, 3.0 with its outline, covers them.
                const qreal a = i * M_PI / 4;
                p.drawLine(QPointF(5 + std::cos(a) * 3.4, 5 + std::sin(a) * 3.4),
                           QPointF(5 + std::cos(a) * 4.6, 5 + std::sin(a) * 4.6));
            }
            QRadialGradient g(4.3, 4.3, 3.2);
            g.setColorAt(0, QColor(0xff, 0xf6, 0xa0));
            g.setColorAt(1, QColor(0xff, 0xc0, 0x20));
            p.setBrush(g);
            p.setPen(QPen(QColor(0xc0, 0x70, 0x08), 0.8));
            p.drawEllipse(QPointF(5, 5), 2.6, 2.6);
        }),
        MapPicture([](QPainter& p) { // winter
            const QColor edge(0x1e, 0x40, 0x90), ice(0xe8, 0xf4, 0xff);
            // All the wide dark lines are drawn before the narrow light ones, which leaves a
            // border of (2.6 - 1.1) / 2 = 0.75 on each side. Drawing both colours line by line
            // would let a later dark line cut through the light ones at the centre.
            for (const auto& [color, width] : {std::pair{edge, 2.6}, std::pair{ice, 1.1}}) {
                p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
                for (int i = 0; i < 3; ++i) {
                    // Each line runs through the centre, so three lines at 90, 150 and 210 degrees
                    // make six arms. The first goes from (5, 8.8) to (5, 1.2).
                    const qreal a = i * M_PI / 3 + M_PI / 2;
                    p.drawLine(QPointF(5 + std::cos(a) * 3.8, 5 + std::sin(a) * 3.8),
                               QPointF(5 - std::cos(a) * 3.8, 5 - std::sin(a) * 3.8));
                }
            }
        }),
        MapPicture([](QPainter& p) { // monsoon
            p.setPen(QPen(QColor(0x2a, 0x6c, 0xe0), 1.1, Qt::SolidLine, Qt::RoundCap));
            for (const qreal x : {3.0, 5.5, 8.0})
                p.drawLine(QPointF(x, 7.2), QPointF(x - 0.8, 9.3));
            // Raised by 1.2, the cloud ends at y = 5.8 and leaves room for the rain, which starts
            // at 7.2.
            Cloud(p, -1.2, QColor(0xe4, 0xea, 0xf0), QColor(0xa8, 0xb4, 0xc2));
        }),
        MapPicture([](QPainter& p) { // storm
            // The cloud ends at y = 5.6 and the bolt starts at 4.8, so the bolt must be painted
            // second to stand in front.
            Cloud(p, -1.4, QColor(0xb0, 0xb8, 0xc4), QColor(0x6c, 0x76, 0x84));
            Shape(
                p,
                Polygon(
                    {{5.6, 4.8}, {3.4, 8}, {5, 8}, {4.2, 10}, {7.2, 6.6}, {5.6, 6.6}, {6.6, 4.8}}),
                QColor(0xff, 0xf0, 0x70), QColor(0xff, 0xc0, 0x20), QColor(0x9a, 0x5a, 0x08), 0.6);
        }),
    };
}

QImage Gate() {
    return MapPicture([](QPainter& p) {
        QRadialGradient g(5, 5, 4.6);
        g.setColorAt(0, QColor(0xd0, 0xf8, 0xff));
        g.setColorAt(0.45, QColor(0x60, 0xc8, 0xf0));
        g.setColorAt(1, QColor(0x50, 0x30, 0xb0));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x2a, 0x14, 0x70), 1));
        p.drawEllipse(QPointF(5, 5), 4.3, 4.3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xe8, 0xe0, 0xff), 0.9, Qt::SolidLine, Qt::RoundCap));
        // drawArc takes sixteenths of a degree: the arc starts at 30 degrees and runs 200
        // counter-clockwise, over the top and down the left side.
        p.drawArc(QRectF(2.4, 2.4, 5.2, 5.2), 30 * 16, 200 * 16);
    });
}

QImage Battle() {
    return MapPicture([](QPainter& p) {
        for (const bool mirror : {false, true}) {
            p.save();
            if (mirror) {
                // Translating first and then scaling maps x to 10 - x, so (1.4, 1.4) becomes (8.6,
                // 1.4). In the opposite order the sword would land outside the picture.
                p.translate(10, 0);
                p.scale(-1, 1);
            }
            // The dark line under the light one leaves an edge of 0.7 on each side of the blade.
            Line(p, 1.4, 1.4, 7.4, 7.4, QColor(0x20, 0x24, 0x2c), 2.6);
            Line(p, 1.4, 1.4, 7.4, 7.4, QColor(0xee, 0xf2, 0xf6), 1.2);
            Line(p, 5.2, 8.6, 8.6, 5.2, QColor(0x6a, 0x42, 0x22), 1.6); // guard
            Line(p, 7.6, 7.6, 9.0, 9.0, QColor(0x6a, 0x42, 0x22), 1.8);
            p.restore();
        }
    });
}

QImage Star() {
    return MapPicture([](QPainter& p) {
        // The centre is at 5.4 because a five-pointed star reaches farther up than down: the top
        // tip is at y = 0.8, the lower tips at about 9.1, which looks centred in 10 pixels.
        const QPainterPath star = StarPath(5, 5.4, 5, 2.0, 4.6);
        Shape(p, star, QColor(0xff, 0xf0, 0x80), QColor(0xf5, 0xa8, 0x10), QColor(0x8a, 0x50, 0x08),
              0.8);
    });
}

// An arrow pointing right, centred on (8, 8), in one of the three styles.
QImage Arrow(int dir, int style) {
    // Six directions clockwise in steps of 60 degrees, starting with up; angles are clockwise from
    // the right. dir is not checked and must be 0 to 5.
    static const qreal angles[] = {-90, -30, 30, 90, 150, 210};
    QImage image = NewImage(16, 16);
    TAntialiased p(image);
    // Moving the origin before turning makes the arrow rotate about the middle of the picture. For
    // dir 0 the tip of the large arrow, (7.5, 0), ends up at (8, 0.5).
    p.translate(8, 8);
    p.rotate(angles[dir]);
    if (style == 0) {
        const QPainterPath a = Polygon(
            {{-6.5, -2}, {0.5, -2}, {0.5, -5.5}, {7.5, 0}, {0.5, 5.5}, {0.5, 2}, {-6.5, 2}});
        Shape(p, a, QColor(0xff, 0xe8, 0x70), QColor(0xf5, 0x9e, 0x0b), QColor(0x5a, 0x2e, 0x04),
              1.2);
    } else {
        const QPainterPath a = Polygon(
            {{-5, -1.4}, {0.5, -1.4}, {0.5, -4.2}, {6, 0}, {0.5, 4.2}, {0.5, 1.4}, {-5, 1.4}});
        // Style 1 has a slightly see-through fill, alpha 215, under a solid outline. Every style
        // other than 0 and 1 falls through to green.
        if (style == 1)
            Shape(p, a, QColor(255, 255, 255, 215), QColor(0xd6, 0xdc, 0xe4, 215),
                  QColor(0x30, 0x38, 0x44), 1);
        else
            Shape(p, a, QColor(0x9a, 0xf5, 0xb8), QColor(0x22, 0xc5, 0x5e),
                  QColor(0x0c, 0x4a, 0x22), 1);
    }
    return image;
}

// Paints a portrait in layers: background, glow, body, neck, face, beard, eyes, mouth, headgear.
// The headgear callback draws last, in the same 50 x 50 coordinates, and so can cover the face; it
// must not be empty, as calling an empty std::function throws.
QImage Avatar(const QColor& top, const QColor& bottom,
              const std::function<void(QPainter&)>& headgear, const QColor& tunic, bool beard) {
    QImage image = NewImage(50, 50);
    TAntialiased p(image);
    QLinearGradient bg(0, 0, 0, 50);
    bg.setColorAt(0, top);
    bg.setColorAt(1, bottom);
    p.fillRect(0, 0, 50, 50, bg);
    QRadialGradient glow(25, 20, 26);
    glow.setColorAt(0, QColor(255, 255, 255, 60));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, 50, 50, glow);

    QPainterPath body;
    // The body starts and ends at y = 51, below the picture, so that the outline along its lower
    // edge is not seen.
    body.moveTo(5, 51);
    body.cubicTo(5, 38, 14, 34, 25, 34);
    body.cubicTo(36, 34, 45, 38, 45, 51);
    body.closeSubpath();
    Shape(p, body, tunic.lighter(120), tunic.darker(110), tunic.darker(180), 1.2);
    // The neck, from y = 30 to 37, overlaps the shoulders and is itself overlapped by the chin,
    // which reaches y = 33.
    Shape(p, RoundRect(21, 30, 8, 7, 2), c::Skin, c::Skin.darker(115), QColor(0x9a, 0x6a, 0x40), 1);
    // The bright point lies up and left of the face's centre (25, 23), as if lit from there.
    QRadialGradient face(22, 21, 12);
    face.setColorAt(0, c::Skin.lighter(108));
    face.setColorAt(1, c::Skin.darker(112));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x9a, 0x6a, 0x40), 1));
    p.drawEllipse(QPointF(25, 23), 8.5, 10);
    if (beard) {
        QPainterPath b;
        b.moveTo(17, 24);
        b.cubicTo(17, 36, 22, 39, 25, 39);
        b.cubicTo(28, 39, 33, 36, 33, 24);
        // The upper edge sags to about y = 27.8 in the middle, which keeps the beard clear of the
        // eyes, whose lower edge is at 23.9.
        b.cubicTo(31, 29, 19, 29, 17, 24);
        Shape(p, b, QColor(0xf4, 0xf4, 0xf4), QColor(0xc8, 0xcc, 0xd2), QColor(0x80, 0x86, 0x90),
              1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x20, 0x18));
    p.drawEllipse(QPointF(21.5, 22.5), 1.2, 1.4);
    p.drawEllipse(QPointF(28.5, 22.5), 1.2, 1.4);
    if (!beard) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x9a, 0x50, 0x40), 1, Qt::SolidLine, Qt::RoundCap));
        // From 200 to 340 degrees, in sixteenths, the arc follows the bottom of the ellipse and
        // gives a smile. A beard takes up this place, hence the condition.
        p.drawArc(QRectF(22, 25, 6, 4), 200 * 16, 140 * 16);
    }
    headgear(p);
    return image;
}

} // namespace

// The list holds markers at 0 to 4, the monster at 5, settlements at 6 to 8, weathers at 9 to 12,
// then gate, battle and star at 13 to 15. Adding a picture to one of the groups shifts all that
// follow.
std::vector<QImage> ExtraPictures() {
    std::vector<QImage> list = Markers();
    list.push_back(Monster());
    for (const QImage& s : Settlements())
        list.push_back(s);
    for (const QImage& w : Weathers())
        list.push_back(w);
    list.push_back(Gate());
    list.push_back(Battle());
    list.push_back(Star());
    return list;
}

// A picture's place is style * 6 + dir; style 1 with dir 2 is number 8.
std::vector<QImage> ArrowPictures() {
    std::vector<QImage> list;
    for (int style = 0; style < 3; ++style)
        for (int dir = 0; dir < 6; ++dir)
            list.push_back(Arrow(dir, style));
    return list;
}

std::vector<QImage> AvatarPictures() {
    const auto helmet = [](QPainter& p) {
        Shape(p, Polygon({{25, 2}, {28, 7}, {22, 7}}), c::Red300, c::Red500, c::Red700, 1);
        QPainterPath dome;
        dome.moveTo(14.5, 20);
        dome.cubicTo(13.5, 4, 36.5, 4, 35.5, 20);
        dome.closeSubpath();
        Shape(p, dome, QColor(0xee, 0xf2, 0xf6), QColor(0x8a, 0x94, 0xa2), QColor(0x3a, 0x42, 0x4e),
              1.2);
        Shape(p, RoundRect(13.5, 16.5, 23, 3.6, 1.5), QColor(0xe0, 0xb4, 0x50),
              QColor(0xa8, 0x7a, 0x24), QColor(0x5a, 0x40, 0x10), 1);
        // The nose guard, x = 23.8 to 26.2, fits between the eyes, which leave 22.7 to 27.3 free.
        Shape(p, RoundRect(23.8, 19.5, 2.4, 6, 1), QColor(0xc8, 0xcc, 0xd4),
              QColor(0x8a, 0x94, 0xa2), QColor(0x3a, 0x42, 0x4e), 0.8);
    };
    const auto hat = [](QPainter& p) {
        Shape(p, Polygon({{18, 16}, {28, 0.5}, {33, 16}}), QColor(0x9a, 0x70, 0xf0),
              QColor(0x5a, 0x30, 0xb0), QColor(0x2a, 0x14, 0x60), 1.2);
        // The brim comes after the cone and hides its base at y = 16.
        Shape(p, RoundRect(11, 14.5, 28, 4, 2), QColor(0x8a, 0x60, 0xe0), QColor(0x4c, 0x28, 0x9a),
              QColor(0x2a, 0x14, 0x60), 1.2);
        // The star is text, so its look depends on the fonts available.
        Glyphs(p, QString(QChar(0x2605)), 26.5, 10, 6, QColor(0xff, 0xe0, 0x60));
    };
    const auto hood = [](QPainter& p) {
        QPainterPath h;
        h.moveTo(12, 38);
        h.cubicTo(8, 22, 11, 8, 25, 8);
        h.cubicTo(39, 8, 42, 22, 38, 38);
        // The path turns back here along an inner curve, which leaves an opening for the face; at
        // its sides it meets the face's edges, x = 16.5 and 33.5.
        h.lineTo(33.5, 34);
        h.cubicTo(35, 24, 32, 15.5, 25, 15.5);
        h.cubicTo(18, 15.5, 15, 24, 16.5, 34);
        h.closeSubpath();
        Shape(p, h, QColor(0x4a, 0xa8, 0x5a), QColor(0x24, 0x64, 0x32), QColor(0x12, 0x3c, 0x1c),
              1.2);
    };
    return {
        Avatar(QColor(0x3a, 0x5a, 0x8c), QColor(0x1c, 0x2c, 0x48), helmet, QColor(0xb0, 0x30, 0x30),
               false),
        Avatar(QColor(0x3c, 0x2e, 0x6c), QColor(0x18, 0x12, 0x30), hat, QColor(0x50, 0x38, 0xa0),
               true),
        Avatar(QColor(0xd8, 0xa8, 0x58), QColor(0x8a, 0x5a, 0x24), hood, QColor(0x8a, 0x5a, 0x30),
               false),
    };
}

} // namespace hq::pic
