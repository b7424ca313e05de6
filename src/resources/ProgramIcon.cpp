/*
 * Draws the program's icon with vector shapes on a canvas of 64 units and scales that to the size
 * asked for. ProgramIcon paints from back to front: sea, land, peaks, the hex's border and finally
 * the quill. ProgramIconSet calls it once for each size and does not shrink one large picture, so
 * that line widths can suit the small ones.
 */
#include "resources/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace hq {

namespace {

QPainterPath Hex(qreal cx, qreal cy, qreal r) {
    QPainterPath path;
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(60.0 * i);
        const QPointF p(cx + r * qCos(a), cy + r * qSin(a));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64 x 64 canvas.
    p.scale(size / 64.0, size / 64.0);
    // Widths are in canvas units and shrink with the picture. At 16 pixels the scale is a quarter,
    // so 2.4 gives a line of 0.6 pixels where 1.6 would give a faint 0.4.
    const qreal outline = size <= 24 ? 2.4 : 1.6;

    const QPainterPath hex = Hex(32, 33, 29);
    QLinearGradient sea(0, 4, 0, 62);
    sea.setColorAt(0, QColor(0x4f, 0x9d, 0xd6));
    sea.setColorAt(1, QColor(0x1d, 0x4f, 0x8a));
    p.fillPath(hex, sea);
    // The land: a coast across the hex.
    QPainterPath land;
    land.moveTo(4, 40);
    land.cubicTo(14, 30, 20, 42, 30, 34);
    land.cubicTo(38, 28, 46, 36, 60, 30);
    land.lineTo(64, 64);
    land.lineTo(0, 64);
    land.closeSubpath();
    QLinearGradient grass(0, 28, 0, 62);
    grass.setColorAt(0, QColor(0x8c, 0xc8, 0x4b));
    grass.setColorAt(1, QColor(0x3f, 0x7d, 0x20));
    // The land's path runs well past the hex at the sides and bottom, and the intersection trims
    // it to the exact edge.
    p.fillPath(land.intersected(hex), grass);
    // Two peaks on the land.
    QPainterPath peaks;
    peaks.moveTo(14, 46);
    peaks.lineTo(21, 35);
    peaks.lineTo(28, 46);
    peaks.moveTo(24, 48);
    peaks.lineTo(31, 38);
    peaks.lineTo(38, 48);
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xb0, 0x8a, 0x5a));
    // The peaks are left open, so the fill closes them but the pen draws only the slopes and no
    // line along the foot.
    p.drawPath(peaks);
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(QColor(0x1b, 0x2a, 0x3a), outline * 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The border follows the land and peaks to cover their edges, and comes before the quill,
    // which has to cross over it.
    p.drawPath(hex);

    // The quill, across the hex from the lower left.
    QPainterPath quill;
    quill.moveTo(20, 50);
    quill.cubicTo(26, 34, 40, 16, 56, 6);
    quill.cubicTo(52, 20, 40, 36, 24, 48);
    quill.closeSubpath();
    QLinearGradient feather(20, 50, 56, 6);
    feather.setColorAt(0, QColor(0xf4, 0xec, 0xd8));
    feather.setColorAt(1, QColor(0xff, 0xff, 0xff));
    p.setBrush(feather);
    p.setPen(QPen(QColor(0x4a, 0x3a, 0x28), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(quill);
    p.setPen(QPen(QColor(0x8a, 0x70, 0x50), outline * 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 50), QPointF(50, 13));
    p.setPen(QPen(QColor(0x2a, 0x20, 0x18), outline * 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 50), QPointF(17, 57));
    // The painter is ended by hand so that it has let go of the image before the image is
    // returned.
    p.end();
    return image;
}

QIcon ProgramIconSet() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(ProgramIcon(size)));
    return icon;
}

} // namespace hq
