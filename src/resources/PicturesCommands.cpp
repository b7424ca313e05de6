/*
 * Paints one group of 16 x 16 button pictures and joins all the groups into the complete button
 * list. Each painter function draws one picture back to front, so later strokes cover earlier
 * ones. AddCommandPictures passes the functions to Icon one by one; each starts on a transparent
 * picture of its own. Pictures.h numbers the results by position, so the order of the functions
 * and of the groups must be kept.
 */
#include "resources/PictureKit.h"
#include "resources/Pictures.h"

namespace hq::pic {

namespace {

void ViewOrder(QPainter& p) {
    Document(p, 1.5, 0.5, 10.5, 13.5);
    // The handle starts at (11, 11), inside the lens of radius 3.2 around (9, 9), so the lens has
    // to be painted after it. The lens fill has alpha 200, which lets the document show through
    // faintly.
    Line(p, 11, 11, 14.5, 14.5, c::Slate700, 2.2);
    p.setBrush(QColor(0xdb, 0xea, 0xfe, 200));
    p.setPen(QPen(c::Slate700, 1.4));
    p.drawEllipse(QPointF(9, 9), 3.2, 3.2);
}

void SaveOrder(QPainter& p) {
    QPainterPath disk;
    disk.moveTo(1.5, 1.5);
    disk.lineTo(12, 1.5);
    disk.lineTo(14.5, 4);
    disk.lineTo(14.5, 14.5);
    disk.lineTo(1.5, 14.5);
    disk.closeSubpath();
    Shape(p, disk, c::Blue500, c::Blue700, QColor(0x17, 0x2d, 0x6e));
    Shape(p, RoundRect(4, 1.5, 7, 4.5, 0.5), c::Slate200, c::Slate300, QColor(0x17, 0x2d, 0x6e),
          0.8);
    Shape(p, RoundRect(8.2, 2.3, 1.6, 2.8, 0.3), c::Slate600, c::Slate700, c::Slate700, 0);
    Shape(p, RoundRect(3.5, 8.5, 9, 6, 0.5), c::Paper, c::Slate100, QColor(0x17, 0x2d, 0x6e), 0.8);
    Line(p, 5, 10.5, 11, 10.5, c::Slate400, 0.8);
    Line(p, 5, 12.5, 11, 12.5, c::Slate400, 0.8);
}

void CopyOrder(QPainter& p) {
    Document(p, 1, 0.5, 9.5, 11.5);
    // Painted second so that it covers the lower right of the first sheet.
    Document(p, 5.5, 4, 9.5, 11.5);
}

void PrevTurn(QPainter& p) {
    RoundArrow(p, false);
}
void NextTurn(QPainter& p) {
    RoundArrow(p, true);
}

void Turns(QPainter& p) {
    Shape(p, RoundRect(1.5, 2.5, 13, 12, 1.5), c::Paper, c::Slate100, c::Slate500);
    QPainterPath band;
    band.addRoundedRect(QRectF(1.5, 2.5, 13, 4), 1.5, 1.5);
    Shape(p, band, c::Red300, c::Red500, c::Red700);
    Line(p, 5, 1, 5, 4, c::Slate700, 1.3);
    Line(p, 11, 1, 11, 4, c::Slate700, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(c::Slate500);
    // Two rows of four squares: the columns start at x = 3.5, 6, 8.5 and 11, the rows at y = 8.5
    // and 11.3. The last square ends at (12.6, 12.9), inside the page that ends at 14.5.
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(3.5 + col * 2.5, 8.5 + r * 2.8, 1.6, 1.6));
}

void MiniMap(QPainter& p) {
    Shape(p, RoundRect(0.5, 1.5, 15, 13, 1.5), c::Blue300, c::Blue500, c::Slate700);
    QPainterPath land;
    land.moveTo(2, 5);
    land.cubicTo(4, 2.5, 8, 4, 9, 6);
    land.cubicTo(10, 8, 13, 7, 14, 10);
    land.cubicTo(12, 13.5, 6, 12.5, 4, 11);
    land.cubicTo(2, 9.5, 1, 7, 2, 5);
    Shape(p, land, c::Green300, c::Green500, c::Green700, 0.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.3));
    p.drawRect(QRectF(5.5, 5, 5.5, 4.5));
}

void Colors(QPainter& p) {
    QPainterPath board;
    board.addEllipse(QRectF(0.8, 2, 14.4, 12));
    QPainterPath thumb;
    thumb.addEllipse(QPointF(10.5, 11), 1.6, 1.6);
    // Subtracting the ellipse cuts a real hole, so whatever lies behind the button shows through
    // it.
    Shape(p, board.subtracted(thumb), QColor(0xf6, 0xe4, 0xc4), QColor(0xe0, 0xc4, 0x94),
          c::Brown700);
    const std::pair<QPointF, QColor> dots[] = {{{4.5, 6.5}, c::Red500},
                                               {{8, 5}, c::Yellow300},
                                               {{11.8, 6.5}, c::Blue500},
                                               {{4.6, 10.5}, c::Green500}};
    for (const auto& [at, color] : dots)
        Shape(p, Circle(at.x(), at.y(), 1.6), color, color.darker(160), 0.7);
}

void Avatars(QPainter& p) {
    Shape(p, RoundRect(1.5, 1, 13, 14, 1.5), c::Amber300, c::Amber500, c::Amber700);
    Shape(p, RoundRect(3.5, 3, 9, 10, 0.5), QColor(0xdb, 0xea, 0xfe), c::Blue300, c::Amber700, 0.8);
    // The clip keeps the figure inside the inner panel, off the frame; restore removes it again.
    p.save();
    p.setClipRect(QRectF(3.5, 3, 9, 10));
    Person(p, 8, 4.5, 0.72, c::Blue500, c::Blue700);
    p.restore();
}

void CreateFilter(QPainter& p) {
    Funnel(p);
    PlusBadge(p, c::Green500, c::Green700);
}

void DeleteFilter(QPainter& p) {
    Funnel(p);
    PlusBadge(p, c::Red500, c::Red700, true);
}

void PrivatePack(QPainter& p) {
    Folder(p, c::Amber300, c::Amber700);
}

void ExportedPack(QPainter& p) {
    Folder(p, QColor(0x7d, 0xd3, 0xfc), QColor(0x03, 0x69, 0xa1));
    Line(p, 5.5, 12.5, 10, 8.5, Qt::white, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(Polygon({{7, 7.6}, {12.4, 6.6}, {11.4, 12}}));
}

void MoveUp(QPainter& p) {
    StraightArrow(p, true);
}
void MoveDown(QPainter& p) {
    StraightArrow(p, false);
}

} // namespace

// The braced list compiles only while all the functions share one signature. A new entry in the
// middle moves the numbers of those after it.
void AddCommandPictures(std::vector<QImage>& list) {
    for (const auto& paint :
         {ViewOrder, SaveOrder, CopyOrder, PrevTurn, NextTurn, Turns, MiniMap, Colors, Avatars,
          CreateFilter, DeleteFilter, PrivatePack, ExportedPack, MoveUp, MoveDown})
        list.push_back(Icon(paint));
}

std::vector<QImage> ButtonPictures() {
    std::vector<QImage> list;
    // The groups hold 20, 19 and 15 pictures, so the command pictures start at 39.
    AddGamePictures(list);
    AddToolPictures(list);
    AddCommandPictures(list);
    return list;
}

} // namespace hq::pic
