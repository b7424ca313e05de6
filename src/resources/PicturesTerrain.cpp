/*
 * Paints the twelve terrain pictures in code, each 49 by 43 pixels and cut to the hex the map
 * outlines. TerrainPictures hands each painter to Terrain, which gives it a fresh canvas and its
 * own seeded generator, then adds the shared light and clears the pixels outside the hex. A
 * painter starts from a Ground fill, usually roughened by Speckle, and lays its features over
 * that, often at points chosen by Scatter. One running sequence of numbers serves a whole picture,
 * so adding or removing a draw changes whatever is painted after it there, but leaves the other
 * pictures alone. Fogged darkens a finished picture.
 */
#include "map/CylinderGeometry.h"
#include "resources/PictureKit.h"
#include "resources/Pictures.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace hq::pic {

namespace {

// Columns run 0 to 48 and rows 0 to 42, so the middle is column 24, row 21. InsideHex and several
// painters have those numbers written in, and HexSpans asks for a hex of 48, so a new size means
// changing them together.
constexpr int W = 49, H = 43;

// A small fixed generator: the pictures must look the same on every start.
class TRandom {
public:
    // A state of zero would stay zero through every shift and xor. The added 1 keeps seed 0 away
    // from it, and the seeds Terrain passes, 7 to 18, do not reach it either. The multiplication
    // wraps at 32 bits and spreads neighbouring seeds far apart.
    explicit TRandom(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double Next() { // 0 <= x < 1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The low 24 bits are divided by 2 to the 24th, so the largest result is
        // 16777215/16777216. Callers rely on 1 being out of reach when they turn the result into
        // an array index.
        return (state_ & 0xffffff) / double(0x1000000);
    }
    double Range(double a, double b) { return a + (b - a) * Next(); }

private:
    uint32_t state_;
};

// The hex the map outlines, as one span of columns per row of the picture.
struct TSpan {
    // Both ends belong to the hex, so Terrain keeps the outline pixels themselves.
    int Left, Right;
};
std::vector<TSpan> HexSpans() {
    TCylinderGeometry geo;
    geo.SetHexSize(48);
    // An empty row starts as Left 49 and Right -1, so the first outline pixel replaces both. A row
    // that gets no pixel keeps them, and Terrain then clears it from end to end.
    std::vector<TSpan> spans(H, {W, -1});
    for (TMapPoint o : geo.OutlinePixels()) {
        // The half sizes shift the outline into the picture's own columns and rows. Rows outside
        // the picture are skipped because they would index past the end of spans.
        const int x = o.X + geo.Half(), y = o.Y + geo.HalfHeight();
        if (y < 0 || y >= H) continue;
        spans[y].Left = std::min(spans[y].Left, x);
        spans[y].Right = std::max(spans[y].Right, x);
    }
    return spans;
}

// Tests against a hex that is 48 wide at the middle row and narrows by 12 on each side towards the
// top and bottom. With inset 5, row 21 allows x from 5 to 43, while row 5 (dy 16) allows 24 plus
// or minus 9.86. The inset is taken off horizontally, so the gap measured square to a slanted side
// is a little smaller.
bool InsideHex(double x, double y, double inset) {
    const double dy = std::abs(y - 21.0);
    return dy <= 21.0 - inset && std::abs(x - 24.0) <= 24.0 - inset - dy * 12.0 / 21.0;
}

// Random points well inside the hex, kept apart a little so that features do not pile up.
std::vector<QPointF> Scatter(TRandom& rnd, int count, double inset, double apart) {
    std::vector<QPointF> points;
    // Points are drawn over the whole rectangle and rejected if they fall outside the hex or too
    // near an accepted one. The limit of 40 tries per wanted point ends the loop when there is no
    // room left, so callers may get fewer points than they asked for.
    for (int tries = 0; tries < count * 40 && static_cast<int>(points.size()) < count; ++tries) {
        const QPointF p(rnd.Range(0, W), rnd.Range(0, H));
        if (!InsideHex(p.x(), p.y(), inset)) continue;
        const bool crowded = std::any_of(points.begin(), points.end(), [&](const QPointF& q) {
            return std::hypot(p.x() - q.x(), p.y() - q.y()) < apart;
        });
        if (!crowded) points.push_back(p);
    }
    // Painted top to bottom, so that nearer things overlap farther ones.
    std::sort(points.begin(), points.end(),
              [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    return points;
}

void Ground(QPainter& p, const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, W, H, g);
}

// The spots may fall anywhere on the rectangle, since Terrain cuts off what lies outside the hex.
// The painter is left without a pen and with this colour as its brush, so callers set their own
// afterwards.
void Speckle(QPainter& p, TRandom& rnd, int count, const QColor& color, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 0; i < count; ++i)
        p.drawEllipse(QPointF(rnd.Range(0, W), rnd.Range(0, H)), size, size * 0.8);
}

void Plain(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0xa4, 0xcf, 0x6e), QColor(0x86, 0xb5, 0x56));
    Speckle(p, rnd, 40, QColor(0xb8, 0xdc, 0x84, 120), 1.6);
    Speckle(p, rnd, 30, QColor(0x6e, 0x9e, 0x44, 90), 1.4);
    // Each tuft is three blades fanning out from one foot, 13 tufts at most.
    for (const QPointF& t : Scatter(rnd, 13, 5, 6)) {
        const QColor grass(0x55, 0x8a, 0x36);
        Line(p, t.x(), t.y(), t.x() - 1.6, t.y() - 3, grass, 1);
        Line(p, t.x(), t.y(), t.x() + 0.2, t.y() - 3.5, grass, 1);
        Line(p, t.x(), t.y(), t.x() + 1.8, t.y() - 2.8, grass, 1);
    }
    p.setPen(Qt::NoPen);
    for (const QPointF& f : Scatter(rnd, 6, 6, 8)) {
        p.setBrush(rnd.Next() < 0.5 ? QColor(0xff, 0xf4, 0xb0) : QColor(0xff, 0xff, 0xff));
        p.drawEllipse(f, 0.9, 0.9);
    }
}

// The point lies where the trunk meets the crown, not at the foot. With r 5 the trunk runs from
// there to 4.5 below, and the crown reaches from 6.1 above to 3.1 below, so 1.4 pixels of trunk
// show. Shadow, trunk and crown must be painted in that order, as each covers part of the one
// before.
void Tree(QPainter& p, const QPointF& at, double r, const QColor& crown) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(at.x() + 1, at.y() + r * 0.9), r * 0.9, r * 0.4);
    p.setBrush(QColor(0x6b, 0x45, 0x23));
    p.drawRect(QRectF(at.x() - 0.8, at.y(), 1.6, r * 0.9));
    QRadialGradient g(at.x() - r * 0.35, at.y() - r * 0.45, r * 1.3);
    g.setColorAt(0, crown.lighter(150));
    g.setColorAt(1, crown.darker(125));
    p.setBrush(g);
    p.setPen(QPen(crown.darker(190), 0.8));
    p.drawEllipse(QPointF(at.x(), at.y() - r * 0.3), r, r * 0.92);
}

void Forest(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0x5f, 0x96, 0x48), QColor(0x4c, 0x80, 0x3a));
    Speckle(p, rnd, 30, QColor(0x3c, 0x6e, 0x2e, 110), 1.6);
    // The trees stand at least 9.5 apart but can be up to 10.8 wide, so neighbours may overlap
    // slightly. Scatter's order from top to bottom then puts the nearer tree in front.
    for (const QPointF& t : Scatter(rnd, 9, 6, 9.5))
        Tree(p, t, rnd.Range(4.2, 5.4), QColor(0x3a, 0x8a, 0x3a));
}

void Mountain(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0xb5, 0xa5, 0x88), QColor(0x9a, 0x88, 0x6c));
    Speckle(p, rnd, 40, QColor(0x86, 0x76, 0x5c, 110), 1.3);
    struct Peak {
        double x, top, half, base;
    };
    // The peaks are fixed and only the speckles use the generator. They are listed by base line,
    // 31, 32, then 37, so that the nearest is painted last and overlaps the two behind it.
    for (const Peak k : {Peak{15, 9, 12, 31}, Peak{33, 6, 13, 32}, Peak{24, 16, 10, 37}}) {
        // The summit is a, the feet are l and r, and m splits the base 1.5 right of the summit.
        // The ridge from a to m separates a light left face from a darker right one, which agrees
        // with the light Relief adds from the top left.
        const QPointF a(k.x, k.top), l(k.x - k.half, k.base), r(k.x + k.half, k.base),
            m(k.x + 1.5, k.base);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawEllipse(QPointF(k.x + 2, k.base), k.half, 2.2);
        Shape(p, Polygon({a, l, m}), QColor(0xd6, 0xd0, 0xc8), QColor(0xb0, 0xa8, 0x9e),
              Qt::transparent, 0);
        Shape(p, Polygon({a, m, r}), QColor(0x9a, 0x90, 0x86), QColor(0x7c, 0x72, 0x68),
              Qt::transparent, 0);
        const double s = 0.32; // snow reaches this far down the slope
        // The snow's corners are found by going a share of the way from the summit to a foot. For
        // the first peak, from (15, 9) to (3, 31), 0.32 of the way gives (11.16, 16.04).
        const QPointF sl = a + (l - a) * s, sr = a + (r - a) * s;
        // The two points near the ridge make the snow's lower edge ragged: for the first peak one
        // lies at y 14.6, above the side corners at 16.04, and the other at 16.4, just below them.
        const QPointF notch1 = a + (m - a) * (s * 0.8) + QPointF(-1.5, 0),
                      notch2 = a + (m - a) * (s * 1.05);
        Shape(p, Polygon({a, sl, notch1, notch2, sr}), QColor(0xff, 0xff, 0xff),
              QColor(0xe6, 0xee, 0xf5), Qt::transparent, 0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x5c, 0x52, 0x48), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // An open line over the summit, so that no stroke is drawn along the base where the
        // mountain meets the ground.
        p.drawPolyline(QPolygonF({l, a, r}));
    }
}

void Swamp(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0x79, 0x86, 0x50), QColor(0x63, 0x70, 0x40));
    Speckle(p, rnd, 35, QColor(0x55, 0x60, 0x34, 120), 1.5);
    for (const QPointF& w : Scatter(rnd, 5, 8, 12)) {
        const double rx = rnd.Range(4.5, 7), ry = rx * 0.45;
        // The gradient is rebuilt for each pool because it runs from that pool's own top edge to
        // its bottom edge.
        QLinearGradient g(0, w.y() - ry, 0, w.y() + ry);
        g.setColorAt(0, QColor(0x3d, 0x5f, 0x62));
        g.setColorAt(1, QColor(0x4f, 0x77, 0x78));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x4a, 0x52, 0x2c), 0.8));
        p.drawEllipse(w, rx, ry);
        Line(p, w.x() - rx * 0.4, w.y() - ry * 0.2, w.x() + rx * 0.1, w.y() - ry * 0.2,
             QColor(0x9c, 0xc4, 0xc0, 170), 0.8);
    }
    // Reeds come after all the pools, so a reed that lands on water stands in front of it. The
    // brown head sits on the tip of the left stem.
    for (const QPointF& r : Scatter(rnd, 10, 5, 5)) {
        const QColor reed(0x3e, 0x4a, 0x22);
        Line(p, r.x(), r.y(), r.x() - 1, r.y() - 5, reed, 0.9);
        Line(p, r.x() + 1, r.y(), r.x() + 1.5, r.y() - 4.5, reed, 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7a, 0x4e, 0x2a));
        p.drawEllipse(QPointF(r.x() - 1, r.y() - 5), 0.7, 1.3);
    }
}

void Jungle(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0x2f, 0x7a, 0x36), QColor(0x24, 0x62, 0x2a));
    const QColor greens[] = {QColor(0x2f, 0x9a, 0x44), QColor(0x44, 0xae, 0x4a),
                             QColor(0x26, 0x86, 0x3c), QColor(0x5c, 0xb8, 0x3e)};
    // Crowns are 6.8 to 9.2 wide but may stand only 4.6 apart, so they overlap into a closed
    // canopy.
    for (const QPointF& c : Scatter(rnd, 26, 3, 4.6)) {
        const double r = rnd.Range(3.4, 4.6);
        // Next stays below 1, so the index is 0 to 3; 0.99, for example, gives 3.96 and then 3.
        const QColor g = greens[static_cast<int>(rnd.Next() * 4)];
        QRadialGradient rg(c.x() - r * 0.4, c.y() - r * 0.4, r * 1.4);
        rg.setColorAt(0, g.lighter(145));
        rg.setColorAt(1, g.darker(130));
        p.setBrush(rg);
        p.setPen(QPen(QColor(0x15, 0x4a, 0x1e), 0.7));
        p.drawEllipse(c, r, r * 0.85);
    }
    p.setPen(Qt::NoPen);
    for (const QPointF& f : Scatter(rnd, 5, 6, 9)) {
        p.setBrush(rnd.Next() < 0.5 ? QColor(0xff, 0x6b, 0x4a) : QColor(0xff, 0xd1, 0x4a));
        p.drawEllipse(f, 1.0, 1.0);
    }
}

void Desert(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0xe4, 0xc2, 0x7c), QColor(0xd2, 0xa8, 0x5e));
    Speckle(p, rnd, 45, QColor(0xc4, 0x98, 0x52, 110), 1.1);
    for (int i = 0; i < 4; ++i) {
        // The four crests lie near rows 9, 17.5, 26 and 34.5, each moved by up to 1.5. Their
        // spacing of 8.5 is larger than the shift, so they keep their order from top to bottom.
        const double y = 9 + i * 8.5 + rnd.Range(-1.5, 1.5);
        const double x0 = rnd.Range(-4, 6), span = rnd.Range(26, 34);
        QPainterPath crest;
        crest.moveTo(x0, y + 2);
        crest.quadTo(x0 + span * 0.45, y - 3.5, x0 + span, y + 2.5);
        // The shade copies the crest and returns to its start along a flatter curve, giving a
        // sliver to fill. It is painted before the light crest line, which would otherwise be
        // partly covered.
        QPainterPath shade = crest;
        shade.quadTo(x0 + span * 0.5, y + 1.5, x0, y + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb8, 0x8a, 0x46, 120));
        p.drawPath(shade);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xf6, 0xe0, 0xaa), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crest);
        if (x0 + span < 40) { // a second dune on the same line
            QPainterPath more;
            more.moveTo(x0 + span + 3, y + 3);
            more.quadTo(x0 + span + 10, y - 1, x0 + span + 18, y + 3);
            p.drawPath(more);
        }
    }
}

void Tundra(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0xdc, 0xe6, 0xe8), QColor(0xc4, 0xd2, 0xd4));
    p.setPen(Qt::NoPen);
    for (const QPointF& m : Scatter(rnd, 9, 4, 7)) {
        p.setBrush(QColor(0x92, 0xa8, 0x8c, 150));
        p.drawEllipse(m, rnd.Range(2.5, 4.5), rnd.Range(1.2, 2));
    }
    Speckle(p, rnd, 25, QColor(0xff, 0xff, 0xff, 200), 1.1);
    for (const QPointF& r : Scatter(rnd, 4, 7, 10)) {
        p.setBrush(QColor(0x7a, 0x80, 0x84));
        p.setPen(QPen(QColor(0x5a, 0x60, 0x64), 0.6));
        p.drawEllipse(r, 1.6, 1.1);
    }
}

void Ocean(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0x3f, 0x7f, 0xc6), QColor(0x2c, 0x62, 0xa6));
    Speckle(p, rnd, 20, QColor(0x2a, 0x58, 0x98, 90), 2.5);
    for (const QPointF& w : Scatter(rnd, 10, 4, 7.5)) {
        // Two arcs meet at the middle of the wave. A quadratic curve rises half as high as its
        // control point, so the 2.2 gives crests of 1.1 pixels.
        QPainterPath wave;
        wave.moveTo(w.x() - 3.5, w.y());
        wave.quadTo(w.x() - 1.75, w.y() - 2.2, w.x(), w.y());
        wave.quadTo(w.x() + 1.75, w.y() - 2.2, w.x() + 3.5, w.y());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x9c, 0xc8, 0xf0, 200), 1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wave);
    }
}

// Seven corners, about 51 degrees apart, each get their own random distance of 0.75 to 1.1 times
// r, which makes the outline uneven. Heights are multiplied by 0.75 so that the rock looks
// flattened. Each rock takes seven numbers from the generator.
void Rock(QPainter& p, TRandom& rnd, const QPointF& at, double r, const QColor& color) {
    QPainterPath rock;
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7, rr = r * rnd.Range(0.75, 1.1);
        const QPointF q(at.x() + std::cos(a) * rr, at.y() + std::sin(a) * rr * 0.75);
        if (i == 0)
            rock.moveTo(q);
        else
            rock.lineTo(q);
    }
    rock.closeSubpath();
    Shape(p, rock, color.lighter(125), color.darker(115), color.darker(170), 0.8);
}

void Cavern(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0x5e, 0x54, 0x4b), QColor(0x48, 0x3f, 0x38));
    Speckle(p, rnd, 40, QColor(0x3a, 0x32, 0x2c, 140), 1.4);
    Speckle(p, rnd, 25, QColor(0x7a, 0x6e, 0x62, 150), 0.9);
    std::vector<QPointF> spots = Scatter(rnd, 10, 6, 8);
    for (size_t i = 0; i < spots.size(); ++i) {
        const QPointF s = spots[i];
        // The spots are sorted by height, so rocks and spikes alternate down the picture, starting
        // with a spike.
        if (i % 2) {
            Rock(p, rnd, s, rnd.Range(3.5, 4.8), QColor(0x80, 0x74, 0x68));
            continue;
        }
        const double h = rnd.Range(7, 10), w = rnd.Range(2.2, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(QPointF(s.x() + 1, s.y()), w * 1.3, 1.4);
        // The spike's two faces share an edge from the tip to a point 0.6 below the feet. That
        // lower point makes the base bulge forward, so the light and dark faces read as a solid
        // cone.
        Shape(p, Polygon({{s.x() - w, s.y()}, {s.x(), s.y() - h}, {s.x(), s.y() + 0.6}}),
              QColor(0xc4, 0xb6, 0xa6), QColor(0x9a, 0x8c, 0x7e), Qt::transparent, 0);
        Shape(p, Polygon({{s.x(), s.y() - h}, {s.x() + w, s.y()}, {s.x(), s.y() + 0.6}}),
              QColor(0x8a, 0x7c, 0x70), QColor(0x66, 0x5a, 0x50), Qt::transparent, 0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x34, 0x2c, 0x26), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{s.x() - w, s.y()}, {s.x(), s.y() - h}, {s.x() + w, s.y()}}));
    }
}

void Underforest(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0x30, 0x48, 0x44), QColor(0x24, 0x36, 0x33));
    Speckle(p, rnd, 30, QColor(0x3e, 0x60, 0x56, 150), 1.6);
    for (const QPointF& m : Scatter(rnd, 8, 6, 8.5)) {
        const bool violet = rnd.Next() < 0.45;
        const QColor cap = violet ? QColor(0xa8, 0x8c, 0xe8) : QColor(0x5c, 0xd0, 0xbc);
        const double r = rnd.Range(2.8, 4);
        p.setPen(Qt::NoPen);
        // The glow is a large, mostly transparent ellipse in the cap's colour, and has to come
        // before the stem and cap to stay behind them.
        p.setBrush(QColor(cap.red(), cap.green(), cap.blue(), 50));
        p.drawEllipse(QPointF(m.x(), m.y() - r * 0.4), r * 1.9, r * 1.5);
        // The stem starts at half of r above the point and the cap's flat underside lies at 0.4 of
        // r, so the cap, painted later, hides the stem's top. With r 4 they are at 2 and 1.6
        // above.
        Shape(p, RoundRect(m.x() - 0.9, m.y() - r * 0.5, 1.8, r * 1.3, 0.6),
              QColor(0xe8, 0xe2, 0xd2), QColor(0xc8, 0xbe, 0xaa), QColor(0x5a, 0x56, 0x4c), 0.5);
        QPainterPath top;
        top.moveTo(m.x() - r, m.y() - r * 0.4);
        top.cubicTo(m.x() - r, m.y() - r * 1.5, m.x() + r, m.y() - r * 1.5, m.x() + r,
                    m.y() - r * 0.4);
        top.closeSubpath();
        Shape(p, top, cap.lighter(130), cap, cap.darker(200), 0.7);
    }
}

void Tunnels(QPainter& p, TRandom& rnd) {
    Ground(p, QColor(0x3b, 0x35, 0x30), QColor(0x2c, 0x27, 0x23));
    Speckle(p, rnd, 35, QColor(0x52, 0x4a, 0x42, 150), 1.3);
    QPainterPath passage;
    // Both ends lie outside the picture, at x -2 and 51, so the passage seems to run on into the
    // neighbouring ground.
    passage.moveTo(-2, 26);
    passage.cubicTo(12, 12, 20, 34, 30, 20);
    passage.cubicTo(36, 12, 44, 16, 51, 12);
    p.setBrush(Qt::NoBrush);
    // One path is stroked three times, each stroke narrower than the last. The 10 wide dark stroke
    // shows 1.5 pixels on either side of the 7 wide floor as walls, and the thin light stroke,
    // moved up 1.2, rounds the floor.
    p.setPen(QPen(QColor(0x1e, 0x1a, 0x17), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(passage);
    p.setPen(QPen(QColor(0x6e, 0x62, 0x56), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(passage);
    p.setPen(QPen(QColor(0x8a, 0x7c, 0x6c), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(passage.translated(0, -1.2));
    for (const QPointF& r : Scatter(rnd, 4, 6, 10))
        if (std::abs(r.y() - 21) > 8) Rock(p, rnd, r, rnd.Range(2, 3), QColor(0x5a, 0x50, 0x46));
}

// The generator is accepted but not used, so that the function fits the same list as the other
// painters.
void Unknown(QPainter& p, TRandom&) {
    Ground(p, QColor(0x70, 0x78, 0x86), QColor(0x58, 0x60, 0x6e));
    // Slanting lines rise 43 pixels over 43 columns. The first starts at x -43, so that its upper
    // end meets the top left corner and that half of the picture is hatched too.
    p.setPen(QPen(QColor(0x80, 0x88, 0x96), 1));
    for (int x = -H; x < W; x += 6)
        p.drawLine(QPointF(x, H), QPointF(x + H, 0));
    Glyphs(p, QStringLiteral("?"), 24.5, 21.5, 22, QColor(0xb4, 0xbc, 0xc8));
}

// Light from the top-left: a soft highlight and a darker lower-right rim.
void Relief(QPainter& p) {
    // The white fades out 20.9 pixels from (16, 10), then black grows to its full strength at 38.
    // Beyond that the last colour continues, so the far corner, about 46.7 away, stays evenly
    // dark.
    QRadialGradient g(16, 10, 38);
    g.setColorAt(0, QColor(255, 255, 255, 40));
    g.setColorAt(0.55, QColor(255, 255, 255, 0));
    g.setColorAt(1, QColor(0, 0, 0, 55));
    p.fillRect(0, 0, W, H, g);
}

QImage Terrain(int index, const std::function<void(QPainter&, TRandom&)>& paint) {
    QImage image = NewImage(W, H);
    {
        TAntialiased p(image);
        TRandom rnd(index + 7);
        paint(p, rnd);
        Relief(p);
    }
    // Worked out on the first call and then shared, since every terrain is cut to the same hex.
    static const std::vector<TSpan> spans = HexSpans();
    for (int y = 0; y < H; ++y) {
        // The cast needs 32 bits per pixel. Writing 0 clears colour and alpha together and gives a
        // hard edge without half-covered pixels.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < W; ++x)
            if (x < spans[y].Left || x > spans[y].Right) line[x] = 0;
    }
    return image;
}

} // namespace

std::vector<QImage> TerrainPictures() {
    // The position here becomes the picture's index in the returned list and also its seed, so
    // moving a painter changes both where its picture is found and how it looks. The loop's 12
    // must match the length of this array.
    const std::function<void(QPainter&, TRandom&)> painters[] = {
        Unknown, Plain,  Forest, Mountain, Swamp,       Jungle,
        Desert,  Tundra, Ocean,  Cavern,   Underforest, Tunnels};
    std::vector<QImage> list;
    for (int i = 0; i < 12; ++i)
        list.push_back(Terrain(i, painters[i]));
    return list;
}

QImage Fogged(const QImage& terrain) {
    QImage image = terrain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // SourceAtop keeps the alpha already in the picture, so the corners outside the hex stay
    // transparent instead of turning into dark triangles. Black at 128 of 255 leaves about half of
    // each colour: 200 becomes about 100.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(image.rect(), QColor(0, 0, 0, 128));
    return image;
}

} // namespace hq::pic
