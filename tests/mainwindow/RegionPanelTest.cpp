#include "PanelFixture.h"
#include "mainwindow/PanelGrids.h"
#include "mainwindow/PanelText.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

using namespace hq;
using namespace hq::test;

// What the hex line tells of the record's age, and the settlement line of each region.
TEST_F(PanelTest, HexAndSettlementLinesTellWhatIsKnown) {
    // A known region without a settlement reads as one space, while
    // UnknownHexEmptiesEveryFieldAndTable wants truly empty text, so the two must not be merged.
    const struct {
        int x, y;
        const char* hex;
        const char* settlement;
    } cases[] = {
        {10, 12, "plain (10,12)", "Drumcollogher city"},
        {14, 12, "forest (14,12)", " "},
        {12, 10, "forest (12,10), jan 1", " "},
        {10, 10, "plain (10,10), archive", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        SelectHex(c.x, c.y);
        EXPECT_EQ(Region().HexLabel->text().toStdString(), c.hex);
        EXPECT_EQ(Region().SettlLabel->text().toStdString(), c.settlement);
    }
}

// Whether the faction is present shows where a JSON report told it, for a record of the
// turn shown; a text report's region has no such line, nor has the history's.
TEST_F(PanelTest, PresenceShowsWhereTheReportTellsIt) {
    city->Present = 1;
    plainRegion->Present = 0;
    older->Present = 1;
    Form().Game()->HistoryTurn().Overworld->FindRegion(10, 10)->Present = 1;
    const struct {
        int x, y;
        const char* heard; // empty: no line
    } cases[] = {
        {10, 12, "Present: yes"},
        {14, 12, "Present: no, only seen"},
        {12, 10, "Present: not seen this turn"},
        {10, 10, ""},
    };
    Form().resize(1000, 700);
    Form().show();
    TRegionPanel& p = Region();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        SelectHex(c.x, c.y);
        EXPECT_EQ(p.PresentLabel->isHidden(), *c.heard == 0);
        if (*c.heard) {
            EXPECT_EQ(Heard(p.PresentLabel).toStdString(), c.heard);
        }
    }
    SelectHex(10, 12);
    QApplication::processEvents();
    EXPECT_TRUE(p.grab().save(ScreenshotPath("region-present.png")));
    SelectHex(20, 20);
    EXPECT_TRUE(p.PresentLabel->isHidden());
}

TEST_F(PanelTest, RegionFactsReadWithTheirCaptions) {
    SelectHex(10, 12);
    TRegionPanel& p = Region();
    const struct {
        QLabel* label;
        const char* name;
    } cases[] = {
        {p.LandLabel, "Province: Skottskog"},
        {p.GateLabel, "Gate: 7"},
        {p.HexLabel, "Hex: plain (10,12)"},
        {p.PeasantsLabel, "Peasants: 3000 humans"},
        {p.TaxRateLabel, "Tax Rate: 1500"},
        {p.WagesLabel, "Wages: 12"},
        {p.MaxWagesLabel, "Maximum wages: (Max: 475)"},
        {p.EnterLabel, "Entertainment: 40"},
        {p.WeatherLabel, "Weather: It was clear last month; it will be clear next month."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Heard(c.label).toStdString(), c.name);
    EXPECT_FALSE(p.GateImage->isHidden());
    EXPECT_EQ(AccessibleName(p.RegionTables), "Region tables");
    EXPECT_EQ(p.RegionTables->tabText(3), "Battles");
    EXPECT_EQ(p.BattleMemo->toPlainText().split('\n').size(), 3);
}

// Tab walks the region's facts that say something, each read once with its caption; an
// empty one is passed over.
TEST_F(PanelTest, TabWalksTheRegionFacts) {
    Form().show();
    QApplication::setActiveWindow(&Form());
    SelectHex(10, 12);
    TRegionPanel& p = Region();
    SetValue(p.EnterLabel, QString());
    std::vector<std::string> heard;
    p.GateLabel->setFocus();
    for (QWidget* w = QApplication::focusWidget(); qobject_cast<QLabel*>(w);
         w = QApplication::focusWidget()) {
        heard.push_back(Heard(w).toStdString());
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w, &tab);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "Gate: 7", "Province: Skottskog", "Hex: plain (10,12)",
                         "Settlement: Drumcollogher city", "Peasants: 3000 humans",
                         "Tax Rate: 1500", "Wages: 12", "Maximum wages: (Max: 475)",
                         "Weather: It was clear last month; it will be clear next month."}));
}

// A value wider than its label ends in an ellipsis and shows its whole text as its tooltip;
// a reader reads it whole. One that fits has no tooltip.
TEST(ValueLabelTest, ACutValueShowsItsWholeTextAsTooltip) {
    QWidget panel;
    TValueLabel* value = ValueLabel("Hex", &panel);
    value->setGeometry(0, 0, 60, 20);
    panel.show();
    const QString whole = "desert (9,13), archive";
    for (const QString& text : {QString("hill"), whole}) {
        SCOPED_TRACE(text.toStdString());
        SetValue(value, text);
        EXPECT_EQ(value->Cut(), text == whole);
        EXPECT_TRUE(
            QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name).endsWith(text));
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), value->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(value, &tip);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  text == whole ? whole : QString());
        QToolTip::hideText();
    }
}

// Amount 1 the singular, 5 the plural, unlimited no amount and the plural.
TEST_F(PanelTest, MarketRowsNameTheirItemsByAmount) {
    SelectHex(10, 12);
    const TRegionPanel& p = Region();
    EXPECT_EQ(Column(*p.WantedGrid, 0), (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(Column(*p.WantedGrid, 1), (std::vector<std::string>{"sword", "grain"}));
    EXPECT_EQ(Column(*p.WantedGrid, 2), (std::vector<std::string>{"$60", "$20"}));
    EXPECT_EQ(Column(*p.ForSaleGrid, 0), (std::vector<std::string>{""}));
    EXPECT_EQ(Column(*p.ForSaleGrid, 1), (std::vector<std::string>{"humans"}));
    EXPECT_EQ(Column(*p.ProductGrid, 0), (std::vector<std::string>{"18"}));
    EXPECT_EQ(p.ProductGrid->ColCount(), 2);
    // A row carries its TItem, not just the texts. This grid has no header, so row 0 is already
    // the sword.
    EXPECT_EQ(p.WantedGrid->Rows(0)->DataAs<TItem>()->Data, sword);
}

// The current record lists its ship with load and capacity; an older record leaves ships
// out (they have sailed on) and keeps buildings.
TEST_F(PanelTest, ObjectTableListsShipsOnlyOfTheCurrentTurn) {
    SelectHex(10, 12);
    const TPowerGrid& g = *Region().StructGrid;
    // Header, ship and building. This must be an ASSERT, as the lines below reach into rows 1 and
    // 2.
    ASSERT_EQ(g.ViewRowCount(), 3);
    const std::vector<std::string> shipRow = {
        "Wolf Wave", "331", "Longship", "", std::to_string(StructLoad(*ship)), "150", "11", "0"};
    EXPECT_EQ(g.Rows(1)->Texts, shipRow);
    // Cells takes the column first, then the row: column 6 of the building in row 2.
    EXPECT_EQ(g.Cells(6, 2), "0") << "no units inside: no men";
    EXPECT_EQ(g.Cells(4, 2), "") << "a building has no load";

    for (const auto& [x, y] : {std::pair{12, 10}, std::pair{10, 10}}) {
        SelectHex(x, y);
        EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"Tower"})) << x << "," << y;
    }
}

// An object with units shows its owner's flag over its picture; an empty one only the
// picture of its type.
TEST_F(PanelTest, ObjectPictureCarriesTheOwnersFlag) {
    const TResForm& res = Form().Res();
    auto picture = [&](const TStruct& s) {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        QPainter p(&image);
        DrawStructIcon(res, p, 2, 1, s);
        return image;
    };
    QImage plain(20, 20, QImage::Format_ARGB32);
    plain.fill(Qt::gray);
    {
        QPainter p(&plain);
        res.BtnImages.Draw(p, 2, 1, ObjectTypePicture(2));
    }
    EXPECT_NE(picture(*ship), plain);
    TStruct emptyShip;
    emptyShip.Data = ship->Data;
    EXPECT_EQ(picture(emptyShip), plain);
}

TEST_F(PanelTest, UnknownHexEmptiesEveryFieldAndTable) {
    // The full region comes first, so that the empty fields afterwards prove clearing and not just
    // a panel never filled.
    SelectHex(10, 12);
    SelectHex(20, 20);
    TRegionPanel& p = Region();
    EXPECT_EQ(p.HexLabel->text(), "unknown");
    for (QLabel* l : {p.LandLabel, p.GateLabel, p.SettlLabel, p.PeasantsLabel, p.TaxRateLabel,
                      p.WagesLabel, p.MaxWagesLabel, p.EnterLabel, p.WeatherLabel})
        EXPECT_TRUE(l->text().isEmpty()) << l->property("Caption").toString().toStdString();
    EXPECT_TRUE(p.GateImage->isHidden());
    // An emptied grid keeps its header if it has one, so the count is held against FixedRows and
    // not against zero.
    for (const TPowerGrid* g : {p.WantedGrid, p.ForSaleGrid, p.ProductGrid, p.StructGrid})
        EXPECT_EQ(g->ViewRowCount(), g->FixedRows());
    EXPECT_TRUE(p.BattleMemo->toPlainText().isEmpty());
}

// A double click on an object narrows the unit list to the units inside; the next
// refresh of the list ends it.
TEST_F(PanelTest, ObjectDoubleClickFiltersTheUnitList) {
    Choose(List().RegionCombo, "*");
    ASSERT_EQ(Listed().size(), 6u);
    SelectHex(10, 12);
    TPowerGrid& objects = *Region().StructGrid;
    objects.SelectCell(0, 1);
    objects.OnDblClick(0, 1);
    std::vector<int> inside = Listed();
    std::sort(inside.begin(), inside.end());
    EXPECT_EQ(inside, (std::vector<int>{101, 102}));
    objects.OnDblClick(0, 1); // again: one filter, not two
    EXPECT_EQ(Form().UnitGrid()->Filters.Count(), 1);
    Form().Document().UnitsEdited();
    EXPECT_EQ(Listed().size(), 6u);
}

// The region's messages are its own units' and the turn's that name it, filtered by the
// category of their own choice; Enter on a unit's message shows that unit on its page.
TEST_F(PanelTest, RegionMessagesLeadToTheirUnits) {
    captain->Errors = {"GIVE: Nonexistant target (99)."};
    GiveEvents(captain, {{"Collects $40 in taxes.", "tax", 10, 12}});
    GiveEvents(rider, {{"Walks along.", "movement", -1, -1}});
    GiveEvents(stranger, {{"Trades.", "buy", -1, -1}}); // another faction's: not listed
    TTurn& turn = Form().Game()->CurTurn();
    turn.Events.push_back("The Nexus shakes.");
    turn.EventRefs.push_back({"spell", 0, 10, 12, -1});
    Form().resize(1000, 700);
    Form().show();
    SelectHex(10, 12);
    TRegionPanel& p = Region();
    ASSERT_EQ(p.RegionTables->tabText(4), "Events");
    // The fifth tab still leaves room for all of them on the narrow page.
    EXPECT_LE(p.RegionTables->tabBar()->sizeHint().width(), p.RegionTables->width());
    p.RegionTables->setCurrentIndex(4);
    TMessageView& m = *p.Messages;
    EXPECT_EQ(Shown(m),
              (std::vector<std::string>{"GIVE: Nonexistant target (99).", "Collects $40 in taxes.",
                                        "Walks along.", "The Nexus shakes."}));
    Choose(m.CategoryCombo, "movement");
    EXPECT_EQ(Shown(m), (std::vector<std::string>{"Walks along."}));
    QApplication::processEvents();
    EXPECT_TRUE(p.grab().save(ScreenshotPath("region-message-filter.png")));
    // The unit page's choice is its own.
    EXPECT_EQ(UnitPage().Messages->Category(), "");

    m.Grid->SelectCell(1, 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m.Grid, &enter);
    EXPECT_EQ(UnitPage().Unit(), rider);
    EXPECT_EQ(Form().InfoPControl()->currentIndex(), 1);
    EXPECT_EQ(Form().UnitGrid()->CurrentData(), rider);
    // Another place, without units of the player's, and back: the choice stays.
    SelectHex(14, 12);
    EXPECT_TRUE(Shown(m).empty());
    SelectHex(10, 12);
    EXPECT_EQ(m.Category(), "movement");
}

TEST_F(PanelTest, RegionTablePageIsRemembered) {
    Region().RegionTables->setCurrentIndex(2);
    EXPECT_EQ(settings.MainWin.RegionTab, 2);
}
