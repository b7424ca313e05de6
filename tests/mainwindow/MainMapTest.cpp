#include "MapFixture.h"
#include "model/Region.h"

#include <QToolButton>

using namespace hq;
using namespace hq::test;

using MainMapTest = MapViewTest;

// The neworigins world is 16 columns wide and known from x 0 to 15: the map wraps exactly
// at the world's edge, so the hex at x 15 is drawn next to the one at x 0 (in a window too
// narrow for the whole world, which then scrolls around it).
TEST_F(MainMapTest, AWorldKnownAcrossItsWidthWrapsAtItsEdge) {
    if (!OpenRealGame("neworigins-faction3", "Real"))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/neworigins-faction3)";
    TMainForm& f = Form();
    ShowWindow(700, 900);
    ASSERT_FALSE(f.HexMap()->Geometry().FitsWidth());
    EXPECT_EQ(settings.CurrentGame.MaxX, 15);
    ASSERT_EQ(Form().Game()->CurMap(TLevel::Surface)->MinX, 0);
    ASSERT_EQ(Form().Game()->CurMap(TLevel::Surface)->MaxX, 15);
    EXPECT_EQ(f.HexMap()->ColCount(), 16);
    EXPECT_EQ(f.Document().HexToGame(0, 0).x(), 0);

    // Two neighbours across the seam, both drawn from the current turn's map.
    const TRegion *east = nullptr, *west = nullptr;
    for (int y = Form().Game()->CurMap(TLevel::Surface)->MinY;
         y <= Form().Game()->CurMap(TLevel::Surface)->MaxY && !west; ++y) {
        east = Form().Game()->CurMap(TLevel::Surface)->FindRegion(15, y);
        west = Form()
                   .Game()
                   ->CurMap(TLevel::Surface)
                   ->FindRegion(0, y + 1); // the south-east neighbour, wrapped
        if (!east || !west || !east->Terrain || !west->Terrain ||
            east->Terrain->ImageIndex == west->Terrain->ImageIndex)
            west = nullptr;
    }
    ASSERT_NE(west, nullptr) << "no two different terrains meet at the seam";
    TerrainOnly();
    const QPoint e = f.Document().GameToHex(east->X, east->Y),
                 w = f.Document().GameToHex(west->X, west->Y);
    EXPECT_EQ(e.x(), 15);
    EXPECT_EQ(w.x(), 0);
    // Put the seam in the middle of the window; the copy of column 0 right of column 15.
    const TCylinderGeometry& g = f.HexMap()->Geometry();
    f.HexMap()->MoveMap(15 * g.ColStep() - f.HexMap()->width() / 2, g.HexToMap(15, e.y()).Y - 200);
    f.HexMap()->Redraw();
    const QImage picture = MapPicture();
    EXPECT_EQ(g.HexToClient(16, w.y()).X - g.HexToClient(15, e.y()).X, g.ColStep());
    EXPECT_EQ(PixelAtHex(picture, 15, e.y()), TerrainPixel(*east, false));
    EXPECT_EQ(PixelAtHex(picture, 16, w.y()), TerrainPixel(*west, false));
}

TEST_F(MainMapTest, FogDarkensWhatTheShownTurnDidNotDescribeAndMissingRegionsStayBlack) {
    OpenSampleGame();
    ShowWindow();
    TMainForm& f = Form();
    // A region described in an older turn only, and a hex of the margin without a region.
    const TRegion* old = nullptr;
    Form().Game()->CurMap(TLevel::Surface)->ForEachRegion([&](TRegion* r) {
        if (!old && r->FullInfo && r->TurnNum < Form().Game()->CurTurn().Num && r->Terrain) old = r;
    });
    ASSERT_NE(old, nullptr);
    const QPoint hex = f.Document().GameToHex(old->X, old->Y);
    f.HexMap()->CenterOn(hex.x(), hex.y());
    // A hole in the known world, next to it.
    TRegion* gone = nullptr;
    for (int d = 1; d <= 6 && !gone; ++d)
        if (TRegion* n = old->Exits[d];
            n && Form().Game()->CurMap(TLevel::Surface)->FindRegion(n->X, n->Y) == n)
            gone = n;
    ASSERT_NE(gone, nullptr);
    const QPoint hole = f.Document().GameToHex(gone->X, gone->Y);
    const TMapPoint at{gone->X, gone->Y};
    Form().Game()->CurMap(TLevel::Surface)->DetachRegion(gone);
    ASSERT_EQ(Form().Game()->CurMap(TLevel::Surface)->FindRegion(at.X, at.Y), nullptr);
    struct TCase {
        int FogType;
        bool Fogged;
    };
    for (const TCase c : {TCase{0, false}, TCase{1, false}, TCase{2, true}}) {
        SCOPED_TRACE(c.FogType);
        TerrainOnly();
        settings.Map.FogType = c.FogType;
        f.HexMap()->Redraw();
        const QImage picture = MapPicture();
        EXPECT_EQ(PixelAtHex(picture, hex.x(), hex.y()), TerrainPixel(*old, c.Fogged));
        // Fogged and clear pictures differ where the test looks.
        EXPECT_NE(TerrainPixel(*old, true), TerrainPixel(*old, false));
        EXPECT_EQ(PixelAtHex(picture, hole.x(), hole.y()), qRgb(0, 0, 0));
    }
}

TEST_F(MainMapTest, CoordinatesFollowTheMouseInsideTheGridOnly) {
    OpenSampleGame();
    ShowWindow();
    TMainForm& f = Form();
    f.HexMap()->MoveMap(0, 0);
    const TCylinderGeometry& g = f.HexMap()->Geometry();
    const TMapPoint c = g.HexToClient(4, 6);
    MoveMouseTo(c.X, c.Y);
    const QPoint at = f.Document().HexToGame(4, 6);
    EXPECT_EQ(f.CoordLabel()->text(), QString("%1, %2").arg(at.x()).arg(at.y()));
    // Above the first row (in the margin) the label keeps its text.
    MoveMouseTo(c.X, g.OffsetY() + 2);
    EXPECT_EQ(f.CoordLabel()->text(), QString("%1, %2").arg(at.x()).arg(at.y()));
}

TEST_F(MainMapTest, TheMainWindowWithARealGame) {
    if (!OpenRealGame("neworigins-faction3", "Real"))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/neworigins-faction3)";
    ShowWindow(1400, 900);
    EXPECT_FALSE(Form().UnderBtn()->isEnabled()); // this world has no underworld
    ASSERT_TRUE(Form().grab().save(ScreenshotPath("mainwindow.png")));
}

TEST_F(MainMapTest, TheUnderworldButtonSwitchesTheLevelAndTurnsKeepIt) {
    if (!OpenRealGame("neworigins-multilevel-faction3", "Deep"))
        GTEST_SKIP() << "the real reports are not at hand "
                        "(HEXQUIRE_SHARED/reports/neworigins-multilevel-faction3)";
    TMainForm& f = Form();
    ShowWindow(1400, 900);
    ASSERT_TRUE(f.UnderBtn()->isEnabled());
    EXPECT_FALSE(f.UnderBtn()->isChecked());
    const int surfaceCols = f.HexMap()->ColCount();
    f.UnderBtn()->click();
    EXPECT_EQ(Form().Document().Level(), TLevel::Underworld);
    EXPECT_TRUE(f.UnderBtn()->isChecked());
    // The shown area follows the underworld's map.
    TMapLevel expected;
    expected.Setup(TLevel::Underworld, Form().Game()->CurMap(TLevel::Underworld),
                   f.Document().WorldOf(TLevel::Underworld));
    EXPECT_EQ(f.Document().Shown().ColCount, expected.ColCount);
    // The underworld is 16 columns wide, half the surface: its west exits at x 0 say so.
    EXPECT_EQ(f.Document().WorldOf(TLevel::Underworld).MaxX, 15);
    EXPECT_EQ(f.HexMap()->ColCount(), 16);
    EXPECT_EQ(f.HexMap()->RowCount(), expected.RowCount);
    EXPECT_NE(f.HexMap()->ColCount(), surfaceCols);
    // A region of the underworld is drawn at its hex.
    const TRegion* r = nullptr;
    Form().Game()->CurMap(TLevel::Underworld)->ForEachRegion([&](TRegion* x) {
        if (!r && x->FullInfo && x->Terrain) r = x;
    });
    ASSERT_NE(r, nullptr);
    const QPoint hex = f.Document().GameToHex(r->X, r->Y);
    f.HexMap()->SetSelected(hex.x(), hex.y());
    f.HexMap()->CenterOn(hex.x(), hex.y());
    f.HexMap()->Redraw();
    QApplication::processEvents();
    ASSERT_TRUE(f.grab().save(ScreenshotPath("mainwindow-underworld.png")));

    f.PrevTurn();
    EXPECT_EQ(Form().Document().Level(), TLevel::Underworld);
    EXPECT_TRUE(f.UnderBtn()->isChecked());
    f.UnderBtn()->click();
    EXPECT_EQ(Form().Document().Level(), TLevel::Surface);
    EXPECT_EQ(f.HexMap()->ColCount(), surfaceCols);

    // The game opens again on the level and the place last shown.
    f.UnderBtn()->click();
    f.Document().Select(r->X, r->Y);
    const QPoint place(r->X, r->Y); // r goes with the game when the window closes
    TMessageBox::SetNextAnswer(TAnswer::Yes);
    ASSERT_TRUE(f.close());
    Restart();
    QueueManagerDriver([](TManagerForm& dialog) { dialog.CloseBtn->click(); });
    Form().OpenGameManager();
    ASSERT_TRUE(Form().Game());
    EXPECT_EQ(Form().Document().Level(), TLevel::Underworld);
    EXPECT_EQ(Form().Document().Selected(), place);
}
