#include "map/CylinderMap.h"

#include "controls/ReaderEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace hq;

namespace {

QColor HexColor(int hx, int hy) {
    return QColor(QColor::fromHsv((hx * 37 + hy * 11) % 360, 200, 220).rgb()); // 8 bits a channel
}

void Mouse(QWidget& w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
           Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), QPointF(w.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void Click(QWidget& w, QPoint pos) {
    Mouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void Key(QWidget& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&w, &e);
}

QPoint ToQt(TMapPoint p) {
    return {p.X, p.Y};
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A 400 x 300 view of 16 x 30 hexes; each hex shows a rectangle of its own colour that stays
// inside the hex, so pictures do not depend on the order hexes were drawn in.
class CylinderMapTest : public testing::Test {
protected:
    void SetUp() override {
        map.SetColCount(16);
        map.SetRowCount(30);
        map.resize(400, 300);
        map.OnDrawHex = [this](TCylinderMap& m, int hx, int hy, QPainter& p, int cx, int cy,
                               TCylinderMapDrawState) {
            ++drawn;
            drawnCols.insert(hx);
            const TCylinderGeometry& g = m.Geometry();
            p.fillRect(cx - g.Quarter(), cy - g.HalfHeight() + 2, 2 * g.Quarter() + 1,
                       2 * g.HalfHeight() - 3, HexColor(hx, hy));
        };
        map.OnSelectHex = [this](TCylinderMap&, int hx, int hy) { selects.push_back({hx, hy}); };
        map.OnMoveMap = [this](TCylinderMap&, int x, int y) { moves.push_back({x, y}); };
    }

    QImage Shot() { return map.grab().toImage(); }
    QImage FullRedrawShot() {
        map.Redraw();
        return Shot();
    }
    QColor PixelAt(TMapPoint client) { return Shot().pixelColor(client.X, client.Y); }
    const TMapRect& View() const { return map.Geometry().ViewRect(); }

    TCylinderMap map;
    int drawn = 0;
    std::set<int> drawnCols;
    std::vector<TMapPoint> selects, moves;
};

} // namespace

TEST_F(CylinderMapTest, LeftClickSelectsTheHexUnderTheMouse) {
    map.MoveMap(500, 40); // columns 14..26: the east edge lies in the window
    const TCylinderGeometry& g = map.Geometry();
    const TMapPoint left = g.HexToClient(20, 8); // left vertex at left.X - 24
    struct {
        QPoint Pos;
        TMapPoint Selected;
    } cases[] = {
        {ToQt(g.HexToClient(14, 6)), {14, 6}},
        {ToQt(g.HexToClient(21, 7)), {5, 7}},     // a copy: the wrapped column
        {{left.X - 24 + 5, left.Y}, {4, 8}},      // 5 pixels right of the left vertex
        {{left.X - 24 + 2, left.Y - 15}, {3, 7}}, // left of the upper slanted edge
        {{left.X - 24 + 2, left.Y + 15}, {3, 9}}, // left of the lower slanted edge
    };
    for (const auto& c : cases) {
        selects.clear();
        Click(map, c.Pos);
        EXPECT_EQ(map.Selected(), c.Selected) << c.Pos.x() << "," << c.Pos.y();
        ASSERT_EQ(selects.size(), 1u);
        EXPECT_EQ(selects[0], c.Selected);
    }
}

TEST_F(CylinderMapTest, ClickOutsideTheRowsSelectsNothing) {
    map.SetSelected(3, 5);
    selects.clear();
    Click(map, {100, 5}); // in the margin above row 0
    EXPECT_EQ(map.Selected(), (TMapPoint{3, 5}));
    EXPECT_TRUE(selects.empty());
}

TEST_F(CylinderMapTest, SelectingMovesToAnExistingHex) {
    map.SelectHex(3, 4);
    EXPECT_EQ(map.Selected(), (TMapPoint{2, 4}));
    map.SelectHex(0, 1);
    EXPECT_EQ(map.Selected(), (TMapPoint{1, 1}));
    map.SetSelected(-1, 3); // the written column wraps first
    EXPECT_EQ(map.Selected(), (TMapPoint{15, 3}));
    EXPECT_EQ(selects.back(), (TMapPoint{15, 3}));
}

TEST_F(CylinderMapTest, DoubleClickSelectsOnceThenCentres) {
    const TMapPoint first = map.Geometry().HexToClient(3, 5);
    Mouse(map, QEvent::MouseButtonPress, ToQt(first), Qt::LeftButton, Qt::LeftButton);
    Mouse(map, QEvent::MouseButtonRelease, ToQt(first), Qt::LeftButton, Qt::NoButton);
    // Qt gives the second press as the double click; even off the first hex it selects nothing.
    const QPoint other = ToQt(map.Geometry().HexToClient(4, 6));
    Mouse(map, QEvent::MouseButtonDblClick, other, Qt::LeftButton, Qt::LeftButton);
    Mouse(map, QEvent::MouseButtonRelease, other, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(selects, (std::vector<TMapPoint>{{3, 5}}));
    EXPECT_EQ(map.Geometry().ClientToHex(200, 150), (TMapPoint{3, 5})); // top stopped at 0
    // The next single click selects again.
    const TMapPoint under = map.Geometry().ClientToHex(other.x(), other.y());
    Click(map, other);
    EXPECT_EQ(map.Selected(), under);
}

TEST_F(CylinderMapTest, CtrlOrShiftArrowsScrollByTenPixelsAndLeaveTheSelection) {
    const int mapWidth = map.Geometry().MapWidth();
    struct {
        TMapPoint From;
        int Key;
        TMapPoint View, Asked;
    } cases[] = {
        {{50, 50}, Qt::Key_Right, {60, 50}, {60, 50}},
        {{50, 50}, Qt::Key_Down, {50, 60}, {50, 60}},
        {{50, 50}, Qt::Key_Up, {50, 40}, {50, 40}},
        {{5, 50}, Qt::Key_Left, {mapWidth - 5, 50}, {-5, 50}}, // wraps west
        {{mapWidth - 4, 0}, Qt::Key_Right, {6, 0}, {mapWidth + 6, 0}},
        {{50, 0}, Qt::Key_Up, {50, 0}, {50, -10}}, // stops at the top
    };
    map.SetSelected(3, 5);
    selects.clear();
    for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier})
        for (const auto& c : cases) {
            map.MoveMap(c.From.X, c.From.Y);
            moves.clear();
            Key(map, c.Key, modifier);
            EXPECT_EQ((TMapPoint{View().Left, View().Top}), c.View) << c.Key;
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_EQ(moves[0], c.Asked);
        }
    EXPECT_EQ(map.Selected(), (TMapPoint{3, 5}));
    EXPECT_TRUE(selects.empty());
    map.SetSelected(9, 11);
    Key(map, Qt::Key_Home);
    EXPECT_EQ(map.Geometry().HexToClient(9, 11), (TMapPoint{200, 150}));
}

// Arrows and the keypad (Num Lock on or off) select a neighbour as a click on it would.
TEST_F(CylinderMapTest, KeysMoveTheSelectionToANeighbour) {
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    struct {
        TMapPoint From;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        TMapPoint To; // From again: no step
    } cases[] = {
        {{5, 11}, Qt::Key_Up, {}, {5, 9}},
        {{5, 11}, Qt::Key_Down, {}, {5, 13}},
        {{5, 11}, Qt::Key_Right, {}, {6, 10}}, // odd rows step up, even ones down
        {{5, 11}, Qt::Key_Left, {}, {4, 10}},
        {{4, 10}, Qt::Key_Right, {}, {5, 11}},
        {{4, 10}, Qt::Key_Left, {}, {3, 11}},
        {{5, 11}, Qt::Key_8, pad, {5, 9}},
        {{5, 11}, Qt::Key_9, pad, {6, 10}},
        {{5, 11}, Qt::Key_3, pad, {6, 12}},
        {{5, 11}, Qt::Key_2, pad, {5, 13}},
        {{5, 11}, Qt::Key_1, pad, {4, 12}},
        {{5, 11}, Qt::Key_7, pad, {4, 10}},
        {{5, 11}, Qt::Key_4, pad, {4, 10}},
        {{5, 11}, Qt::Key_6, pad, {6, 10}},
        {{5, 11}, Qt::Key_PageUp, pad, {6, 10}}, // keypad 9 without Num Lock
        {{5, 11}, Qt::Key_Home, pad, {4, 10}},   // keypad 7
        {{5, 11}, Qt::Key_End, pad, {4, 12}},    // keypad 1
        {{5, 11}, Qt::Key_PageDown, pad, {6, 12}},
        {{5, 11}, Qt::Key_Up, pad, {5, 9}},
        {{15, 3}, Qt::Key_Right, {}, {0, 2}}, // across the seam and back
        {{0, 2}, Qt::Key_Left, {}, {15, 3}},
        {{3, 1}, Qt::Key_Up, {}, {3, 1}}, // the top row
        {{2, 0}, Qt::Key_9, pad, {2, 0}},
        {{1, 29}, Qt::Key_Down, {}, {1, 29}}, // the bottom row
        {{1, 29}, Qt::Key_3, pad, {1, 29}},
        {{5, 11}, Qt::Key_9, {}, {5, 11}}, // digits off the keypad are no steps
        {{5, 11}, Qt::Key_PageUp, {}, {5, 11}},
        {{5, 11}, Qt::Key_Up, Qt::AltModifier, {5, 11}},
    };
    for (const auto& c : cases) {
        map.SetSelected(c.From.X, c.From.Y);
        selects.clear();
        Key(map, c.Key, c.Modifiers);
        EXPECT_EQ(map.Selected(), c.To) << c.From.X << "," << c.From.Y << " key " << c.Key;
        EXPECT_EQ(selects, c.To == c.From ? std::vector<TMapPoint>{} : std::vector{c.To})
            << c.From.X << "," << c.From.Y << " key " << c.Key;
    }
}

// The view follows a selection that leaves it, and the new hex is drawn outlined.
TEST_F(CylinderMapTest, TheViewFollowsTheKeys) {
    map.MoveMap(100, 100);
    const TMapPoint start = map.Geometry().ClientToHex(200, 150);
    map.SetSelected(start.X, start.Y);
    moves.clear();
    Key(map, Qt::Key_Down);
    EXPECT_TRUE(moves.empty()) << "the hex below is in the window";
    for (int i = 0; i < 10; ++i)
        Key(map, Qt::Key_Right);
    for (int i = 0; i < 8; ++i)
        Key(map, Qt::Key_Down);
    EXPECT_FALSE(moves.empty());
    const TCylinderGeometry& g = map.Geometry();
    const TMapPoint s = map.Selected();
    EXPECT_EQ(s.X, g.WrapCol(start.X + 10));
    EXPECT_EQ(s.Y, start.Y + 18);
    TMapPoint c = g.HexToClient(s.X, s.Y);
    if (c.X < 0) c.X += g.MapWidth();
    EXPECT_GE(c.X - g.Half(), 0);
    EXPECT_LT(c.X + g.Half(), map.width());
    EXPECT_LT(c.Y + g.HalfHeight(), map.height());
    EXPECT_EQ(g.ClientToHex(c.X, c.Y), s);
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixelColor(c.X, c.Y - g.HalfHeight()), map.SelectColor());
    EXPECT_EQ(DifferingPixels(shot, FullRedrawShot()), 0);
}

namespace {

struct TTold {
    QAccessible::Event Type;
    QAccessibleInterface* Target; // the map, or the child the event names
};
std::vector<TTold> Told;

// Takes what the map tells a screen reader.
struct TReader {
    TReader() {
        Told.clear();
        TReaderEvents::Sink = [](QAccessibleEvent& e) {
            Told.push_back({e.type(), e.accessibleInterface()});
        };
    }
    ~TReader() { TReaderEvents::Sink = nullptr; }
};

} // namespace

// Each step moves the focus to the new hex's own object, named as the owner words the hex,
// and the map's description follows.
TEST_F(CylinderMapTest, ScreenReadersHearTheHexTheKeysReach) {
    map.OnDescribeHex = [](TCylinderMap&, int hx, int hy) {
        return QString("forest (%1,%2)").arg(hx).arg(hy);
    };
    map.show();
    map.activateWindow();
    map.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(map.hasFocus());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&map);
    ASSERT_NE(a, nullptr);
    map.SetSelected(15, 3);
    TReader reader;
    Key(map, Qt::Key_Right);
    ASSERT_EQ(Told.size(), 2u);
    EXPECT_EQ(Told[0].Type, QAccessible::Focus);
    QAccessibleInterface* hex = Told[0].Target;
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->parent(), a);
    EXPECT_EQ(a->indexOfChild(hex), 0);
    EXPECT_EQ(hex->text(QAccessible::Name), "forest (0,2)");
    EXPECT_TRUE(hex->state().focused);
    EXPECT_TRUE(hex->state().selected);
    EXPECT_EQ(Told[1].Type, QAccessible::DescriptionChanged);
    EXPECT_EQ(Told[1].Target, a);
    EXPECT_EQ(a->text(QAccessible::Description), "forest (0,2)");
    EXPECT_EQ(a->text(QAccessible::Name), "Map");

    Key(map, Qt::Key_8, Qt::KeypadModifier);
    ASSERT_EQ(Told.size(), 4u);
    QAccessibleInterface* next = Told[2].Target;
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, hex) << "a reader hears focus move only to another object";
    EXPECT_EQ(next->text(QAccessible::Name), "forest (0,0)");
    EXPECT_EQ(a->text(QAccessible::Description), "forest (0,0)");
    EXPECT_EQ(a->indexOfChild(hex), -1) << "the old hex is no longer the child";
    EXPECT_FALSE(hex->state().focused);
    EXPECT_EQ(hex->text(QAccessible::Name), "forest (0,2)");
    QRect shown = next->rect();
    shown.moveTopLeft(map.mapFromGlobal(shown.topLeft()));
    EXPECT_TRUE(shown.contains(ToQt(map.Geometry().HexToClient(0, 0))));

    Told.clear();
    Key(map, Qt::Key_Up);
    Key(map, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(Told.empty()) << "neither a step against the top nor a scroll moves the hex";
    // Selected from elsewhere, the map has no focus to give.
    map.clearFocus();
    map.SetSelected(4, 4);
    ASSERT_EQ(Told.size(), 1u);
    EXPECT_EQ(Told[0].Type, QAccessible::DescriptionChanged);
}

TEST_F(CylinderMapTest, RightDragScrollsWithTheHandCursor) {
    map.MoveMap(100, 100);
    Mouse(map, QEvent::MouseButtonPress, {200, 150}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(map.cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(map.cursor().pixmap().isNull());
    Mouse(map, QEvent::MouseMove, {170, 130}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ((TMapPoint{View().Left, View().Top}), (TMapPoint{130, 120}));
    Mouse(map, QEvent::MouseMove, {180, 135}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ((TMapPoint{View().Left, View().Top}), (TMapPoint{120, 115}));
    Mouse(map, QEvent::MouseButtonRelease, {180, 135}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(map.cursor().shape(), Qt::ArrowCursor);
    // Without the right button a move only moves the mouse.
    Mouse(map, QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ((TMapPoint{View().Left, View().Top}), (TMapPoint{120, 115}));
    EXPECT_EQ(map.Selected(), (TMapPoint{0, 0})); // a right press selects nothing
}

TEST_F(CylinderMapTest, RightButtonCentresInsteadOfDragging) {
    map.SetOptions(TCylinderMapOption::Grid | TCylinderMapOption::RightBtnCenter |
                   TCylinderMapOption::RightBtnDrag);
    map.SetMapCursor(Qt::CrossCursor);
    const TMapPoint hex = map.Geometry().ClientToHex(300, 200);
    Mouse(map, QEvent::MouseButtonPress, {300, 200}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(map.Geometry().ClientToHex(200, 150), hex);
    EXPECT_EQ(map.Geometry().HexToClient(hex.X, hex.Y), (TMapPoint{200, 150}));
    EXPECT_EQ(map.cursor().shape(), Qt::CrossCursor);
    const TMapRect before = View();
    Mouse(map, QEvent::MouseMove, {250, 150}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(View(), before);
}

// Scrolling keeps what was drawn and asks only for the hexes coming into view; the picture
// is the one a full redraw gives, across the east edge too.
TEST_F(CylinderMapTest, ScrollingReusesThePictureAndMatchesAFullRedraw) {
    // Overlays that reach into the neighbours' hexes (east and south), never each other:
    // a scroll must draw them again where new hexes cover them, and only there.
    map.SetCellWidth(72);
    map.SetCellHeight(64);
    map.OnDrawExtra = [](TCylinderMap& m, int hx, int hy, QPainter& p, int cx, int cy,
                         TCylinderMapDrawState) {
        if (hx % 3 != 0 || hy % 4 >= 2) return;
        const TCylinderGeometry& g = m.Geometry();
        p.fillRect(cx + g.Half(), cy - 3, 10, 6, Qt::white);
        p.fillRect(cx - 3, cy + g.HalfHeight(), 6, 10, Qt::yellow);
    };
    map.SetSelected(2, 6);
    map.MoveMap(0, 40);
    FullRedrawShot();
    const int mapWidth = map.Geometry().MapWidth();
    const TMapPoint steps[] = {{10, 0},       {10, 0},    {0, 10},
                               {-7, -9},      {36, 21},   {-120, 0},
                               {mapWidth, 0}, {300, 500}, {-mapWidth - 13, -200},
                               {1000, 33},    {3, -1000}};
    int step = 0;
    for (const TMapPoint s : steps) {
        const TMapRect v = View();
        drawn = 0;
        map.MoveMap(v.Left + s.X, v.Top + s.Y);
        const int drawnByScroll = drawn;
        const QImage scrolled = Shot();
        EXPECT_EQ(DifferingPixels(scrolled, FullRedrawShot()), 0) << "step " << step;
        if (std::abs(s.X) <= 10 && std::abs(s.Y) <= 10) {
            EXPECT_LT(drawnByScroll, 20) << "step " << step;
        }
        ++step;
    }
}

TEST_F(CylinderMapTest, TheWorldsEastEdgeContinuesAtItsWestEdge) {
    const TCylinderGeometry& g = map.Geometry();
    map.MoveMap(g.MapWidth() - 150, 0);
    drawnCols.clear();
    const QImage shot = FullRedrawShot();
    for (int hy = 1; hy < 12; hy += 2) {
        // Column 16 is the copy of column 0, right of column 15.
        const TMapPoint copy = g.HexToClient(16 + (hy & 1), hy);
        const TMapPoint last = g.HexToClient(15, hy);
        ASSERT_LT(copy.X, 400);
        EXPECT_EQ(shot.pixelColor(copy.X, copy.Y), HexColor(hy & 1, hy)) << hy;
        EXPECT_EQ(shot.pixelColor(last.X, last.Y), HexColor(15, hy)) << hy;
    }
    EXPECT_EQ(*drawnCols.begin(), 0);
    EXPECT_EQ(*drawnCols.rbegin(), 15);
    EXPECT_TRUE(drawnCols.count(0) && drawnCols.count(1));
}

TEST_F(CylinderMapTest, SelectionOutlinesEveryCopyAndLeavesTheOldHexClean) {
    map.SetColCount(12); // wider than the window: column 11 shows again as column -1
    map.MoveMap(0, 0);
    map.SetSelected(2, 4);
    FullRedrawShot();
    map.SetSelected(11, 5);
    const QImage picked = Shot();
    EXPECT_EQ(DifferingPixels(picked, FullRedrawShot()), 0);
    int redLeft = 0, redRight = 0;
    for (int y = 0; y < picked.height(); ++y)
        for (int x = 0; x < picked.width(); ++x)
            if (picked.pixelColor(x, y) == QColor(255, 0, 0)) {
                ++(x < 200 ? redLeft : redRight);
            }
    EXPECT_GT(redLeft, 0);  // the sliver of column -1 at the map's west edge
    EXPECT_GT(redRight, 0); // column 11 at its east edge
}

TEST_F(CylinderMapTest, RedrawHexShowsChangedData) {
    map.MoveMap(0, 0);
    FullRedrawShot();
    map.OnDrawHex = [](TCylinderMap& m, int hx, int hy, QPainter& p, int cx, int cy,
                       TCylinderMapDrawState) {
        const TCylinderGeometry& g = m.Geometry();
        p.fillRect(cx - g.Quarter(), cy - g.HalfHeight() + 2, 2 * g.Quarter() + 1,
                   2 * g.HalfHeight() - 3, hx == 3 && hy == 5 ? Qt::white : HexColor(hx, hy));
    };
    const TMapPoint changed = map.Geometry().HexToClient(3, 5);
    const TMapPoint other = map.Geometry().HexToClient(5, 5);
    map.RedrawHex(3, 5);
    EXPECT_EQ(PixelAt(changed), QColor(Qt::white));
    EXPECT_EQ(PixelAt(other), HexColor(5, 5));
    map.MarkDirty(); // everything is drawn anew at the next paint
    EXPECT_EQ(PixelAt(changed), QColor(Qt::white));
    map.OnDrawHex = nullptr;
    map.MarkDirty();
    EXPECT_EQ(PixelAt(other), map.Color());
}

// The window painter of OnAfterPaint draws over the copied buffer and leaves the buffer
// alone; the buffer painter of OnBeforePaint draws into the picture.
TEST_F(CylinderMapTest, PaintCallbacksDrawOnWindowAndBuffer) {
    map.SetColor(Qt::darkGray);
    map.MoveMap(0, 0);
    FullRedrawShot();
    map.OnAfterPaint = [](TCylinderMap&, QPainter& window) {
        window.fillRect(10, 10, 5, 5, Qt::white);
    };
    map.OnBeforePaint = [](TCylinderMap& m, QPainter& canvas) {
        const TMapPoint b = m.Geometry().ClientToBuffer({100, 100});
        canvas.fillRect(b.X, b.Y, 5, 5, Qt::black);
    };
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixelColor(12, 12), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(102, 102), QColor(Qt::black));
    map.OnAfterPaint = nullptr;
    map.OnBeforePaint = nullptr;
    const QImage after = Shot();
    EXPECT_NE(after.pixelColor(12, 12), QColor(Qt::white));
    EXPECT_EQ(after.pixelColor(102, 102), QColor(Qt::black)); // until the next redraw
}

// An overlay may reach beyond its hex; the overlay of a hex just above the window is drawn
// where it reaches into it.
TEST_F(CylinderMapTest, OverlaysOfHexesOutsideTheWindowReachIn) {
    map.SetCellHeight(120);
    const TCylinderGeometry& g = map.Geometry();
    map.MoveMap(0, g.HexToMap(4, 10).Y + 30); // hex (4, 10) is 30 pixels above the top
    ASSERT_LT(g.HexToClient(4, 10).Y + g.HalfHeight(), 0);
    map.OnDrawExtra = [](TCylinderMap&, int hx, int hy, QPainter& p, int cx, int cy,
                         TCylinderMapDrawState) {
        if (hx == 4 && hy == 10) p.fillRect(cx - 2, cy, 5, 58, Qt::white);
    };
    const TMapPoint c = g.HexToClient(4, 10);
    EXPECT_EQ(FullRedrawShot().pixelColor(c.X, 10), QColor(Qt::white));
    map.MoveMap(View().Left + 5, View().Top + 5); // and after a scroll
    EXPECT_EQ(Shot().pixelColor(c.X - 5, 5), QColor(Qt::white));
}

// Hexes just outside the window are drawn only on the buffer's margin (clipped at its
// edge), never into the picture.
TEST_F(CylinderMapTest, RedrawingHexesOutsideTheWindowLeavesThePictureAlone) {
    map.SetCellHeight(120);
    map.SetCellWidth(120);
    map.MoveMap(200, 100);
    const QImage before = FullRedrawShot();
    const TCylinderGeometry& g = map.Geometry();
    int outside = 0;
    g.ForEachHex(g.ExtraHexes(), [&](int hx, int hy) {
        if (g.VisibleHexes().Contains(hx, hy)) return;
        ++outside;
        map.RedrawHex(hx, hy);
    });
    EXPECT_GT(outside, 20);
    EXPECT_EQ(DifferingPixels(Shot(), before), 0);
}

TEST_F(CylinderMapTest, ParityChangeShowsTheOtherHexes) {
    map.MoveMap(0, 0);
    const TMapPoint c = map.Geometry().HexToClient(1, 2);
    EXPECT_NE(FullRedrawShot().pixelColor(c.X, c.Y), HexColor(1, 2)); // no such hex yet
    map.SetFirstOdd(true);
    EXPECT_EQ(Shot().pixelColor(c.X, c.Y), HexColor(1, 2));
    EXPECT_EQ(map.Selected(), (TMapPoint{1, 0}));
}

TEST_F(CylinderMapTest, MapSmallerThanTheWindowIsCentred) {
    map.SetColCount(6);
    map.SetRowCount(8);
    map.SetColor(Qt::black);
    const TCylinderGeometry& g = map.Geometry();
    map.MoveMap(0, 0);
    EXPECT_EQ(g.OffsetX(), (400 - g.PieceWidth()) / 2);
    EXPECT_EQ(g.OffsetY(), (300 - g.MapHeight()) / 2);
    const QImage shot = FullRedrawShot();
    EXPECT_EQ(shot.pixelColor(g.OffsetX() - 1, 150), QColor(Qt::black));
    const TMapPoint c = g.HexToClient(0, 2);
    EXPECT_EQ(shot.pixelColor(c.X, c.Y), HexColor(0, 2));
    Key(map, Qt::Key_Down);
    EXPECT_EQ(View().Top, 0);
}

// A world narrower than the window turns under a drag, the wheel and TurnTo, a column at
// a time, and shows the same picture as a full redraw of the turned map.
TEST_F(CylinderMapTest, ANarrowMapTurnsByWholeColumns) {
    map.SetColCount(6);
    map.SetRowCount(8);
    map.SetColor(Qt::black);
    map.SetSelected(1, 3);
    const TCylinderGeometry& g = map.Geometry();
    map.MoveMap(0, 0);
    FullRedrawShot();
    ASSERT_TRUE(g.FitsWidth());
    auto expectFirst = [&](int first) {
        EXPECT_EQ(g.FirstCol(), first);
        EXPECT_EQ(g.VisibleHexes().Left, first);
        const QImage shot = Shot();
        EXPECT_EQ(DifferingPixels(shot, FullRedrawShot()), 0);
        for (int hx = first; hx < first + 6; ++hx) {
            const TMapPoint c = g.HexToClient(hx, 2 + hx % 2);
            EXPECT_EQ(shot.pixelColor(c.X, c.Y), HexColor(g.WrapCol(hx), 2 + hx % 2)) << hx;
        }
        EXPECT_EQ(shot.pixelColor(g.OffsetX() - 1, 150), QColor(Qt::black));
    };
    // Ten pixels at a time: the seam follows the mouse, rounded to the nearest column.
    Mouse(map, QEvent::MouseButtonPress, {200, 150}, Qt::RightButton, Qt::RightButton);
    for (int step = 1; step <= 6; ++step) {
        Mouse(map, QEvent::MouseMove, {200 - 10 * step, 150}, Qt::NoButton, Qt::RightButton);
        if (step == 1) expectFirst(0);
    }
    Mouse(map, QEvent::MouseButtonRelease, {140, 150}, Qt::RightButton, Qt::NoButton);
    expectFirst(2);
    QWheelEvent wheel(QPointF(200, 150), map.mapToGlobal(QPointF(200, 150)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&map, &wheel); // one notch: a hex's width
    expectFirst(3);
    map.TurnTo(-1);
    expectFirst(5);
    // Centring and steps to a neighbour leave the turn.
    map.CenterOn(0, 2);
    Key(map, Qt::Key_Left);
    Key(map, Qt::Key_Left); // from column 0, at the east end, to 5 at the west end
    expectFirst(5);
    EXPECT_EQ(map.Selected(), (TMapPoint{5, 3}));

    ASSERT_TRUE(QDir().mkpath(HQ_SCREENSHOT_DIR));
    EXPECT_TRUE(Shot().save(QString(HQ_SCREENSHOT_DIR) + "/cylindermap-turned.png"));
}

TEST_F(CylinderMapTest, DrawHexEdgesDrawsTheChosenEdges) {
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setPen(Qt::white);
    map.DrawHexEdges(p, 50, 50, {true, false, false, true, false, false}); // N and S
    p.end();
    EXPECT_EQ(img.pixelColor(50, 50 - 21), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(50, 50 + 21), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(50 + 18, 50 - 10), QColor(Qt::black)); // NE left out
}

// A view of a small world drawn the way the main window draws it: terrain pictures of
// 49 x 43 with a darkened copy for fog, overlays after them. Look at it in the build folder.
TEST(CylinderMapPicture, Screenshot) {
    const QColor terrains[] = {{40, 90, 200},   {150, 200, 90}, {30, 120, 40},  {140, 110, 80},
                               {180, 160, 100}, {100, 120, 60}, {230, 210, 130}};
    std::vector<QPixmap> pictures, fogged;
    for (const QColor& c : terrains) {
        QPixmap pic(49, 43);
        pic.fill(Qt::transparent);
        QPainter p(&pic);
        p.setPen(c.darker(130));
        p.setBrush(c);
        const QPoint hex[] = {{0, 21}, {12, 42}, {36, 42}, {48, 21}, {36, 0}, {12, 0}};
        p.drawPolygon(hex, 6);
        p.end();
        pictures.push_back(pic);
        QPixmap dark = pic;
        QPainter d(&dark);
        d.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        d.fillRect(dark.rect(), QColor(0, 0, 0, 128));
        d.end();
        fogged.push_back(dark);
    }
    const int cols = 24, rows = 24;
    auto terrain = [&](int hx, int hy) {
        const int dx = std::min(std::abs(hx - 5), cols - std::abs(hx - 5)), dy = hy - 12;
        if (dx * dx * 3 + dy * dy > 90 && (hx * 7 + hy * 3) % 11 != 0) return 0;
        return 1 + (hx * 5 + hy * 3 + hx * hy) % 6;
    };

    TCylinderMap map;
    map.resize(640, 420);
    map.SetColor(Qt::black);
    map.SetGridColor(Qt::gray);
    map.SetCellHeight(120);
    map.SetColCount(cols);
    map.SetRowCount(rows);
    map.OnDrawHex = [&](TCylinderMap& m, int hx, int hy, QPainter& p, int cx, int cy,
                        TCylinderMapDrawState) {
        if (hy == 0 && hx % 5 == 0) return; // an unknown region stays black
        const bool fog = hx >= 16 && hx < 22;
        const TCylinderGeometry& g = m.Geometry();
        p.drawPixmap(cx - g.Half(), cy - g.HalfHeight(),
                     (fog ? fogged : pictures)[terrain(hx, hy)]);
    };
    map.OnDrawExtra = [&](TCylinderMap& m, int hx, int hy, QPainter& p, int cx, int cy,
                          TCylinderMapDrawState) {
        if (terrain(hx, hy) != 0 && (hx + hy) % 7 == 0) {
            p.setPen(Qt::black);
            p.setBrush(Qt::yellow);
            p.drawRect(cx - m.Geometry().Half() + 3, cy - 5, 9, 9); // a settlement
        }
        const TMapPoint s = m.Selected();
        const int ds = std::abs(m.Geometry().WrapCol(hx - s.X + cols / 2) - cols / 2);
        if (ds <= 2 && std::abs(hy - s.Y) <= 4 - ds) { // a reachable area round the selection
            auto inArea = [&](int x, int y) {
                const int d = std::abs(m.Geometry().WrapCol(x - s.X + cols / 2) - cols / 2);
                return d <= 2 && std::abs(y - s.Y) <= 4 - d;
            };
            const int step[6][2] = {{0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}};
            std::array<bool, 6> edges{};
            for (int d = 0; d < 6; ++d)
                edges[d] = !inArea(hx + step[d][0], hy + step[d][1]);
            p.setPen(QPen(QColor(255, 64, 64), 1));
            m.DrawHexEdges(p, cx, cy, edges);
        }
    };
    map.SetSelected(1, 13);
    map.MoveMap(map.Geometry().MapWidth() - 260, 40); // the east edge meets the west edge
    map.Redraw();
    const QImage shot = map.grab().toImage();
    ASSERT_TRUE(QDir().mkpath(HQ_SCREENSHOT_DIR));
    const QString file = QString(HQ_SCREENSHOT_DIR) + "/cylindermap.png";
    ASSERT_TRUE(shot.save(file)) << file.toStdString();
    const TMapPoint sel = map.Geometry().HexToClient(1 + cols, 13);
    EXPECT_EQ(shot.pixelColor(sel.X, sel.Y - 21), QColor(255, 0, 0));
}
