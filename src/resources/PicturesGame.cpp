/*
 * Paints the first twenty 16 x 16 button pictures, the ones for items, map objects and game
 * notices. Each function draws one picture from overlapping shapes, back to front, and small
 * helpers cover the parts that repeat. AddGamePictures sends the functions through Icon in list
 * order and appends the results. Since every picture has its own painter, a function may leave the
 * coordinate system turned or a pen set when it returns.
 */
#include "resources/PictureKit.h"
#include "resources/Pictures.h"

#include <QRadialGradient>
#include <cmath>

namespace hq::pic {

namespace {

void Unknown(QPainter& p) {
    Shape(p, RoundRect(2.5, 2.5, 11, 11, 2), c::Slate200, c::Slate300, c::Slate600);
    Glyphs(p, QStringLiteral("?"), 8, 8.2, 10, c::Slate600);
}

void Men(QPainter& p) {
    Person(p, 8, 1, 1, c::Blue500, c::Blue700);
}

void Monsters(QPainter& p) {
    // The horns come before the head, which hides their lower ends: the top curve of the head
    // peaks at y = 4, while the horns reach down to y = 6.
    Shape(p, Polygon({{3, 1}, {6, 5}, {3.5, 6}}), c::Slate100, c::Slate300, c::Slate600, 0.8);
    Shape(p, Polygon({{13, 1}, {10, 5}, {12.5, 6}}), c::Slate100, c::Slate300, c::Slate600, 0.8);
    QPainterPath head;
    head.moveTo(2.5, 7);
    head.cubicTo(2.5, 3, 13.5, 3, 13.5, 7);
    head.cubicTo(13.5, 11, 11, 14.5, 8, 14.5);
    head.cubicTo(5, 14.5, 2.5, 11, 2.5, 7);
    Shape(p, head, c::Red500, c::Red700);
    Shape(p, Polygon({{4.5, 7}, {7, 8}, {5, 9}}), c::Yellow300, c::Amber500, c::Ink, 0.6);
    Shape(p, Polygon({{11.5, 7}, {9, 8}, {11, 9}}), c::Yellow300, c::Amber500, c::Ink, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(Polygon({{5.5, 11}, {6.6, 11}, {6, 13}}));
    p.drawPath(Polygon({{9.4, 11}, {10.5, 11}, {10, 13}}));
}

void Horses(QPainter& p) {
    QPainterPath h;
    h.moveTo(12.5, 15);
    h.cubicTo(13.5, 11, 13.5, 6, 11.5, 3.5);
    h.lineTo(11, 1);
    h.lineTo(9.5, 2.8);
    h.cubicTo(7.5, 3, 5.5, 4.5, 2.5, 9);
    h.cubicTo(2, 10, 2.5, 11.5, 4, 11.5);
    h.cubicTo(5.5, 11.5, 6.5, 10.5, 8, 9.5);
    h.cubicTo(8.5, 11.5, 7.5, 13.5, 6.5, 15);
    // Closing the path draws the straight lower edge from (6.5, 15) back to (12.5, 15).
    h.closeSubpath();
    Shape(p, h, c::Brown300, c::Brown500, c::Brown700);
    Line(p, 11.8, 3.5, 13.2, 9, c::Brown700, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(c::Ink);
    p.drawEllipse(QPointF(8, 5.6), 0.9, 0.9);
}

void Wagons(QPainter& p) {
    Line(p, 0.8, 8, 3, 8, c::Brown700, 1.2);
    Shape(p, RoundRect(2.5, 4.5, 12, 5.5, 1), c::Brown300, c::Brown500, c::Brown700);
    Line(p, 6.5, 5, 6.5, 9.5, c::Brown700, 0.8);
    Line(p, 10.5, 5, 10.5, 9.5, c::Brown700, 0.8);
    // The wheels follow the box because they overlap it: their top is at y = 12 - 2.6 = 9.4 and
    // the box ends at y = 10. Pen and brush are set again for each hub, so the hub does not depend
    // on what Shape leaves behind.
    for (const qreal x : {5.0, 12.0}) {
        Shape(p, Circle(x, 12, 2.6), c::Slate600, c::Slate700, c::Ink);
        p.setPen(Qt::NoPen);
        p.setBrush(c::Slate300);
        p.drawEllipse(QPointF(x, 12), 0.9, 0.9);
    }
}

void Weaponry(QPainter& p) {
    // The sword is laid out upright around (0, 0), then moved to the middle of the picture and
    // turned 45 degrees clockwise. The tip at (0, -9.5) thus lands near (14.7, 1.3), the upper
    // right corner. The move must come before the turn, and anything drawn later in this function
    // is turned as well.
    p.translate(8, 8);
    p.rotate(45);
    Shape(p, Polygon({{-1.6, -8}, {0, -9.5}, {1.6, -8}, {1.6, 2.5}, {-1.6, 2.5}}), c::Paper,
          c::Slate300, c::Slate600, 0.9);
    Line(p, 0, -8, 0, 2, c::Slate400, 0.6);
    Shape(p, RoundRect(-4.5, 2.3, 9, 2, 0.8), c::Amber300, c::Amber500, c::Amber700, 0.8);
    Shape(p, RoundRect(-1, 4.3, 2, 3.2, 0.5), c::Brown500, c::Brown700, c::Brown700, 0.6);
    Shape(p, Circle(0, 8.4, 1.3), c::Amber300, c::Amber500, c::Amber700, 0.7);
}

void Coin(QPainter& p, qreal cx, qreal cy, qreal r) {
    // The light spot sits 0.4 r left of and above the centre. The farthest point of the rim is
    // then about 1.57 r away, so a gradient radius of 1.6 r spreads the shading over the whole
    // coin.
    QRadialGradient g(cx - r * 0.4, cy - r * 0.4, r * 1.6);
    g.setColorAt(0, c::Paper);
    g.setColorAt(1, c::Slate400);
    p.setBrush(g);
    p.setPen(QPen(c::Slate600, 1));
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c::Slate400, 0.8));
    // The inner ring needs r to be greater than 1.8; the coin of radius 4.3 gets a ring of 2.5.
    p.drawEllipse(QPointF(cx, cy), r - 1.8, r - 1.8);
}

void Silver(QPainter& p) {
    // Builds the stack from the bottom up. The tops lie at y = 10.9, 8.5, 6.1 and 3.7; each disk
    // is 3.6 high but only 2.4 above the last, so it covers 1.2 of the one below.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 12.5 - i * 2.4;
        QPainterPath disk;
        disk.addRoundedRect(QRectF(0.8, y - 1.6, 9.4, 3.6), 1.8, 1.8);
        Shape(p, disk, c::Paper, c::Slate400, c::Slate600, 0.9);
    }
    Coin(p, 11, 10.5, 4.3);
}

void Log(QPainter& p, qreal cx, qreal cy) {
    Shape(p, Circle(cx, cy, 3.3), c::Brown300, c::Brown500, c::Brown700);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c::Brown700, 0.6));
    p.drawEllipse(QPointF(cx, cy), 1.6, 1.6);
}

void Materials(QPainter& p) {
    Log(p, 4.2, 11.5);
    Log(p, 11.8, 11.5);
    Log(p, 8, 5.2);
}

void Goods(QPainter& p) {
    Sack(p, 0, 0.5, 1);
}

void Building(QPainter& p) {
    House(p, 1.5, 1.5, 13, 13, c::Red500);
}

void Fort(QPainter& p) {
    // The merlons reach down to y = 4.5 and the wall painted next starts at 3.5, so their lower
    // ends disappear behind it.
    for (const qreal x : {3.0, 6.9, 10.8})
        Shape(p, RoundRect(x, 1.5, 2.2, 3, 0.3), c::Slate200, c::Slate300, c::Slate700);
    Shape(p, RoundRect(3.5, 3.5, 9, 11, 0.5), c::Slate200, c::Slate400, c::Slate700);
    QPainterPath door;
    door.moveTo(6.5, 14.5);
    door.lineTo(6.5, 11);
    // Qt counts angles counter-clockwise from the right, so 180 is the left end, (6.5, 11), where
    // the line before stopped. The sweep of -180 passes over the top to (9.5, 11); +180 would bend
    // the arch downwards.
    door.arcTo(QRectF(6.5, 9.5, 3, 3), 180, -180);
    door.lineTo(9.5, 14.5);
    Shape(p, door, c::Brown500, c::Brown700, c::Brown700, 0.8);
    Line(p, 6, 5.5, 6, 7.5, c::Slate700, 1.2);
    Line(p, 10, 5.5, 10, 7.5, c::Slate700, 1.2);
}

void Ship(QPainter& p) {
    // The mast goes first: the sail then covers its middle and the hull, from y = 9.5, its foot.
    Line(p, 8, 1, 8, 10, c::Brown700, 1.1);
    Shape(p, Polygon({{8.5, 1.5}, {12, 2.5}, {8.5, 3.5}}), c::Red300, c::Red500, c::Red700, 0.6);
    QPainterPath sail;
    sail.moveTo(3.5, 3.5);
    sail.quadTo(8, 5, 12.5, 3.5);
    sail.lineTo(12.5, 8.5);
    sail.quadTo(8, 10, 3.5, 8.5);
    sail.closeSubpath();
    Shape(p, sail, c::Paper, c::Slate200, c::Slate500);
    QPainterPath hull;
    hull.moveTo(1, 9.5);
    hull.lineTo(15, 9.5);
    hull.quadTo(13.5, 14, 11.5, 14);
    hull.lineTo(4.5, 14);
    hull.quadTo(2.5, 14, 1, 9.5);
    Shape(p, hull, c::Brown300, c::Brown500, c::Brown700);
}

void Balloon(QPainter& p) {
    Line(p, 4.2, 9, 6.8, 12.5, c::Brown700, 0.8);
    Line(p, 11.8, 9, 9.2, 12.5, c::Brown700, 0.8);
    QPainterPath b;
    b.moveTo(8, 11);
    b.cubicTo(2, 8, 2, 0.5, 8, 0.5);
    b.cubicTo(14, 0.5, 14, 8, 8, 11);
    Shape(p, b, c::Red300, c::Red500, c::Red700);
    QPainterPath stripe;
    // The stripe shares both end points with the balloon and only pulls its control points closer
    // to the middle. Its half width is therefore about 1.9 where the balloon has 4.5, and it
    // narrows along with it.
    stripe.moveTo(8, 11);
    stripe.cubicTo(5.5, 8, 5.5, 0.5, 8, 0.5);
    stripe.cubicTo(10.5, 0.5, 10.5, 8, 8, 11);
    Shape(p, stripe, c::Yellow300, c::Amber500, c::Red700, 0.8);
    // The basket is painted last to hide the lower ends of the ropes at y = 12.5.
    Shape(p, RoundRect(6.3, 12.3, 3.4, 2.8, 0.6), c::Brown300, c::Brown500, c::Brown700, 0.8);
}

void Skill(QPainter& p) {
    Book(p, 2, 1, 12, 14, c::Blue500);
}

void Cast(QPainter& p) {
    Shape(p,
          Polygon({{10, 0.8}, {3, 9}, {7.2, 9}, {5.5, 15.2}, {13, 6.5}, {8.7, 6.5}, {11.2, 0.8}}),
          c::Yellow300, c::Amber500, c::Amber700);
}

void Event(QPainter& p) {
    Shape(p, Circle(8, 8, 6.8), c::Blue300, c::Blue500, c::Blue700);
    Glyphs(p, QStringLiteral("i"), 8, 8.3, 10, Qt::white);
}

void Warning(QPainter& p) {
    QPainterPath t;
    t.moveTo(8, 1.2);
    t.lineTo(15, 14.3);
    t.lineTo(1, 14.3);
    t.closeSubpath();
    Shape(p, t, c::Yellow300, c::Amber500, c::Amber700);
    Line(p, 8, 5.5, 8, 9.5, c::Ink, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(c::Ink);
    p.drawEllipse(QPointF(8, 12), 1.05, 1.05);
}

void Magic(QPainter& p) {
    Shape(p, RoundRect(3, 3, 10, 10, 0.5), c::Parchment, QColor(0xe8, 0xd0, 0xa0), c::Brown700);
    // The two rollers span y = 1.2 to 4.2 and 11.8 to 14.8, so they cover both ends of the sheet,
    // which runs from 3 to 13.
    for (const qreal y : {1.2, 11.8})
        Shape(p, RoundRect(1.5, y, 13, 3, 1.5), QColor(0xf0, 0xd8, 0xa8), QColor(0xc8, 0xa0, 0x60),
              c::Brown700);
    const QPainterPath star = StarPath(8, 8.2, 4, 1.1, 3.2);
    Shape(p, star, c::Purple300, c::Purple500, c::Purple700, 0.6);
}

void Produce(QPainter& p) {
    // The hammer is drawn upright around (0, 0) and turned 40 degrees clockwise. The head comes
    // after the handle and covers its top 0.5.
    p.translate(8, 8);
    p.rotate(40);
    Shape(p, RoundRect(-1.1, -3, 2.2, 10.5, 0.8), c::Brown300, c::Brown500, c::Brown700, 0.9);
    Shape(p, RoundRect(-5.5, -6.5, 11, 4, 1), c::Slate300, c::Slate500, c::Slate700);
}

void Factions(QPainter& p) {
    QPainterPath shield;
    shield.moveTo(2, 2);
    shield.lineTo(14, 2);
    shield.lineTo(14, 7);
    shield.cubicTo(14, 11, 11, 13.5, 8, 15);
    shield.cubicTo(5, 13.5, 2, 11, 2, 7);
    shield.closeSubpath();
    Shape(p, shield, c::Blue300, c::Blue500, c::Slate700, 0);
    // The clip trims plain rectangles to the curved edge of the shield; the paler one imitates the
    // gradient of the left half. The clip has to go before the outline is drawn, or it would cut
    // away the outer half of the stroke.
    p.save();
    p.setClipPath(shield);
    p.fillRect(QRectF(8, 0, 8, 16), c::Red500);
    p.fillRect(QRectF(8, 0, 8, 5), c::Red300);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c::Slate700, 1));
    // Outlined only now, because the red half has painted over the edge.
    p.drawPath(shield);
    Line(p, 8, 2.5, 8, 14.5, Qt::white, 1.2);
}

} // namespace

// Appends pictures 0 to 19, so this group must be added to an empty list for the numbers in
// Pictures.h to hold.
void AddGamePictures(std::vector<QImage>& list) {
    for (const auto& paint :
         {Unknown,  Men,  Monsters, Horses,  Wagons, Weaponry, Silver,  Materials, Goods, // items
          Building, Fort, Ship,     Balloon,                                              // objects
          Skill,    Cast, Event,    Warning, Magic,  Produce,  Factions})
        list.push_back(Icon(paint));
}

} // namespace hq::pic
