// Faults of the map found by using it: each test shows one of them mended.
#include "MapFixture.h"
#include "map/MapLayers.h"
#include "model/Region.h"

#include <QKeyEvent>

using namespace hq;
using namespace hq::test;

namespace {

class MapMendsTest : public MapViewTest {
protected:
    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Form().HexMap(), &press);
    }
    void DoubleClick(QPoint at) {
        QMouseEvent click(QEvent::MouseButtonDblClick, at, Form().HexMap()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form().HexMap(), &click);
    }
};

} // namespace

// A world narrower than the window is shown whole, turned so that the land known stands in
// one piece (this faction's straddles column 0); moving about it does not move the seam,
// only an east-west scroll turns it, by whole columns.
TEST_F(MapMendsTest, AMapThatFitsTheWindowStaysInOnePiece) {
    if (!OpenRealGame("standard-faction3", "Standard"))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/standard-faction3)";
    ShowWindow(1500, 900);
    TMainForm& f = Form();
    const TCylinderGeometry& g = f.HexMap()->Geometry();
    ASSERT_TRUE(g.FitsWidth()) << "the 32 columns should fit " << f.HexMap()->width() << " pixels";
    ASSERT_EQ(f.HexMap()->ColCount(), 32);
    const TRegion* west =
        FindRegion(TLevel::Surface, [](const TRegion& r) { return r.X == 0 && r.Terrain; });
    const TRegion* east =
        FindRegion(TLevel::Surface, [](const TRegion& r) { return r.X == 31 && r.Terrain; });
    ASSERT_TRUE(west && east);
    const int first = g.FirstCol();
    ASSERT_NE(first, 0) << "the seam runs through no land";
    EXPECT_EQ(g.ShownCol(HexOf(*west).X), HexOf(*west).X + 32) << "column 0 east of column 31";
    TerrainOnly();
    const struct {
        const char* Name;
        std::function<void()> Do;
    } moves[] = {
        {"centre on the east edge", [&] { f.HexMap()->CenterOn(31, HexOf(*east).Y); }},
        {"double-click at the west edge",
         [&] {
             const TMapPoint c = ClientOf(g, HexOf(*west));
             DoubleClick({c.X, c.Y});
         }},
        {"Home", [&] { Key(Qt::Key_Home); }},
        {"arrow left", [&] { Key(Qt::Key_Left); }},
        {"arrow right", [&] { Key(Qt::Key_Right); }},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.Name);
        m.Do();
        f.HexMap()->Redraw();
        EXPECT_EQ(g.FirstCol(), first);
        EXPECT_EQ(g.ViewRect().Left, first * g.ColStep());
        EXPECT_EQ(g.VisibleHexes().Left, first);
        EXPECT_EQ(g.VisibleHexes().Right, first + 31);
        const QImage picture = MapPicture();
        EXPECT_EQ(PixelAtHex(picture, HexOf(*west).X, HexOf(*west).Y), TerrainPixel(*west, false));
        EXPECT_EQ(PixelAtHex(picture, HexOf(*east).X, HexOf(*east).Y), TerrainPixel(*east, false));
        // West of the first column lies only the background.
        const TMapPoint c = g.HexToClient(first, HexOf(*west).Y);
        EXPECT_EQ(picture.pixel(c.X - g.Half() - 2, c.Y) | 0xff000000u, qRgb(0, 0, 0));
    }
    ASSERT_TRUE(f.grab().save(ScreenshotPath("map-one-piece.png")));
    Wheel(f.HexMap(), {0, -240}, Qt::ShiftModifier);
    EXPECT_NE(g.FirstCol(), first);
    EXPECT_EQ(g.ViewRect().Left, g.FirstCol() * g.ColStep());
    EXPECT_EQ(g.VisibleHexes().Left, g.FirstCol());
    EXPECT_EQ(g.VisibleHexes().Right, g.FirstCol() + 31);
}

// The remembered hex is no region of the level shown: the map opens on the player's first
// unit there, else on the region nearest the middle of what is known.
TEST_F(MapMendsTest, AnUnknownRememberedHexOpensOnTheFirstUnitOrTheMiddle) {
    OpenSampleGame();
    ShowWindow();
    TMainForm& f = Form();
    const TFaction* own = f.Game()->PlayerFaction();
    ASSERT_TRUE(own && !own->Units.empty());
    struct TCase {
        const char* Name;
        TPoint Remembered;
        TLevel Level;
        std::function<const TRegion*()> Expected;
    };
    const TRegion* known = FindRegion(TLevel::Surface, [](const TRegion& r) { return r.FullInfo; });
    auto firstUnitOn = [&](TLevel level) -> const TRegion* {
        for (const auto& u : own->Units)
            if (u->Region && LevelOf(*u->Region) == level) return u->Region;
        return nullptr;
    };
    const TCase cases[] = {
        {"a known region stays", {known->X, known->Y}, TLevel::Surface, [&] { return known; }},
        {"far outside the world",
         {5000, 5000},
         TLevel::Surface,
         [&] { return firstUnitOn(TLevel::Surface); }},
        {"a hex between the known regions",
         {known->X, known->Y + 1},
         TLevel::Surface,
         [&] { return firstUnitOn(TLevel::Surface); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        settings.CurrentGame.Selected = c.Remembered;
        f.Document().SetLevel(c.Level);
        const TRegion* expected = c.Expected();
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(f.HexMap()->Selected(), HexOf(*expected));
        EXPECT_EQ(settings.CurrentGame.Selected, (TPoint{expected->X, expected->Y}));
        // And it is shown: the selected hex lies in the window.
        const TMapPoint c2 = ClientOf(f.HexMap()->Geometry(), HexOf(*expected));
        EXPECT_TRUE(f.HexMap()->rect().contains(c2.X, c2.Y));
    }
    // Without units of the player: the region nearest the middle of the known world.
    f.Game()->CurTurn().Factions[1]->Units.clear();
    settings.CurrentGame.Selected = {5000, 5000};
    f.Document().SetLevel(TLevel::Surface);
    const TMap& m = *f.Game()->CurMap(TLevel::Surface);
    const TRegion* r = f.Document().RegionAtHex(f.HexMap()->Selected().X, f.HexMap()->Selected().Y);
    ASSERT_NE(r, nullptr);
    EXPECT_LE(std::abs(r->X - (m.MinX + m.MaxX) / 2), 2);
    EXPECT_LE(std::abs(r->Y - (m.MinY + m.MaxY) / 2), 4);
}

TEST_F(MapMendsTest, TheWheelScrollsAndShiftScrollsEastWest) {
    OpenSampleGame();
    ShowWindow(700, 500);
    TMainForm& f = Form();
    f.SetZoom(64);
    const TCylinderGeometry& g = f.HexMap()->Geometry();
    ASSERT_FALSE(g.FitsWidth());
    ASSERT_GT(g.MapHeight(), g.Height() + 200);
    f.HexMap()->MoveMap(100, 100);
    struct TCase {
        QPoint Angle;
        Qt::KeyboardModifiers Modifiers;
        int Dx, Dy;
    };
    const int step = f.HexMap()->HexSize(); // a notch scrolls a hex
    for (const TCase c :
         {TCase{{0, -120}, Qt::NoModifier, 0, step}, TCase{{0, 120}, Qt::NoModifier, 0, -step},
          TCase{{0, -120}, Qt::ShiftModifier, step, 0},
          TCase{{-120, 0}, Qt::NoModifier, step, 0}}) {
        const TMapRect before = g.ViewRect();
        Wheel(f.HexMap(), c.Angle, c.Modifiers);
        EXPECT_EQ(g.ViewRect().Left - before.Left, c.Dx);
        EXPECT_EQ(g.ViewRect().Top - before.Top, c.Dy);
    }
}

// At a pixel ratio of 2 the buffer, the pictures and the outlines have twice the pixels.
TEST_F(MapMendsTest, AtPixelRatioTwoTheMapIsDrawnAtTwiceThePixels) {
    OpenSampleGame();
    ShowWindow();
    TMainForm& f = Form();
    TCylinderMap& map = *f.HexMap();
    TerrainOnly();
    map.SetPixelScale(2);
    map.Redraw();
    const TCylinderGeometry& g = map.Geometry();
    const QImage& buffer = map.Buffer();
    EXPECT_EQ(buffer.width(), 2 * g.BufferWidth());
    EXPECT_EQ(buffer.devicePixelRatio(), 2.0);
    const TRegion* r =
        FindRegion(TLevel::Surface, [](const TRegion& x) { return x.Terrain && x.FullInfo; });
    const TMapPoint hex = HexOf(*r);
    map.CenterOn(hex.X, hex.Y);
    map.Redraw();
    // The grid line at the hex's left vertex is one buffer pixel wide, as at ratio 1.
    const TMapPoint c = g.HexToBuffer(hex.X, hex.Y);
    const QRgb grid = map.GridColor().rgb() | 0xff000000u;
    const int x = 2 * (c.X - g.Half()), y = 2 * c.Y;
    if (!g.IsSelected(hex.X, hex.Y)) {
        EXPECT_EQ(buffer.pixel(x, y) | 0xff000000u, grid);
    }
    EXPECT_NE(buffer.pixel(x + 1, y) | 0xff000000u, grid);
    // The terrain was scaled from its picture for this ratio, not stretched when shown.
    QImage window = map.grab().toImage();
    EXPECT_EQ(window.devicePixelRatio(), 1.0);
    ASSERT_TRUE(QImage(buffer).save(ScreenshotPath("map-pixel-ratio-2.png")));
    map.SetPixelScale(0);
    map.Redraw();
    EXPECT_EQ(map.Buffer().width(), g.BufferWidth());
}

// Coordinates are of hexes: the bands around a map in one piece leave the label alone.
TEST_F(MapMendsTest, TheBandsAroundTheMapShowNoCoordinates) {
    OpenSampleGame();
    ShowWindow(1600, 900);
    TMainForm& f = Form();
    const TCylinderGeometry& g = f.HexMap()->Geometry();
    ASSERT_TRUE(g.FitsWidth());
    ASSERT_GT(g.OffsetX(), 10);
    const TMapPoint c = ClientOf(g, {0, 10 + (g.FirstOdd() ? 1 : 0)});
    MoveMouseTo(c.X, c.Y);
    const QString shown = f.CoordLabel()->text();
    const QPoint at = f.Document().HexToGame(0, 10 + (g.FirstOdd() ? 1 : 0));
    EXPECT_EQ(shown, QString("%1, %2").arg(at.x()).arg(at.y()));
    for (const QPoint p :
         {QPoint(g.OffsetX() - 3, c.Y), QPoint(2, c.Y),
          QPoint(g.OffsetX() + g.PieceWidth() + 2, c.Y), QPoint(f.HexMap()->width() - 2, c.Y)}) {
        MoveMouseTo(p.x(), p.y());
        EXPECT_EQ(f.CoordLabel()->text(), shown) << p.x();
    }
}
