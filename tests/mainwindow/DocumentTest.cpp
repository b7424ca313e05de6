// The document and two panels on it alone, without a main window: what the player selects
// reaches the views through the document's signals.
#include "PanelFixture.h"
#include "avatars/AvatarImages.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <functional>

using namespace hq;
using namespace hq::test;

namespace {

class DocumentTest : public ::testing::Test, public PanelWorld {
protected:
    void SetUp() override {
        settings.CurrentGame.Selected = {10, 12};
        doc.SetGame(Build());
    }

    // How often each signal came since the last call.
    struct TCounts {
        int Game = 0, Turn = 0, Level = 0, Region = 0, Unit = 0, Orders = 0, Route = 0;
    };
    void Listen() {
        auto count = [this](int TCounts::*field) { return [this, field] { ++(counts.*field); }; };
        QObject::connect(&doc, &TGameDocument::gameChanged, &doc, count(&TCounts::Game));
        QObject::connect(&doc, &TGameDocument::turnChanged, &doc, count(&TCounts::Turn));
        QObject::connect(&doc, &TGameDocument::levelChanged, &doc, count(&TCounts::Level));
        QObject::connect(&doc, &TGameDocument::regionChanged, &doc, count(&TCounts::Region));
        QObject::connect(&doc, &TGameDocument::unitChanged, &doc, count(&TCounts::Unit));
        QObject::connect(&doc, &TGameDocument::ordersChanged, &doc, count(&TCounts::Orders));
        QObject::connect(&doc, &TGameDocument::routeClicked, &doc, count(&TCounts::Route));
    }
    TCounts Take() { return std::exchange(counts, {}); }

    TConfig settings;
    TGameDocument doc{settings};
    TResForm res;
    TAvatarImages avatars{res};
    TCounts counts;
};

} // namespace

TEST_F(DocumentTest, EachChangeIsAnnouncedOnceAndClicksFollowTheMapMode) {
    Listen();
    doc.Select(14, 12);
    EXPECT_EQ(doc.SelectedRegion(), plainRegion);
    EXPECT_EQ(Take().Region, 1);
    doc.SetCurrentUnit(captain);
    doc.SetCurrentUnit(captain); // no change, no word
    EXPECT_EQ(Take().Unit, 1);
    doc.AddOrder(*captain, "work", true);
    EXPECT_EQ(Take().Orders, 1);

    // While a route is planned a click is a step of it, not a selection.
    doc.SetMapMode(TMapMode::Route);
    doc.ClickPlace(10, 12);
    const TCounts routed = Take();
    EXPECT_EQ(routed.Route, 1);
    EXPECT_EQ(routed.Region, 0);
    doc.SetMapMode(TMapMode::Normal);
    doc.ClickPlace(10, 12);
    EXPECT_EQ(Take().Region, 1);

    // Another turn: one word for all, the level kept, the current unit let go.
    doc.SetCurrentUnit(captain);
    Take();
    doc.SetTurn(1);
    const TCounts turned = Take();
    EXPECT_EQ(turned.Turn, 1);
    EXPECT_EQ(turned.Region + turned.Level + turned.Game, 0);
    EXPECT_EQ(doc.CurrentUnit(), nullptr);
    EXPECT_EQ(doc.Level(), TLevel::Surface);

    doc.SetGame(nullptr);
    EXPECT_EQ(Take().Game, 1);
    EXPECT_EQ(doc.SelectedRegion(), nullptr);
}

TEST_F(DocumentTest, AGameOpensOnTheRememberedPlaceOrThePlayersUnits) {
    EXPECT_EQ(doc.SelectedRegion(), city);
    settings.CurrentGame.Selected = {40, 40}; // no region there
    doc.SetGame(Build());
    EXPECT_EQ(doc.Selected(), QPoint(10, 12)) << "where the player's units stand";
    doc.SetLevel(TLevel::Underworld);
    EXPECT_EQ(doc.Level(), TLevel::Underworld);
    EXPECT_EQ(doc.SelectedRegion(), nullptr) << "nothing is known below";
}

TEST_F(DocumentTest, TheRegionPageFollowsTheSelection) {
    TRegionPanel page(doc, res, nullptr);
    page.ShowRegion(*older); // anything, to see it replaced
    doc.Select(10, 12);
    EXPECT_EQ(page.LandLabel->text(), "Skottskog");
    EXPECT_EQ(page.WantedGrid->ViewRowCount(), 2);
    int asked = 0;
    QObject::connect(&page, &TRegionPanel::objectChosen, &page, [&](int num) { asked = num; });
    page.StructGrid->SelectCell(0, 1);
    page.StructGrid->OnDblClick(0, 1);
    EXPECT_EQ(asked, 331) << "the unit list is asked to narrow to the ship";
    doc.Select(20, 20);
    EXPECT_EQ(page.HexLabel->text(), "unknown");
    // January: the page shows that turn's record of the place still selected.
    doc.Select(12, 10);
    doc.SetTurn(1);
    EXPECT_EQ(page.LandLabel->text(), "Greywood");
    EXPECT_EQ(page.HexLabel->text(), "forest (12,10)");
}

TEST_F(DocumentTest, TheUnitPageFollowsTheCurrentUnitItsOrdersAndTheirProblems) {
    TUnitPanel page(doc, res, avatars, nullptr);
    doc.SetCurrentUnit(captain);
    EXPECT_EQ(page.Unit(), captain);
    EXPECT_EQ(page.UnitNameEdit->text(), "Captain");

    // An order added by a command shows at once; "Repeating Orders" follows the document.
    doc.SetRepeatingOrders(true);
    EXPECT_TRUE(page.RepeatingCheck->isChecked());
    doc.AddOrder(*captain, "work", true);
    EXPECT_TRUE(page.OrderMemo->toPlainText().endsWith("@work"));
    page.RepeatingCheck->click();
    EXPECT_FALSE(doc.RepeatingOrders());

    // The check's findings join the messages, and leave them when fixed.
    doc.SetOrderProblems({{captain->Num, {"Unknown skill."}}});
    ASSERT_EQ(page.MsgGrid->ViewRowCount(), 1);
    EXPECT_EQ(page.MsgGrid->Rows(0)->Text(1), "Orders: Unknown skill.");
    doc.SetOrderProblems({});
    EXPECT_EQ(page.MsgGrid->ViewRowCount(), 0);

    // Another unit's orders leave the page alone; no unit empties it.
    const QString orders = page.OrderMemo->toPlainText();
    doc.AddOrder(*rider, "tax", false);
    EXPECT_EQ(page.OrderMemo->toPlainText(), orders);
    doc.SetCurrentUnit(nullptr);
    EXPECT_EQ(page.Unit(), nullptr);
    EXPECT_TRUE(page.UnitNameEdit->text().isEmpty());
}
