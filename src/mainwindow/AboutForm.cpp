/*
 * Shows a fixed-size box with a painted picture and the version number, centred on the primary
 * screen, and closes it on a mouse press. The constructor has Picture paint once into a pixmap and
 * gives that to a label filling the box, so there is no paint handler to keep up. The drawing uses
 * fixed pixel positions, so a change to Width or Height means moving the island as well.
 */
#include "mainwindow/AboutForm.h"

#include "settings/Config.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

namespace hq {

namespace {

constexpr int Width = 220, Height = 245;

// size is the width from corner to corner. The corners start at angle 0 and go round in steps of
// 60 degrees, so the hex has points left and right: size 40 puts them 20 from the centre and the
// flat edges about 17.3 above and below.
QPainterPath Hex(QPointF c, double size) {
    QPainterPath path;
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 3 * i;
        const QPointF p(c.x() + size / 2 * std::cos(a), c.y() + size / 2 * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle("About");
    setFixedSize(Width, Height);
    PictureLabel = new QLabel(this);
    PictureLabel->setGeometry(0, 0, Width, Height);
    PictureLabel->setPixmap(Picture());
    // Child widgets created later lie on top, so this label must follow the picture or it would be
    // hidden.
    VersionLabel = new QLabel(QString("V") + ProgramVersion, this);
    VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    VersionLabel->setGeometry(Width - 80, 6, 72, 16);
    VersionLabel->setStyleSheet("color: #f1f5f9;");
    // Clicks on the labels reach the box.
    PictureLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    VersionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPixmap TAboutForm::Picture() {
    QPixmap pixmap(Width, Height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, QColor(0x1d, 0x2b, 0x4a));
    sky.setColorAt(1, QColor(0x0b, 0x12, 0x20));
    // A new QPixmap holds undefined pixels, so the fill must cover all of it before anything else
    // is drawn.
    p.fillRect(pixmap.rect(), sky);

    // A small island of hexes: sea around land, a mountain and a town.
    const QColor sea(0x2f, 0x6f, 0xb0), plain(0x8d, 0xb8, 0x4a), forest(0x2e, 0x7d, 0x3a),
        mountain(0x9a, 0x8c, 0x7a), desert(0xe0, 0xc2, 0x7a);
    struct THex {
        // Row counts half hex heights: neighbours in a column are two rows apart, and odd columns
        // use odd rows. Col + Row must be even, or a hex would overlap others.
        int Col, Row;
        QColor Fill;
    };
    const THex hexes[] = {
        {0, 0, sea},      {1, 1, sea},    {2, 0, sea},   {3, 1, sea}, {4, 0, sea},   {0, 2, sea},
        {1, 3, plain},    {2, 2, forest}, {3, 3, plain}, {4, 2, sea}, {0, 4, sea},   {1, 5, forest},
        {2, 4, mountain}, {3, 5, desert}, {4, 4, sea},   {0, 6, sea}, {2, 6, plain}, {4, 6, sea},
    };
    // Columns are 30 apart and rows 17.32. The centres run from x 50 to 170, so the island reaches
    // from 30 to 190, the middle of the 220 wide box.
    const double size = 40, colStep = size * 0.75, halfHeight = size * 0.433;
    const QPointF origin(50, 74);
    for (const THex& h : hexes) {
        const QPointF c(origin.x() + h.Col * colStep, origin.y() + h.Row * halfHeight);
        const QPainterPath path = Hex(c, size);
        QLinearGradient shade(c.x(), c.y() - halfHeight, c.x(), c.y() + halfHeight);
        shade.setColorAt(0, h.Fill.lighter(125));
        shade.setColorAt(1, h.Fill.darker(115));
        p.fillPath(path, shade);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.drawPath(path);
    }
    // The town on the plain south of the mountain, and the red selection outline.
    const QPointF town(origin.x() + 3 * colStep, origin.y() + 3 * halfHeight);
    p.setPen(QPen(QColor(0x6e, 0x42, 0x20), 1));
    p.setBrush(QColor(0xf7, 0xe9, 0xc8));
    // Offsets are from the hex centre, about (140, 126). The roof starts at the top edge of the
    // wall and overhangs it by 2 on each side.
    p.drawRect(QRectF(town.x() - 7, town.y() - 3, 14, 9));
    p.setBrush(QColor(0xb9, 0x1c, 0x1c));
    p.drawPolygon(
        QPolygonF({town + QPointF(-9, -3), town + QPointF(0, -11), town + QPointF(9, -3)}));
    // Without this the roof's red brush would fill the outlined hex and cover the town.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawPath(Hex(town, size));

    QFont title("Serif");
    // Pixel sizes keep the text in step with the fixed layout whatever the screen's DPI.
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0xfd, 0xe0, 0x47));
    p.drawText(QRect(0, 20, Width, 40), Qt::AlignHCenter | Qt::AlignVCenter, "Hexquire");
    QFont small;
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor(0xcb, 0xd5, 0xe1));
    p.drawText(QRect(8, Height - 46, Width - 16, 40), Qt::AlignCenter | Qt::TextWordWrap,
               "A workbench for players of Atlantis\nClick to close");
    return pixmap;
}

void TAboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs at each showing, so the box returns to the centre; without a primary screen it stays
    // where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(Width / 2, Height / 2));
}

void TAboutForm::mousePressEvent(QMouseEvent*) {
    accept();
}

} // namespace hq
