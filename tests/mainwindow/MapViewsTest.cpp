// Zoom, Find, the exported picture, the mini map, and what comes back after a restart.
#include "MapFixture.h"
#include "ReaderLog.h"
#include "controls/PowerGrid.h"
#include "mainwindow/MapFindBar.h"
#include "mainwindow/MapToolbar.h"
#include "mainwindow/MiniMapForm.h"
#include "map/RegionText.h"
#include "model/Region.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>

using namespace hq;
using namespace hq::test;

namespace {

class MapViewsTest : public MapViewTest {
protected:
    // The hex at the window's centre.
    TMapPoint CentreHex() {
        const TCylinderMap& m = *Form().HexMap();
        return m.Geometry().ClientToHex(m.width() / 2, m.height() / 2);
    }
    TMiniMapForm* Mini() { return Form().MiniMapWindow(); }
    // A unit of the player's on the surface (the last listed).
    const TUnit* SurfaceUnit() {
        const TUnit* unit = nullptr;
        for (const auto& u : Form().Game()->PlayerFaction()->Units)
            if (u->Region && !u->Region->Underworld) unit = u.get();
        return unit;
    }
};

} // namespace

TEST_F(MapViewsTest, ZoomStepsThroughTheHexSizesKeepingSelectionAndCentre) {
    OpenSampleGame();
    ShowWindow(600, 450);
    TMainForm& f = Form();
    const TRegion* r = MiddleRegion(TLevel::Surface);
    ASSERT_NE(r, nullptr);
    const TMapPoint hex = HexOf(*r);
    f.HexMap()->SetSelected(hex.X, hex.Y);
    f.HexMap()->CenterOn(hex.X, hex.Y);
    ASSERT_EQ(f.HexMap()->HexSize(), 48);
    struct TCase {
        const char* Name;
        std::function<void()> Do;
        int HexSize;
    };
    const TCase cases[] = {
        {"Ctrl+wheel up",
         [&] {
             Wheel(f.HexMap(), {0, 120}, Qt::ControlModifier);
         },
         64},
        {"no size beyond the largest", [&] { f.ZoomInAction()->trigger(); }, 64},
        {"Zoom Out", [&] { f.ZoomOutAction()->trigger(); }, 48},
        {"Ctrl+wheel down",
         [&] {
             Wheel(f.HexMap(), {0, -120}, Qt::ControlModifier);
         },
         32},
        {"Zoom Out again", [&] { f.ZoomOutAction()->trigger(); }, 24},
        {"no size below the smallest", [&] { f.ZoomOutAction()->trigger(); }, 24},
        {"Zoom In", [&] { f.ZoomInAction()->trigger(); }, 32},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMapPoint before = CentreHex();
        c.Do();
        QApplication::processEvents();
        EXPECT_EQ(f.HexMap()->HexSize(), c.HexSize);
        EXPECT_EQ(settings.Map.HexSize, c.HexSize);
        EXPECT_EQ(f.HexMap()->Selected(), hex);
        // The view's centre stays on the hex it was on.
        const TMapPoint centre = CentreHex();
        const int cols = f.HexMap()->ColCount();
        EXPECT_LE(
            std::abs(f.HexMap()->Geometry().WrapCol(centre.X - before.X + cols / 2) - cols / 2), 1);
        EXPECT_LE(std::abs(centre.Y - before.Y), 2);
        EXPECT_EQ(f.ZoomInAction()->isEnabled(), c.HexSize < 64);
        EXPECT_EQ(f.ZoomOutAction()->isEnabled(), c.HexSize > 24);
    }
    // Pictures follow the size: the terrain under the selected hex is drawn whole.
    TerrainOnly();
    f.HexMap()->CenterOn(hex.X, hex.Y);
    f.HexMap()->Redraw();
    EXPECT_TRUE(Near(PixelAtHex(MapPicture(), hex.X, hex.Y), TerrainPixel(*r, false)));
    ASSERT_TRUE(f.grab().save(ScreenshotPath("map-zoom-32.png")));
}

TEST_F(MapViewsTest, FindSelectsAndCentresRegionsOnEitherLevel) {
    OpenSampleGame();
    ShowWindow(800, 600);
    TMainForm& f = Form();
    TMapFindBar& find = *f.FindBar();
    const TRegion* town =
        FindRegion(TLevel::Surface, [](const TRegion& x) { return !x.TownName.empty(); });
    const TRegion* deep = FindRegion(
        TLevel::Underworld, [](const TRegion& x) { return !x.Name.empty() && x.FullInfo; });
    ASSERT_TRUE(town && deep);
    struct TCase {
        QString Text;
        const TRegion* Expected;
        TLevel Level;
    };
    const TCase cases[] = {
        {QString::fromStdString(town->TownName).toLower(), town, TLevel::Surface},
        {QString("%1,%2").arg(deep->X).arg(deep->Y) + ",underworld", deep, TLevel::Underworld},
        {QString("(%1,%2)").arg(town->X).arg(town->Y), town, TLevel::Surface},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        f.FindAction()->trigger();
        find.FindEdit->setText(c.Text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(find.FindEdit, &enter);
        EXPECT_EQ(Form().Document().Level(), c.Level);
        EXPECT_TRUE(f.UnderBtn()->isChecked() == (c.Level == TLevel::Underworld));
        EXPECT_EQ(f.HexMap()->Selected(), HexOf(*c.Expected));
        const TMapPoint at = ClientOf(f.HexMap()->Geometry(), HexOf(*c.Expected));
        EXPECT_TRUE(f.HexMap()->rect().contains(at.X, at.Y));
        if (!f.HexMap()->Geometry().FitsWidth()) {
            EXPECT_LE(std::abs(at.X - f.HexMap()->width() / 2), f.HexMap()->HexSize());
        }
        EXPECT_FALSE(find.HitLabel->text().isEmpty());
    }
    find.FindEdit->setText("no such place anywhere");
    EXPECT_FALSE(find.FindNext());
    EXPECT_EQ(find.HitLabel->text(), "not found");
    // A unit by its number: its hex is selected and it is the unit list's current unit.
    const TUnit* unit = SurfaceUnit();
    ASSERT_TRUE(unit);
    find.FindEdit->setText(QString::number(unit->Num));
    EXPECT_TRUE(find.FindNext());
    EXPECT_EQ(Form().Document().Level(), TLevel::Surface);
    EXPECT_EQ(f.HexMap()->Selected(), HexOf(*unit->Region));
    EXPECT_EQ(f.UnitGrid()->CurrentData(), unit);

    // The mini map does not cover what was found: standing over the hex, it moves aside.
    f.MiniMapAction()->trigger();
    TMiniMapForm* mini = f.MiniMapWindow();
    ASSERT_TRUE(mini);
    auto hexOnScreen = [&](const TRegion& r) {
        const TMapPoint c = ClientOf(f.HexMap()->Geometry(), HexOf(r));
        return f.HexMap()->mapToGlobal(QPoint(c.X, c.Y));
    };
    mini->move(hexOnScreen(*town) - QPoint(mini->width() / 2, mini->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(mini->frameGeometry().contains(hexOnScreen(*town)));
    find.FindEdit->setText(QString::fromStdString(town->TownName));
    EXPECT_TRUE(find.FindNext());
    EXPECT_FALSE(mini->frameGeometry().contains(hexOnScreen(*town)));
}

// Enter in the Find box tells a reader what it found, or that it found nothing, each time,
// and the box keeps the focus for the next Enter.
TEST_F(MapViewsTest, FindTellsAReaderWhatItFound) {
    OpenSampleGame();
    ShowWindow(800, 600);
    TMainForm& f = Form();
    TMapFindBar& find = *f.FindBar();
    const TRegion* town =
        FindRegion(TLevel::Surface, [](const TRegion& x) { return !x.TownName.empty(); });
    const TUnit* unit = SurfaceUnit();
    ASSERT_TRUE(town && unit);
    const QString townTitle = QString::fromLocal8Bit(RegionTitle(*town));
    const QString unitTitle = QString("%1 (%2), %3")
                                  .arg(QString::fromLocal8Bit(unit->Name.c_str()))
                                  .arg(unit->Num)
                                  .arg(QString::fromLocal8Bit(RegionTitle(*unit->Region)));
    const std::pair<QString, std::string> cases[] = {
        {QString("(%1,%2)").arg(town->X).arg(town->Y), "1 of 1: " + townTitle.toStdString()},
        {QString::number(unit->Num), "1 of 1: " + unitTitle.toStdString()},
        {"no such place anywhere", "not found"},
        {"no such place anywhere", "not found"},
    };
    QApplication::setActiveWindow(&f);
    f.FindAction()->trigger();
    for (const auto& [text, told] : cases) {
        SCOPED_TRACE(text.toStdString());
        TReaderLog reader;
        find.FindEdit->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(find.FindEdit, &enter);
        EXPECT_EQ(reader.Texts(QAccessible::ObjectShow), std::vector<std::string>{told});
        EXPECT_EQ(QApplication::focusWidget(), find.FindEdit);
    }
}

TEST_F(MapViewsTest, ExportMapWritesTheWholeShownLevel) {
    OpenSampleGame();
    ShowWindow(800, 600);
    TMainForm& f = Form();
    const QString file = QString::fromStdString(mail.file("world.png"));
    TFileDialog::SetNextFileName(file);
    f.ExportMapAction()->trigger();
    ASSERT_EQ(TFileDialog::Requests().size(), 1u);
    QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    // The player is told where the picture went.
    EXPECT_TRUE(f.statusBar()->currentMessage().contains(QDir::toNativeSeparators(file)))
        << f.statusBar()->currentMessage().toStdString();
    const TCylinderGeometry& g = f.HexMap()->Geometry();
    EXPECT_EQ(picture.width(), g.PieceWidth());
    // Told of this game only: another game opened clears it.
    OpenSampleGame();
    EXPECT_EQ(f.statusBar()->currentMessage(), QString());
    EXPECT_EQ(picture.height(), g.MapHeight());
    // A known region's terrain is at its hex in the picture, with the same pictures.
    TerrainOnly();
    ASSERT_TRUE(f.ExportMap(file));
    picture = QImage(file);
    const TRegion* r =
        FindRegion(TLevel::Surface, [](const TRegion& x) { return x.Terrain && x.FullInfo; });
    TCylinderGeometry whole = g;
    whole.SetWindowSize(whole.PieceWidth(), whole.MapHeight());
    whole.MoveMap(0, 0);
    const TMapPoint c = whole.HexToClient(HexOf(*r).X, HexOf(*r).Y);
    EXPECT_EQ(picture.pixel(c.X, c.Y) | 0xff000000u, TerrainPixel(*r, false));
    // The underworld has its own picture; a cancelled dialog writes nothing.
    f.UnderBtn()->click();
    TFileDialog::SetNextFileNames({});
    f.ExportMapAction()->trigger();
    EXPECT_TRUE(TFileDialog::Requests().back().Dir.endsWith("Sample-underworld.png"));
    EXPECT_TRUE(TMessageBox::Shown().empty());
    EXPECT_FALSE(f.ExportMap(QString::fromStdString(mail.file("no/such/folder/x.png"))));
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::Error).size(), 1u);
}

TEST_F(MapViewsTest, TheMiniMapShowsTheLevelWithTheMainViewFramed) {
    OpenSampleGame();
    ShowWindow(800, 600);
    TMainForm& f = Form();
    settings.MiniMap.Width = 320;
    settings.MiniMap.Height = 240;
    settings.MiniMap.X = 40;
    settings.MiniMap.Y = 50;
    f.MiniMapAction()->trigger();
    ASSERT_NE(Mini(), nullptr);
    QApplication::processEvents();
    TCylinderMap& mini = *Mini()->MiniMap;
    EXPECT_EQ(Mini()->windowTitle(), "Map");
    EXPECT_TRUE(Mini()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(settings.MiniMap.Visible && settings.MiniMap.MiniMapShown);
    EXPECT_EQ(mini.ColCount(), f.HexMap()->ColCount());
    EXPECT_EQ(mini.RowCount(), f.HexMap()->RowCount());
    EXPECT_EQ(mini.FirstOdd(), f.HexMap()->FirstOdd());
    EXPECT_EQ(mini.HexSize(), 4);
    // Known regions in their terrain's colour, unknown hexes black.
    const TRegion* r = MiddleRegion(TLevel::Surface);
    ASSERT_NE(r, nullptr);
    mini.CenterOn(HexOf(*r).X, HexOf(*r).Y);
    mini.Redraw();
    // In the buffer: the frame is drawn over it on the window only.
    const TMapPoint c = mini.Geometry().HexToBuffer(HexOf(*r).X, HexOf(*r).Y);
    EXPECT_EQ(mini.Buffer().pixel(c.X, c.Y) | 0xff000000u,
              IntToColor(settings.MiniMap.TerrainColors[r->Terrain->ImageIndex]).rgb() |
                  0xff000000u);
    const int cornerRow = f.HexMap()->FirstOdd() ? 1 : 0;
    const TMapPoint corner = mini.Geometry().HexToBuffer(0, cornerRow);
    const QRect buffer(QPoint(0, 0), mini.Buffer().size());
    if (!f.Document().RegionAtHex(0, cornerRow) && buffer.contains(corner.X, corner.Y)) {
        EXPECT_EQ(mini.Buffer().pixel(corner.X, corner.Y) | 0xff000000u, qRgb(0, 0, 0));
    }
    // The frame: one piece while the main view lies inside the world.
    f.HexMap()->MoveMap(f.HexMap()->Geometry().MapWidth() / 3, 0);
    mini.repaint();
    ASSERT_FALSE(Mini()->FrameLines().empty());
    ASSERT_TRUE(Mini()->grab().save(ScreenshotPath("minimap.png")));

    // Clicking centres the main map there, without selecting it.
    const TMapPoint selected = f.HexMap()->Selected();
    const TMapPoint target = HexOf(*r);
    const TMapPoint at = ClientOf(mini.Geometry(), target);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at.X, at.Y),
                      mini.mapToGlobal(QPointF(at.X, at.Y)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&mini, &press);
    EXPECT_EQ(f.HexMap()->Selected(), selected);
    EXPECT_EQ(CentreHex(), target);
    // So does a step with the keys: the main map looks at the neighbour.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&mini, &down);
    EXPECT_EQ(mini.Selected(), (TMapPoint{target.X, target.Y + 2}));
    EXPECT_EQ(f.HexMap()->Selected(), selected);
    EXPECT_EQ(CentreHex(), mini.Selected());

    // Changing the level redraws it for the other level's grid.
    f.UnderBtn()->click();
    EXPECT_EQ(mini.ColCount(), f.HexMap()->ColCount());
    EXPECT_EQ(mini.RowCount(), f.HexMap()->RowCount());
    EXPECT_EQ(mini.FirstOdd(), f.HexMap()->FirstOdd());
    f.UnderBtn()->click();

    // Closing keeps its place; the action opens it there again.
    Mini()->resize(300, 222);
    Mini()->move(61, 72);
    f.MiniMapAction()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Mini(), nullptr);
    EXPECT_FALSE(settings.MiniMap.Visible || settings.MiniMap.MiniMapShown);
    EXPECT_EQ(settings.MiniMap.Width, 300);
    EXPECT_EQ(settings.MiniMap.Height, 222);
    f.MiniMapAction()->trigger();
    ASSERT_NE(Mini(), nullptr);
    EXPECT_EQ(Mini()->size(), QSize(300, 222));
}

// Scrolling the main map across the world's east edge splits the frame: one part at the mini
// map's east edge, one at its west edge.
TEST_F(MapViewsTest, TheMiniMapFrameIsCutAtTheWorldsEdges) {
    OpenSampleGame();
    ShowWindow(800, 600);
    TMainForm& f = Form();
    ASSERT_FALSE(f.HexMap()->Geometry().FitsWidth());
    settings.MiniMap.Width = 600;
    settings.MiniMap.Height = 400;
    f.MiniMapAction()->trigger();
    QApplication::processEvents();
    TCylinderMap& mini = *Mini()->MiniMap;
    ASSERT_TRUE(mini.Geometry().FitsWidth()) << "the mini map should show the whole level";
    const TCylinderGeometry& m = f.HexMap()->Geometry();
    const int o = mini.Geometry().OffsetX(), W = mini.Geometry().MapWidth();
    auto span = [&] {
        mini.repaint();
        int left = 1 << 20, right = -(1 << 20);
        for (const auto& l : Mini()->FrameLines()) {
            left = std::min({left, l.X1, l.X2});
            right = std::max({right, l.X1, l.X2});
        }
        return std::pair{left, right};
    };
    f.HexMap()->MoveMap(m.MapWidth() / 4, 0);
    const auto [inLeft, inRight] = span();
    EXPECT_GT(inLeft, o);
    EXPECT_LT(inRight, o + W);
    f.HexMap()->MoveMap(m.MapWidth() - f.HexMap()->width() / 2, 0); // the seam in the middle
    const auto [cutLeft, cutRight] = span();
    EXPECT_LE(cutLeft, o);          // a part at the west edge
    EXPECT_GE(cutRight, o + W - 1); // and one at the east edge
    for (const auto& l : Mini()->FrameLines()) {
        EXPECT_GE(std::min(l.X1, l.X2), o - 1);
        EXPECT_LE(std::max(l.X1, l.X2), o + W);
    }
    ASSERT_TRUE(Mini()->grab().save(ScreenshotPath("minimap-frame-cut.png")));
}

// Close and start again: layers, zoom and the mini map come back as they were.
TEST_F(MapViewsTest, LayersZoomAndMiniMapComeBackAfterARestart) {
    OpenSampleGame();
    ShowWindow(900, 700);
    TMainForm& f = Form();
    f.MapButtons()->WagesItm->trigger();
    f.MapButtons()->VisitedItm->trigger();
    f.MapButtons()->ObjectBtn->click();
    f.ZoomOutAction()->trigger();
    f.MiniMapAction()->trigger();
    const TMapConfig layers = settings.Map;
    TMessageBox::SetNextAnswer(true);
    ASSERT_TRUE(f.close());

    Restart();
    QueueManagerDriver([](TManagerForm& dialog) {
        dialog.ReadBtn->click();
        dialog.CloseBtn->click();
    });
    TMainForm& again = Form();
    again.OpenGameManager();
    ASSERT_NE(again.Game(), nullptr);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(settings.Map, layers);
    EXPECT_EQ(again.HexMap()->HexSize(), 32);
    EXPECT_TRUE(again.MapButtons()->TextBtn->isChecked());
    EXPECT_TRUE(again.MapButtons()->WagesItm->isChecked());
    EXPECT_TRUE(again.MapButtons()->VisitedItm->isChecked());
    EXPECT_EQ(again.MapButtons()->ObjectBtn->isChecked(), layers.Structs);
    ASSERT_NE(again.MiniMapWindow(), nullptr);
    EXPECT_TRUE(again.MiniMapWindow()->isVisible());
    // A game read again keeps the open mini map open.
    QueueManagerDriver([](TManagerForm& dialog) { dialog.CloseBtn->click(); });
    again.OpenGameManager();
    EXPECT_NE(again.MiniMapWindow(), nullptr);
}
