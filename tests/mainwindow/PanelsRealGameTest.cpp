// The panels as a player meets them: a home folder the command line prepared, a small
// window, and real games clicked through, closed and opened again.
#include "PanelFixture.h"
#include "avatars/AvatarTags.h"
#include "controls/QtText.h"
#include "mainwindow/MessageView.h"
#include "mainwindow/SampleGame.h"
#include "model/Messages.h"
#include "text/AtlaDate.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

using namespace hq;
using namespace hq::test;

namespace {

// The first region of the shown map, scanning as the list does, that passes the test.
template <class F> TRegion* FindRegion(const TMap& map, F&& pass) {
    TRegion* found = nullptr;
    map.ForEachRegion([&](TRegion* r) {
        if (!found && pass(*r)) found = r;
    });
    return found;
}

void SelectHex(TMainForm& f, const TRegion& r) {
    const QPoint hex = f.Document().GameToHex(r.X, r.Y);
    f.HexMap()->SetSelected(hex.x(), hex.y());
}

void ChooseEntry(QComboBox* combo, const QString& text) {
    const int i = combo->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

// The layouts settle (they are redone in posted events) before the picture is taken.
// The window at a size a desktop gives it, shown and laid out.
TMainForm& ShowWindow(TMainForm& f) {
    f.resize(1400, 900);
    f.show();
    QApplication::processEvents();
    return f;
}

bool Save(QWidget* w, const QString& path) {
    QApplication::processEvents();
    return w->grab().save(path);
}

} // namespace

// The command line reads and writes the settings without a unit grid: the program's grid
// keeps every column afterwards, and a layout the program saved survives it.
TEST_F(MainWindowTest, HomeFromTheCommandLineKeepsEveryColumn) {
    auto cliRoundTrip = [this] {
        TConfig cli = HomeSettings();
        EXPECT_EQ(cli.Load().Error, "");
        EXPECT_TRUE(cli.Save());
    };
    cliRoundTrip();
    EXPECT_EQ(Form().UnitGrid()->VisibleColCount(), 15);
    EXPECT_TRUE(Form().UnitGrid()->Sorted());

    Form().UnitGrid()->AllCols(5)->SetVisible(false);
    Form().UnitGrid()->AllCols(2)->SetWidth(120);
    EXPECT_TRUE(settings.Save());
    form.reset();
    cliRoundTrip();
    EXPECT_EQ(Form().UnitGrid()->VisibleColCount(), 14);
    EXPECT_FALSE(Form().UnitGrid()->AllCols(5)->Visible());
    EXPECT_EQ(Form().UnitGrid()->AllCols(2)->Width(), 120);
}

// The unit list keeps its share of the window at every size, and the map a usable size; a
// height from an older settings file, in pixels of some other screen, takes at most a fair
// share. The side panel is as wide as the player dragged it, at the next start too.
TEST_F(MainWindowTest, TheMapKeepsItsShareAtEverySizeAndTheSidePanelItsWidth) {
    TMainForm& f = Form();
    {
        QuietPrompts prompts;
        std::unique_ptr<TGame> game;
        ASSERT_TRUE(CreateSampleGame(prompts, settings, game));
        f.Document().SetGame(std::move(game));
    }
    settings.MainWin.UnitsShare = 300;
    f.ApplySettings();
    const struct {
        int W, H;
        const char* Shot;
    } sizes[] = {{1920, 1080, "mainwindow-1920x1080.png"},
                 {1024, 768, "mainwindow-1024x768.png"},
                 {640, 480, nullptr},
                 {300, 200, nullptr}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        f.resize(c.W, c.H);
        f.show();
        QApplication::processEvents();
        QApplication::processEvents();
        const int map = f.HexMap()->height(), units = f.UnitsPanel()->height();
        EXPECT_GE(map, 160);
        EXPECT_GE(f.HexMap()->width(), 240);
        EXPECT_GE(units, 30);
        if (c.H >= 768) {
            EXPECT_NEAR(units * 1000.0 / (map + units), 300, 20);
        }
        if (c.Shot) {
            ASSERT_TRUE(f.grab().save(ScreenshotPath(c.Shot)));
        }
    }
    EXPECT_EQ(settings.MainWin.UnitsShare, 300) << "shrinking is no choice of the player";

    settings.MainWin.UnitsShare = 0;
    settings.MainWin.SplitterPos = 600; // set on a tall screen
    f.resize(1024, 768);
    f.ApplySettings();
    QApplication::processEvents();
    EXPECT_GE(f.HexMap()->height(), 1.4 * f.UnitsPanel()->height());

    // Dragging the side panel wider is kept.
    QSplitter* side = f.SideSplitter();
    const QList<int> widths = side->sizes();
    side->setSizes({widths[0] - 100, widths[1] + 100});
    emit side->splitterMoved(widths[0] - 100, 1);
    EXPECT_EQ(settings.MainWin.InfoWidth, widths[1] + 100);
    TMessageBox::SetNextAnswer(TAnswer::Yes);
    ASSERT_TRUE(f.close());
    Restart();
    Form().resize(1024, 768);
    Form().show();
    QApplication::processEvents();
    EXPECT_EQ(Form().InfoPanel()->width(), widths[1] + 100);
}

// A real game clicked through: hexes of the current turn, an older and an archived one
// and one with a battle; the list filtered, sorted and selected; an own unit edited.
TEST_F(MainWindowTest, RealGamePanelsAsAPlayerUsesThem) {
    if (!OpenRealGame("standard-faction3", "Wolves"))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/standard-faction3)";
    TMainForm& f = ShowWindow(Form());
    const TGame& game = *f.Game();
    const int now = game.CurTurn().Num;
    const TMap& map = *game.CurMap(TLevel::Surface);
    TRegionPanel& region = *f.RegionPanel();

    TRegion* battle =
        FindRegion(map, [&](const TRegion& r) { return r.Battle && r.TurnNum == now; });
    TRegion* older = FindRegion(
        map, [&](const TRegion& r) { return r.FullInfo && r.TurnNum > 0 && r.TurnNum != now; });
    TRegion* archived =
        FindRegion(map, [&](const TRegion& r) { return r.FullInfo && r.TurnNum == 0; });
    TRegion* objects = FindRegion(map, [&](const TRegion& r) {
        return r.TurnNum == now && r.Structs.size() >= 2 && !r.LocalFactions.empty();
    });
    ASSERT_TRUE(battle && older && archived && objects);

    SelectHex(f, *older);
    EXPECT_TRUE(region.HexLabel->text().endsWith(
        ", " + QString::fromStdString(TurnToShortDate(older->TurnNum))));
    SelectHex(f, *archived);
    EXPECT_TRUE(region.HexLabel->text().endsWith(", archive"));
    EXPECT_TRUE(f.UnitList()->FollowsSelection());
    EXPECT_EQ(f.UnitGrid()->ViewRowCount(), 1) << "an archived region lists no units";
    if (TRegion* market = FindRegion(map, [&](const TRegion& r) {
            return r.TurnNum == now && !r.TownName.empty() && !r.Wanted.empty();
        })) {
        SelectHex(f, *market);
        region.RegionTables->setCurrentIndex(0);
        EXPECT_TRUE(Save(f.RegionSheet(), ScreenshotPath("region-trade.png")));
    }
    SelectHex(f, *objects);
    region.RegionTables->setCurrentIndex(2);
    EXPECT_TRUE(Save(f.RegionSheet(), ScreenshotPath("region-objects.png")));
    EXPECT_EQ(region.StructGrid->ViewRowCount() - 1, static_cast<int>(objects->Structs.size()));
    SelectHex(f, *battle);
    EXPECT_EQ(region.BattleMemo->toPlainText().split('\n').size(),
              static_cast<int>(battle->Battle->size()));
    EXPECT_GT(f.UnitGrid()->ViewRowCount(), 1);
    region.RegionTables->setCurrentIndex(3);
    EXPECT_TRUE(Save(f.RegionSheet(), ScreenshotPath("region-panel.png")));

    // Every unit of the turn, then the player's, sorted by number downwards.
    ChooseEntry(f.UnitList()->RegionCombo, "*");
    int all = 0;
    map.ForEachRegion([&](const TRegion* r) {
        if (r->FullInfo && r->TurnNum == now)
            for (const auto& local : r->LocalFactions)
                all += static_cast<int>(local.Units.size());
    });
    EXPECT_EQ(f.UnitGrid()->ViewRowCount() - 1, all);
    f.UnitList()->MyFactionBtn->click();
    const TFaction* player = game.PlayerFaction();
    EXPECT_EQ(f.UnitGrid()->ViewRowCount() - 1, static_cast<int>(player->Units.size()));
    TPowerGrid& grid = *f.UnitGrid();
    grid.HeaderClick(grid.AllCols(Col(TUnitColumn::UnitNr))->Position());
    grid.HeaderClick(grid.AllCols(Col(TUnitColumn::UnitNr))->Position());
    EXPECT_EQ(grid.SortOrder(), TSortOrder::Descending);
    for (int r = 2; r < grid.ViewRowCount(); ++r)
        EXPECT_GE(std::stoi(grid.Rows(r - 1)->Text(Col(TUnitColumn::UnitNr))),
                  std::stoi(grid.Rows(r)->Text(Col(TUnitColumn::UnitNr))));
    f.UnitList()->LongITBtn->click();
    EXPECT_TRUE(Save(f.UnitsPanel(), ScreenshotPath("unit-list.png")));

    // An own unit: rename, describe, type orders, tick a flag.
    grid.SelectCell(0, 1);
    TUnit* unit = static_cast<TUnit*>(grid.CurrentData());
    ASSERT_EQ(f.UnitPanel()->Unit(), unit);
    TUnitPanel& page = *f.UnitPanel();
    EXPECT_FALSE(page.UnitNameEdit->isReadOnly());
    const size_t orders = unit->Orders.size();
    page.UnitNameEdit->setText("Pathfinders");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(page.UnitNameEdit, &enter);
    EXPECT_EQ(unit->Name, "Pathfinders");
    EXPECT_EQ(f.UnitPanel()->Unit(), unit);
    page.UnitDescrEdit->setText("Keen eyes");
    page.UnitDescrEdit->setModified(true);
    QApplication::sendEvent(page.UnitDescrEdit, &enter);
    EXPECT_EQ(StripTags(unit->Description), "Keen eyes");
    EXPECT_EQ(unit->Orders.back().view().rfind("describe unit \"Keen eyes", 0), 0u);
    page.OrderMemo->moveCursor(QTextCursor::End);
    page.OrderMemo->insertPlainText("\nstudy combat");
    EXPECT_EQ(unit->Orders.back(), "study combat");
    const bool behind = unit->Flags[3];
    page.FlagChecks[3]->click();
    EXPECT_EQ(unit->Flags[3], !behind);
    EXPECT_EQ(unit->Orders.back(), std::string("behind ") + (behind ? "0" : "1"));
    EXPECT_EQ(unit->Orders.size(), orders + 4);
    page.UnitTabs->setCurrentIndex(TUnitPanel::utOrders);
    f.InfoPControl()->setCurrentIndex(1);
    EXPECT_TRUE(Save(f.UnitSheet(), ScreenshotPath("unit-panel.png")));
    EXPECT_TRUE(Save(&f, ScreenshotPath("panels-window.png")));

    // Selecting another faction's unit shows it read-only.
    f.UnitList()->AllFactionsBtn->click();
    for (int r = 1; r < grid.ViewRowCount(); ++r)
        if (static_cast<TUnit*>(grid.Rows(r)->Data)->Faction != player) {
            grid.SelectCell(0, r);
            break;
        }
    ASSERT_NE(page.Unit()->Faction, player);
    EXPECT_TRUE(page.UnitNameEdit->isReadOnly());
    EXPECT_FALSE(page.FlagChecks[1]->isEnabled());

    // Closed and started again: pages, columns and choices come back.
    page.UnitTabs->setCurrentIndex(TUnitPanel::utWeight);
    region.RegionTables->setCurrentIndex(2);
    page.RepeatingCheck->click();
    grid.AllCols(Col(TUnitColumn::Monsters))->SetVisible(false);
    TMessageBox::SetNextAnswer(true);
    ASSERT_TRUE(f.close());
    Restart();
    QueueManagerDriver([](TManagerForm& d) {
        d.ReadBtn->click();
        d.CloseBtn->click();
    });
    Form().OpenGameManager();
    ASSERT_TRUE(Form().Game());
    TMainForm& again = Form();
    EXPECT_EQ(again.UnitPanel()->UnitTabs->currentIndex(), TUnitPanel::utWeight);
    EXPECT_EQ(again.RegionPanel()->RegionTables->currentIndex(), 2);
    EXPECT_TRUE(again.UnitList()->LongITBtn->isChecked());
    EXPECT_TRUE(again.UnitPanel()->RepeatingCheck->isChecked());
    EXPECT_FALSE(again.UnitGrid()->AllCols(Col(TUnitColumn::Monsters))->Visible());
    EXPECT_EQ(again.UnitGrid()->SortOrder(), TSortOrder::Descending);
    EXPECT_EQ(again.UnitGrid()->Cols(again.UnitGrid()->SortBy())->Index(),
              Col(TUnitColumn::UnitNr));
}

// The underworld of a game with one: its regions show on the region page and list their
// units once the level is switched.
TEST_F(MainWindowTest, UnderworldRegionsShowTheirUnits) {
    if (!OpenRealGame("neworigins-multilevel-faction3", "Delvers"))
        GTEST_SKIP() << "the real reports are not at hand "
                        "(HEXQUIRE_SHARED/reports/neworigins-multilevel-faction3)";
    TMainForm& f = ShowWindow(Form());
    ASSERT_TRUE(f.UnderBtn()->isEnabled());
    f.UnderBtn()->click();
    ASSERT_EQ(Form().Document().Level(), TLevel::Underworld);
    const TGame& game = *f.Game();
    const TMap& under = *game.CurMap(TLevel::Underworld);
    TRegion* below = FindRegion(under, [&](const TRegion& r) {
        return r.TurnNum == game.CurTurn().Num && r.FullInfo && !r.LocalFactions.empty();
    });
    ASSERT_NE(below, nullptr);
    SelectHex(f, *below);
    EXPECT_TRUE(f.RegionPanel()->HexLabel->text().endsWith(
        QString(" (%1,%2)").arg(below->X).arg(below->Y)));
    int units = 0;
    for (const auto& local : below->LocalFactions)
        units += static_cast<int>(local.Units.size());
    EXPECT_EQ(f.UnitGrid()->ViewRowCount() - 1, units);
    // The region choice lists the underworld's regions now.
    bool listed = false;
    for (int i = 2; i < f.UnitList()->RegionCombo->count(); ++i)
        listed =
            listed || f.UnitList()->RegionCombo->itemText(i).startsWith(ToQString(below->Name));
    EXPECT_TRUE(listed);
    f.UnderBtn()->click();
    SelectHex(f, *below); // the same coordinates on the surface are another region
    EXPECT_EQ(Form().Document().Level(), TLevel::Surface);
}

// A game of the server's JSON reports, as a player reads it: the region page tells where the
// faction is present, its events choose by the turn's categories, and a unit of a hidden
// faction wears the colour of the attitude the report gave it.
TEST_F(MainWindowTest, AJsonGameShowsWhatOnlyItsReportsTell) {
    if (!OpenRealGame("neworigins-multilevel-faction3", "Delvers", ".json"))
        GTEST_SKIP() << "the real reports are not at hand "
                        "(HEXQUIRE_SHARED/reports/neworigins-multilevel-faction3)";
    TMainForm& f = ShowWindow(Form());
    f.UnderBtn()->click();
    const TTurn& turn = f.Game()->CurTurn();
    const TMap& under = *f.Game()->CurMap(TLevel::Underworld);
    TRegion* here = FindRegion(under, [&](const TRegion& r) {
        return r.TurnNum == turn.Num && r.Present == 1 && !RegionMessages(turn, r).empty();
    });
    ASSERT_NE(here, nullptr);
    SelectHex(f, *here);
    TRegionPanel& page = *f.RegionPanel();
    EXPECT_EQ(page.PresentLabel->text(), "yes");
    page.RegionTables->setCurrentWidget(page.Messages);
    TMessageView& events = *page.Messages;
    const std::vector<std::string> categories = EventCategories(turn);
    ASSERT_FALSE(categories.empty());
    EXPECT_EQ(events.CategoryCombo->count(), static_cast<int>(categories.size()) + 1);
    ChooseEntry(events.CategoryCombo, "maintenance");
    ASSERT_GT(events.Grid->ViewRowCount(), 0);
    for (int r = 0; r < events.Grid->ViewRowCount(); ++r)
        EXPECT_EQ(events.MessageAt(r)->Ref->Category, "maintenance");
    EXPECT_TRUE(Save(&f, ScreenshotPath("json-game-events.png")));

    // The goblins of turn 24 keep their faction hidden, but not their attitude.
    TRegion* goblins = under.FindRegion(4, 8);
    ASSERT_NE(goblins, nullptr);
    const TLocalFaction* hidden = goblins->FindLocalFaction(0);
    ASSERT_NE(hidden, nullptr);
    const TUnit* horde = hidden->Units.front();
    ASSERT_EQ(horde->Attitude, 2);
    SelectHex(f, *goblins);
    TPowerGrid& list = *f.UnitGrid();
    int row = -1;
    for (int r = list.FixedRows(); r < list.ViewRowCount(); ++r)
        if (list.Rows(r)->Data == horde) row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(list.Rows(row)->Color, AttitudeColor(2, f.Game()->Colors));
    // Another row current, so that the picture shows the horde's colour.
    list.SelectCell(0, row == list.FixedRows() ? row + 1 : list.FixedRows());
    EXPECT_TRUE(Save(&f, ScreenshotPath("json-game-goblins.png")));
}
