// The layers of the main map on a real game, as a player switches them with the tool bar.
#include "map/MapLayers.h"

#include "MapFixture.h"
#include "mainwindow/MapToolbar.h"
#include "map/MapMarks.h"
#include "model/Region.h"
#include "model/UnitLoad.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>
#include <functional>

using namespace hq;
using namespace hq::test;

namespace {

// Judges a layer by its pixels: a test grabs the map with terrain only, switches the layer on,
// grabs it again, and counts the pixels that differ in a small area over one hex. The later tests
// work through the tool bar, the keys and the accessibility interfaces, and check what those do to
// the settings and the buttons. They share the global settings.Map, which the tests overwrite
// directly. After such a write ApplySettings brings the buttons into line and Redraw the picture,
// so both come before a grab or a check.
class MapLayersTest : public MapViewTest {
protected:
    // The standard game of faction 3: battles, a gate, towers, ships and monsters.
    bool OpenStandard() { return OpenRealGame("standard-faction3", "Standard"); }

    // The part of the window over a hex, in the 48-pixel layout (offsets from the centre).
    QRect AreaAt(const TMapPoint hex, int dx, int dy, int w, int h) {
        // The hex centre is that of the copy shown in the window, and dx and dy may be negative.
        // With a centre at (400, 300), the area {-21, -5, 10, 10} begins at (379, 295).
        const TMapPoint c = ClientOf(Form().HexMap()->Geometry(), hex);
        return {c.X + dx, c.Y + dy, w, h};
    }
    // Both pictures must have the same size, because only the first one is asked whether it
    // contains the point. Pixels of the area that fall outside the window are left out of the
    // count.
    static int Changed(const QImage& a, const QImage& b, const QRect& area) {
        int n = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <=. A 10 by 10 area gives 100 pixels to compare.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (a.rect().contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++n;
        return n;
    }
};

// One row of the table below. Name is also part of the screenshot's file name, so it has to be
// unique and fit for one: "weather" is saved as map-layer-weather.png.
struct TLayerCase {
    const char* Name;
    // Runs on settings just reset by TerrainOnly, so it needs to switch on only what its own layer
    // uses.
    std::function<void(TMapConfig&)> Set;
    // The turn is passed along because some layers depend on how old a region's report is: weather
    // needs one from this very turn, the fog of visible regions an older one.
    std::function<bool(const TRegion&, const TTurn&)> Shows; // a region the layer marks
    QRect Area; // where over that region's hex, in the 48-pixel layout
};

// The settings of the program as shipped, with only the case's layer on.
const TLayerCase LayerCases[] = {
    {"settlement-icon",
     [](TMapConfig& s) { s.SettlIcon = 1; },
     [](const TRegion& r, const TTurn&) { return r.TownType > 0; },
     {-21, -5, 10, 10}},
    {"weather",
     [](TMapConfig& s) { s.SettlIcon = 2; },
     [](const TRegion& r, const TTurn& t) { return r.WeatherLast && r.TurnNum == t.Num; },
     {-20, -7, 12, 14}},
    {"settlement-name",
     [](TMapConfig& s) { s.SettlText = 1; },
     [](const TRegion& r, const TTurn&) { return !r.TownName.empty(); },
     {-9, -7, 24, 12}},
    {"peasants-with-count",
     [](TMapConfig& s) { s.SettlText = 3; },
     [](const TRegion& r, const TTurn&) { return r.Race && r.Peasants > 0; },
     {-9, -7, 24, 12}},
    {"tax-rate",
     [](TMapConfig& s) { s.SettlText = 4; },
     [](const TRegion& r, const TTurn&) { return r.Silver > 0; },
     {-9, -7, 24, 12}},
    {"wages",
     [](TMapConfig& s) { s.SettlText = 5; },
     [](const TRegion& r, const TTurn&) { return r.Wages >= 1; },
     {-9, -7, 24, 12}},
    {"flags",
     [](TMapConfig& s) { s.Flags = s.SelfFlag = s.OtherFlags = true; },
     [](const TRegion& r, const TTurn& t) {
         // The faction is tested first, so a turn without a player faction matches no region
         // instead of dereferencing null.
         return t.PlayerFaction() && r.FindLocalFaction(t.PlayerFaction()->Num);
     },
     {-16, -16, 10, 10}},
    {"map-icons",
     [](TMapConfig& s) { s.MICs = s.MicMonster = s.MicGate = s.MicBattle = true; },
     [](const TRegion& r, const TTurn& t) {
         // One of the three is enough. A gate or monsters count whatever the age of the report, a
         // battle only if the region was reported in this turn.
         return r.Gate != 0 || (r.Battle && r.TurnNum == t.Num) || CountMonsters(r) > 0;
     },
     {-10, -19, 22, 10}},
    {"objects",
     [](TMapConfig& s) { s.Structs = true; },
     [](const TRegion& r, const TTurn&) { return !r.Structs.empty(); },
     {-25, 9, 40, 10}},
    {"fog-visible-regions",
     [](TMapConfig& s) { s.FogType = 2; },
     [](const TRegion& r, const TTurn& t) { return r.Terrain && r.TurnNum < t.Num; },
     {-4, -4, 8, 8}},
    {"list-wanted",
     [](TMapConfig& s) { s.List = 1; },
     [](const TRegion& r, const TTurn&) { return !r.Wanted.empty(); },
     {-12, -21, 28, 42}},
    {"list-for-sale",
     [](TMapConfig& s) { s.List = 2; },
     [](const TRegion& r, const TTurn&) { return !r.ForSale.empty(); },
     {-12, -21, 28, 42}},
    {"list-products",
     [](TMapConfig& s) { s.List = 3; },
     [](const TRegion& r, const TTurn&) { return !r.Products.empty(); },
     {-12, -21, 28, 42}},
};

} // namespace

// Each layer draws over the hexes it marks and nowhere else matters; the screenshots of the
// build folder show every layer on the real game.
TEST_F(MapLayersTest, EveryLayerMarksItsRegionsOnARealGame) {
    if (!OpenStandard())
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/standard-faction3)";
    ShowWindow(1400, 900);
    TMainForm& f = Form();
    const TTurn& turn = f.Game()->CurTurn();
    for (const TLayerCase& c : LayerCases) {
        SCOPED_TRACE(c.Name);
        // The first match on the surface is taken. If a case finds none, the assertion below ends
        // the whole test, and the cases after it do not run.
        const TRegion* r =
            FindRegion(TLevel::Surface, [&](const TRegion& x) { return c.Shows(x, turn); });
        ASSERT_NE(r, nullptr) << "no region of the game shows this layer";
        const TMapPoint hex = HexOf(*r);
        // Selecting and centring come before the first picture, so that the selection mark and the
        // scroll position are the same in both. A scroll between the two would change pixels
        // everywhere and the count would prove nothing.
        f.HexMap()->SetSelected(hex.X, hex.Y);
        f.HexMap()->CenterOn(hex.X, hex.Y);
        // Clears the layer of the case before, but keeps the hex size, on which the offsets in
        // Area depend.
        TerrainOnly();
        f.HexMap()->Redraw();
        const QImage plain = MapPicture();
        c.Set(settings.Map);
        f.MapButtons()->ApplySettings();
        f.HexMap()->Redraw();
        const QImage layered = MapPicture();
        // At least five pixels must differ, which for a 10 by 10 area is 5 of 100.
        EXPECT_GT(Changed(plain, layered,
                          AreaAt(hex, c.Area.x(), c.Area.y(), c.Area.width(), c.Area.height())),
                  4);
        ASSERT_TRUE(f.grab().save(ScreenshotPath(QString("map-layer-%1.png").arg(c.Name))));
    }
    // Everything at once, as the settings ship.
    settings.Map.FogType = 1;
    // The last case of the table left List at 3, and a list would stand in place of the layers
    // switched on here.
    settings.Map.List = 0;
    settings.Map.SettlIcon = settings.Map.SettlText = 1;
    settings.Map.Flags = settings.Map.SelfFlag = settings.Map.OtherFlags = true;
    settings.Map.MICs = settings.Map.MicMonster = settings.Map.MicGate = settings.Map.MicBattle =
        true;
    settings.Map.Structs = true;
    f.MapButtons()->ApplySettings();
    f.HexMap()->Redraw();
    ASSERT_TRUE(f.grab().save(ScreenshotPath("map-layer-all.png")));
    // Up close, where the player's units are.
    const TRegion* own = FindRegion(TLevel::Surface, [&](const TRegion& x) {
        // Asking for the player's faction and an object in the same region gives the close-up both
        // flags and objects to show.
        return x.FindLocalFaction(turn.PlayerFaction()->Num) && !x.Structs.empty();
    });
    ASSERT_NE(own, nullptr);
    f.SetZoom(64);
    // Centred after the zoom, so that the region is in the middle at the new hex size; the grab
    // below cuts 600 by 400 pixels around that middle.
    f.HexMap()->CenterOn(HexOf(*own).X, HexOf(*own).Y);
    f.HexMap()->Redraw();
    ASSERT_TRUE(
        f.HexMap()
            ->grab(QRect(f.HexMap()->width() / 2 - 300, f.HexMap()->height() / 2 - 200, 600, 400))
            .save(ScreenshotPath("map-layer-all-64.png")));
}

// A list overlay stands instead of the others: their buttons wait until it is off.
TEST_F(MapLayersTest, ToolBarButtonsAndMenusDriveTheSettings) {
    OpenSampleGame();
    ShowWindow();
    TMainForm& f = Form();
    TMapToolbar& t = *f.MapButtons();
    TerrainOnly();
    t.ApplySettings();
    struct TCase {
        const char* Name;
        std::function<void()> Do;
        std::function<bool()> Expect;
    };
    // A reference, not a copy: the Expect functions read the settings as they are after their
    // step.
    const TMapConfig& s = settings.Map;
    // Every change redraws the whole map.
    int overlays = 0;
    // The drawing already installed is kept and called from the counting wrapper, so the overlays
    // are still painted while the calls are counted.
    auto draw = f.HexMap()->OnDrawExtra;
    f.HexMap()->OnDrawExtra = [&](TCylinderMap& m, int hx, int hy, QPainter& p, int cx, int cy,
                                  TCylinderMapDrawState state) {
        ++overlays;
        draw(m, hx, hy, p, cx, cy, state);
    };
    // The order matters, as each step starts from what the steps before it left. FogType goes 1,
    // 2, 0, and List goes 3, 0, 3: a button put up clears the setting, but its menu keeps the
    // marked choice, which the list button takes up again in the last step.
    const TCase cases[] = {
        {"Visited Regions puts the fog button down", [&] { t.VisitedItm->trigger(); },
         [&] { return s.FogType == 1 && t.FogBtn->isChecked(); }},
        {"Visible Regions", [&] { t.VisibleItm->trigger(); },
         [&] { return s.FogType == 2 && t.VisitedItm->isChecked() == false; }},
        {"the fog button up", [&] { t.FogBtn->click(); },
         [&] { return s.FogType == 0 && t.VisibleItm->isChecked(); }},
        {"Wages", [&] { t.WagesItm->trigger(); },
         [&] { return s.SettlText == 5 && t.TextBtn->isChecked(); }},
        {"Weather", [&] { t.WeatherItm->trigger(); },
         [&] { return s.SettlIcon == 2 && t.CIcBtn->isChecked(); }},
        {"Old flags flips and puts the flag button down", [&] { t.OldFlagsItm->trigger(); },
         [&] { return s.Flags && s.OldFlags && !s.SelfFlag; }},
        {"Old flags again", [&] { t.OldFlagsItm->trigger(); },
         [&] { return s.Flags && !s.OldFlags; }},
        {"Hide scouting factions", [&] { t.ScoutFlagsItm->trigger(); },
         [&] { return s.ScoutFlags; }},
        {"Gates", [&] { t.GatesItm->trigger(); },
         [&] { return s.MICs && s.MicGate && !s.MicBattle; }},
        {"objects", [&] { t.ObjectBtn->click(); }, [&] { return s.Structs; }},
        {"Products disables the other layers", [&] { t.ProductsItm->trigger(); },
         [&] {
             // Six layer buttons are disabled, while the list button is down and the form's own
             // UnderBtn stays enabled.
             return s.List == 3 && t.ListBtn->isChecked() && !t.FogBtn->isEnabled() &&
                    !t.FlagBtn->isEnabled() && !t.MIcBtn->isEnabled() && !t.CIcBtn->isEnabled() &&
                    !t.TextBtn->isEnabled() && !t.ObjectBtn->isEnabled() &&
                    Form().UnderBtn()->isEnabled();
         }},
        {"the list up enables them again", [&] { t.ListBtn->click(); },
         [&] { return s.List == 0 && t.FogBtn->isEnabled() && t.ObjectBtn->isEnabled(); }},
        {"the list button alone takes its marked list", [&] { t.ListBtn->click(); },
         [&] { return s.List == 3; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reset so that the count belongs to this step alone. It is read right after Do, without
        // processing events in between, so the redraw has to happen within the click or trigger
        // itself.
        overlays = 0;
        c.Do();
        EXPECT_TRUE(c.Expect());
        EXPECT_GT(overlays, 100);
    }
    // The buttons come back from the settings; a list keeps the others disabled.
    TMapConfig shown = settings.Map;
    // The copy above was taken first because this wipes what the steps built up. With the default
    // settings no list is on, so the fog button must be enabled again.
    settings.Map = TMapConfig{};
    t.ApplySettings();
    EXPECT_FALSE(t.ListBtn->isChecked());
    EXPECT_TRUE(t.FogBtn->isEnabled());
    settings.Map = shown;
    t.ApplySettings();
    // The restored settings hold List 3, SettlText 5 and ScoutFlags from the steps above. Wages
    // stays marked in its menu even though the list keeps its button disabled.
    EXPECT_TRUE(t.ProductsItm->isChecked());
    EXPECT_TRUE(t.WagesItm->isChecked());
    EXPECT_TRUE(t.ScoutFlagsItm->isChecked());
    EXPECT_FALSE(t.TextBtn->isEnabled());
}

// A reader hears a layer button as a check box, on or off, with a menu that the keys open
// at the checked choice; its toggle action flips it as a click does.
TEST_F(MapLayersTest, LayerButtonsReadAsOnOrOffAndTheKeysOpenTheirChoices) {
    OpenSampleGame();
    ShowWindow();
    TMapToolbar& t = *Form().MapButtons();
    t.VisitedItm->trigger();
    QAccessibleInterface* fog = QAccessible::queryAccessibleInterface(t.FogBtn);
    EXPECT_EQ(fog->role(), QAccessible::CheckBox);
    EXPECT_EQ(fog->text(QAccessible::Name), "Fog");
    EXPECT_TRUE(fog->state().checkable && fog->state().checked && fog->state().hasPopup);
    EXPECT_TRUE(fog->text(QAccessible::Description).contains("Alt+Down"));
    // Takes FogType from 1 to 0. The state is asked for again afterwards, since the earlier answer
    // was only a snapshot.
    fog->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(fog->state().checked);
    EXPECT_EQ(settings.Map.FogType, 0);
    // The object button has no menu of choices, so it must not announce one.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(t.ObjectBtn)->state().hasPopup);

    const std::pair<int, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Down, Qt::AltModifier},
                                                          {Qt::Key_Menu, Qt::NoModifier},
                                                          {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(key);
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        // sendEvent returns only when the key has been handled, so the menu has to open without
        // waiting for a choice; otherwise the test would stop here.
        QApplication::sendEvent(t.FogBtn, &press);
        ASSERT_TRUE(t.FogBtn->menu()->isVisible());
        // The fog was switched off above, yet Visited Regions is still the marked choice, and the
        // menu opens on it.
        EXPECT_EQ(t.FogBtn->menu()->activeAction(), t.VisitedItm);
        // Closed again so that the next key has to open it itself, and so that the plain Down
        // below starts from a closed menu.
        t.FogBtn->menu()->hide();
    }
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(t.FogBtn, &down);
    EXPECT_FALSE(t.FogBtn->menu()->isVisible());
}

// Checks the buttons before a game is opened and again after, with no call to ApplySettings in
// between: opening the game must enable them by itself.
TEST_F(MapLayersTest, WithoutAGameTheLayerButtonsAreDisabledAndAllHaveNames) {
    TMainForm& f = Form();
    for (QToolButton* b : f.MapButtons()->Buttons()) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->accessibleName().isEmpty());
        EXPECT_FALSE(b->accessibleDescription().isEmpty());
        if (b->menu()) {
            for (QAction* a : b->menu()->actions())
                EXPECT_FALSE(a->text().isEmpty());
        }
    }
    OpenSampleGame();
    // With List at 0 every button is enabled; with a list on, only the list button is.
    for (QToolButton* b : f.MapButtons()->Buttons())
        EXPECT_EQ(b->isEnabled(), settings.Map.List == 0 || b == f.MapButtons()->ListBtn);
}

// The map tells screen readers and the tooltip which region is where.
TEST_F(MapLayersTest, TheSelectedRegionIsReadOutAndTheTooltipTellsWhoIsThere) {
    OpenSampleGame();
    ShowWindow();
    TMainForm& f = Form();
    // The name and the factions are asked for because the checks below look for the region's name
    // in the description and for a line about units in the tooltip.
    const TRegion* r = FindRegion(TLevel::Surface, [](const TRegion& x) {
        return x.FullInfo && !x.Name.empty() && !x.LocalFactions.empty();
    });
    ASSERT_NE(r, nullptr);
    const TMapPoint hex = HexOf(*r);
    f.HexMap()->SetSelected(hex.X, hex.Y);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.HexMap());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "Map");
    const QString description = a->text(QAccessible::Description);
    // For a region at X 12, Y 7 the text after the terrain name is " (12,7) in ".
    EXPECT_TRUE(description.startsWith(QString::fromStdString(r->Terrain->Name) +
                                       QString(" (%1,%2) in ").arg(r->X).arg(r->Y)))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QString::fromStdString(r->Name)));
    // Resting the mouse on the hex shows its tooltip; on the black band around it nothing.
    const TMapPoint c = ClientOf(f.HexMap()->Geometry(), hex);
    QHelpEvent help(QEvent::ToolTip, QPoint(c.X, c.Y), f.HexMap()->mapToGlobal(QPoint(c.X, c.Y)));
    QApplication::sendEvent(f.HexMap(), &help);
    const QString hint = QToolTip::text();
    // The tooltip must begin with the very text a screen reader gets, and may add more after it.
    EXPECT_TRUE(hint.startsWith(description)) << hint.toStdString();
    EXPECT_TRUE(hint.contains(" of ")) << hint.toStdString(); // "2 units of Faction (n)"
    QHelpEvent above(QEvent::ToolTip, QPoint(c.X, 1), f.HexMap()->mapToGlobal(QPoint(c.X, 1)));
    // Checked only with a band above the map or with the view at its top. In a view scrolled down,
    // a hex may lie at the upper edge and rightly have a tip.
    if (f.HexMap()->Geometry().OffsetY() > 0 || f.HexMap()->Geometry().ViewRect().Top == 0) {
        QApplication::sendEvent(f.HexMap(), &above);
        // Qt events start out accepted, so false here means that the map ignored this one.
        EXPECT_FALSE(above.isAccepted()); // no tip there
    }
}
