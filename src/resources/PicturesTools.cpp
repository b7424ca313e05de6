/*
 * Draws the small pictures for the map tools, the unit tools and the dialogs, one function per
 * picture. The painters share a coordinate square of about 16 units and build their pictures from
 * the kit's shapes, with later shapes covering earlier ones. AddToolPictures runs them in a fixed
 * order through Icon and appends the results to the caller's list, so a picture is known only by
 * its position there.
 */
#include "resources/PictureKit.h"
#include "resources/Pictures.h"

#include <QRadialGradient>
#include <cmath>

namespace hq::pic {

namespace {

// Corners are set every 60 degrees, starting at the right, so the hex has points left and right
// and flat edges above and below. The first corner must use moveTo, or the outline would begin at
// the origin.
QPainterPath Hexagon(qreal cx, qreal cy, qreal r) {
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * M_PI / 3;
        const QPointF q(cx + std::cos(a) * r, cy + std::sin(a) * r);
        i == 0 ? hex.moveTo(q) : hex.lineTo(q);
    }
    hex.closeSubpath();
    return hex;
}

void MapList(QPainter& p) {
    Document(p, 1.5, 1, 10.5, 14);
    // The gradient's centre lies up and to the left of the badge's own centre, which puts the
    // bright spot where light from the top left would fall.
    QRadialGradient g(10.5, 10, 5);
    g.setColorAt(0, c::Yellow300);
    g.setColorAt(1, c::Amber500);
    p.setBrush(g);
    p.setPen(QPen(c::Amber700, 1));
    p.drawEllipse(QPointF(11.5, 11.5), 3.6, 3.6);
    Line(p, 11.5, 10, 11.5, 13, c::Amber700, 1);
}

void Fog(QPainter& p) {
    QPainterPath cloud;
    cloud.addEllipse(QPointF(5.5, 7), 3.2, 3);
    cloud.addEllipse(QPointF(9.5, 5.5), 3.8, 3.6);
    cloud.addEllipse(QPointF(12.3, 8), 2.6, 2.4);
    cloud.addRoundedRect(QRectF(2.5, 6.5, 12.3, 4), 2, 2);
    // With the default odd-even rule, places where two of the overlapping puffs meet would become
    // holes. Winding fill joins them, and simplified then removes the inner edges so that only the
    // cloud's rim is outlined.
    cloud.setFillRule(Qt::WindingFill);
    Shape(p, cloud.simplified(), c::Slate100, c::Slate300, c::Slate600);
    Line(p, 1.5, 12.8, 10.5, 12.8, c::Slate500, 1.3);
    Line(p, 5, 14.8, 14.5, 14.8, c::Slate500, 1.3);
}

void Flags(QPainter& p) {
    Line(p, 3.5, 1.5, 3.5, 15, c::Slate700, 1.4);
    QPainterPath cloth;
    cloth.moveTo(4, 2);
    cloth.cubicTo(7, 0.5, 9.5, 3.5, 13.5, 2);
    cloth.lineTo(13.5, 9);
    // The lower edge is the upper one moved down by 7 and drawn backwards, so the cloth keeps the
    // same width along its wave.
    cloth.cubicTo(9.5, 10.5, 7, 7.5, 4, 9);
    cloth.closeSubpath();
    Shape(p, cloth, c::Red300, c::Red500, c::Red700);
}

void MapIcons(QPainter& p) {
    QPainterPath pin;
    pin.moveTo(8, 15);
    pin.cubicTo(6, 11.5, 3, 9.5, 3, 6);
    pin.cubicTo(3, 3, 5.3, 1, 8, 1);
    pin.cubicTo(10.7, 1, 13, 3, 13, 6);
    pin.cubicTo(13, 9.5, 10, 11.5, 8, 15);
    Shape(p, pin, c::Red300, c::Red500, c::Red700);
    Shape(p, Circle(8, 6, 2), c::Paper, c::Slate200, c::Red700, 0.8);
}

void MapCentre(QPainter& p) {
    // The larger house is painted first, so that the small one stands in front of it.
    House(p, 6, 3.5, 9.5, 11, c::Blue500);
    House(p, 0.5, 6.5, 8, 8, c::Red500);
}

void MapText(QPainter& p) {
    Glyphs(p, QStringLiteral("A"), 5.5, 8, 13, c::Slate700);
    Glyphs(p, QStringLiteral("b"), 12, 9, 10, c::Blue500);
}

void MapObjects(QPainter& p) {
    // The pole goes in before the house, whose roof can then cover its foot.
    Line(p, 11.5, 1, 11.5, 6, c::Slate700, 1);
    Shape(p, Polygon({{12, 1.2}, {15.5, 2.4}, {12, 3.6}}), c::Green300, c::Green500, c::Green700,
          0.6);
    House(p, 1, 4, 13, 11, c::Slate500);
}

void Underworld(QPainter& p) {
    QPainterPath arch;
    arch.moveTo(1, 15);
    arch.lineTo(1, 8);
    arch.cubicTo(1, 1.5, 15, 1.5, 15, 8);
    arch.lineTo(15, 15);
    arch.closeSubpath();
    Shape(p, arch, c::Brown500, c::Brown700, QColor(0x3e, 0x24, 0x10));
    QPainterPath mouth;
    mouth.moveTo(3.5, 15);
    mouth.lineTo(3.5, 9);
    mouth.cubicTo(3.5, 4, 12.5, 4, 12.5, 9);
    mouth.lineTo(12.5, 15);
    mouth.closeSubpath();
    Shape(p, mouth, QColor(0x10, 0x0c, 0x08), QColor(0x2a, 0x20, 0x18), QColor(0x3e, 0x24, 0x10),
          0.8);
    // The steps narrow with depth, from 7 to 4 to 1 wide, while the left edge moves in by 1.5 each
    // time. All three therefore stay centred on x 8.
    for (int i = 0; i < 3; ++i)
        Shape(p, RoundRect(4.5 + i * 1.5, 8.5 + i * 2.2, 7 - i * 3, 1.6, 0.4), c::Slate300,
              c::Slate400, c::Slate600, 0.5);
}

void MyFaction(QPainter& p) {
    Person(p, 7, 1.5, 1, c::Green500, c::Green700);
    const QPainterPath star = StarPath(12.2, 4.2, 5, 1.4, 3.4);
    Shape(p, star, c::Yellow300, c::Amber500, c::Amber700, 0.7);
}

void AllFactions(QPainter& p) {
    Person(p, 4.2, 0.5, 0.75, c::Red500, c::Red700);
    Person(p, 11.8, 0.5, 0.75, c::Green500, c::Green700);
    // The middle figure is larger and comes last, so it stands in front of the other two.
    Person(p, 8, 3.2, 0.9, c::Blue500, c::Blue700);
}

void LongItemTypes(QPainter& p) {
    Shape(p, RoundRect(1.5, 1.5, 13, 8, 1), c::Paper, c::Slate100, c::Slate500);
    Line(p, 1.5, 4.5, 14.5, 4.5, c::Slate400, 1);
    Line(p, 6, 1.5, 6, 9.5, c::Slate400, 1);
    Line(p, 10.5, 1.5, 10.5, 9.5, c::Slate400, 1);
    Shape(p,
          Polygon({{1, 12.5},
                   {4, 10},
                   {4, 11.5},
                   {12, 11.5},
                   {12, 10},
                   {15, 12.5},
                   {12, 15},
                   {12, 13.5},
                   {4, 13.5},
                   {4, 15}}),
          c::Blue300, c::Blue500, c::Blue700, 0.8);
}

void Manager(QPainter& p) {
    // Hexes of this radius would touch exactly with centres 6.45 apart across and 7.45 down. Here
    // the distances are 6.4 and 7.2, so the borders overlap slightly and no gap shows.
    const qreal r = 4.3;
    Shape(p, Hexagon(11.2, 8, r), c::Blue300, c::Blue500, c::Blue700);
    Shape(p, Hexagon(4.8, 4.4, r), c::Green300, c::Green500, c::Green700);
    Shape(p, Hexagon(4.8, 11.6, r), QColor(0xf6, 0xdc, 0x9c), QColor(0xd9, 0xae, 0x5e),
          c::Brown700);
}

void Ok(QPainter& p) {
    Shape(p, Circle(8, 8, 7), c::Green300, c::Green500, c::Green700);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{4.6, 8.2}, {7, 10.6}, {11.4, 5.6}}));
}

void Failed(QPainter& p) {
    Shape(p, Circle(8, 8, 7), c::Red300, c::Red500, c::Red700);
    Line(p, 5.4, 5.4, 10.6, 10.6, Qt::white, 2);
    Line(p, 10.6, 5.4, 5.4, 10.6, Qt::white, 2);
}

void ItemEditor(QPainter& p) {
    // The three editor pictures each paint their subject first and the pencil over it, so the
    // badge stays whole.
    Sack(p, -1, 0, 0.9);
    PencilBadge(p);
}

void SkillEditor(QPainter& p) {
    Book(p, 1, 0.5, 11, 13, c::Blue500);
    PencilBadge(p);
}

void ObjectEditor(QPainter& p) {
    House(p, 0.5, 0.5, 12, 12, c::Red500);
    PencilBadge(p);
}

void Options(QPainter& p) {
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth takes four of the 32 points: two on the outer radius, then two on the inner.
        // The half step back places points 0 and 1 at -5.6 and +5.6 degrees, so the first tooth
        // points straight to the right.
        const qreal a = (i - 0.5) * M_PI * 2 / (teeth * 4);
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? 7.2 : 5.4;
        const QPointF q(8 + std::cos(a) * r, 8 + std::sin(a) * r);
        i == 0 ? gear.moveTo(q) : gear.lineTo(q);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(8, 8), 2.3, 2.3);
    // Cutting the hole out of the path, instead of painting a disc over it, lets the background
    // show through the middle.
    Shape(p, gear.subtracted(hole), c::Slate300, c::Slate500, c::Slate700);
}

void Help(QPainter& p) {
    Shape(p, Circle(8, 8, 7), c::Blue300, c::Blue500, c::Blue700);
    Glyphs(p, QStringLiteral("?"), 8, 8.2, 11, Qt::white);
}

} // namespace

void AddToolPictures(std::vector<QImage>& list) {
    // The braces form a list of plain function pointers, so every painter here must have the same
    // signature. Inserting one in the middle moves the index of all that follow.
    for (const auto& paint :
         {MapList, Fog, Flags, MapIcons, MapCentre, MapText, MapObjects, Underworld, // map tools
          MyFaction, AllFactions, LongItemTypes,                                     // unit tools
          Manager, Ok, Failed, ItemEditor, SkillEditor, ObjectEditor, Options, Help})
        list.push_back(Icon(paint));
}

} // namespace hq::pic
