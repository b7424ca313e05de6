// A turn made of two allied factions' reports in the window: whose reports described a region,
// the player's side in the unit list, and an ally's orders edited and saved to its own file.
#include "OrderHelpers.h"
#include "PanelFixture.h"
#include "controls/HelpContext.h"
#include "mainwindow/FactionChoice.h"
#include "mainwindow/OrdersDesk.h"
#include "orders/KeptOrders.h"
#include "orders/OrderForm.h"
#include "text/TextFile.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>

namespace hq::test {
namespace {

QStringList Entries(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The panels' world, with the Sea Traders' report of February merged into the Iron Wolves':
// the city described by both, the forest by the traders only.
class AlliesGuiTest : public PanelTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Form();
        settings.CurrentGame.Selected = {10, 12};
        std::unique_ptr<TGame> game = Build();
        player->OwnSide = true;
        trader->OwnSide = true;
        trader->Report = std::make_unique<TFactionReport>();
        trader->Report->HasTemplate = true;
        trader->Report->Password = "kell";
        for (TRegion* r : {city, plainRegion})
            r->TurnNum = 2;
        city->DescribingFactions = {3, 4};
        plainRegion->DescribingFactions = {4};
        Form().Document().SetGame(std::move(game));
    }
    void Shot(QWidget& w, const QString& name) { w.grab().save(ScreenshotPath(name)); }
    std::string Kept(const std::string& name) const {
        return GameFolder(settings.Home, "Panels") + "/orders/" + name;
    }
};

TEST_F(AlliesGuiTest, RegionPageSaysWhoseReportsDescribedTheRegion) {
    const struct {
        int x, y;
        const char* described; // empty: the line is hidden
    } cases[] = {
        {10, 12, "Iron Wolves (3), Sea Traders (4)"},
        {14, 12, "Sea Traders (4)"},
        {12, 10, ""}, // of an older turn
    };
    Form().show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        SelectHex(c.x, c.y);
        EXPECT_EQ(Region().DescribedLabel->isHidden(), *c.described == 0);
        const std::string said = *c.described ? std::string("Described by: ") + c.described : "";
        EXPECT_EQ(Region().DescribedLabel->text().toStdString(), said);
        EXPECT_EQ(Heard(Region().DescribedLabel).toStdString(), said);
    }
    SelectHex(10, 12);
    Shot(Region(), "allies-region-page.png");
    // A game of one faction has no such line.
    trader->Report.reset();
    Form().Document().Reselect();
    EXPECT_TRUE(Region().DescribedLabel->isHidden());
}

TEST_F(AlliesGuiTest, FactionFilterListsThePlayersSide) {
    TAttitudeColors& colors = Form().Game()->Colors;
    colors.Colors = {0, 0x8080FF, 0x80C0FF, 0xE0E0E0, 0xC0FFC0, 0xC0C0FF};
    Form().Game()->RepaintFactions();
    Choose(List().RegionCombo, "*");
    EXPECT_EQ(Entries(List().FactionCombo),
              (QStringList{"*", "<my side>", "<unknown>", "Iron Wolves (3)", "Sea Traders (4)"}));
    EXPECT_EQ(List().MyFactionBtn->accessibleName(), "My side");
    List().MyFactionBtn->click();
    EXPECT_EQ(List().FactionCombo->currentText(), "<my side>");
    std::vector<int> listed = Listed();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int>{101, 102, 103, 201, 202}));
    // The ally's units are listed in the player's colour.
    const TPowerGrid& g = *Form().UnitGrid();
    for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
        EXPECT_EQ(g.Rows(r)->Color, player->EffectiveColor(colors)) << r;
    Form().show();
    Shot(*Form().UnitGrid()->parentWidget(), "allies-unit-list.png");
    Choose(List().FactionCombo, "Sea Traders (4)");
    EXPECT_EQ(Listed(), (std::vector<int>{201, 202}));
}

// Typed on the unit page, an ally's orders go into the ally's file: Save Order offers the
// current unit's faction, and the kept orders are one file per faction.
TEST_F(AlliesGuiTest, AnAllysOrdersAreEditedAndSavedToItsOwnFile) {
    SelectUnit(stranger);
    TUnitPanel& p = UnitPage();
    ASSERT_FALSE(p.OrderMemo->isReadOnly()) << "the ally's orders are the player's to write";
    EXPECT_TRUE(p.FlagChecks[1]->isEnabled());
    p.OrderMemo->setFocus();
    p.OrderMemo->insertPlainText("dance");
    // The page's check reads the ally's unit in its faction's file.
    p.OrderMemo->CheckNow();
    EXPECT_FALSE(p.OrderMemo->Problems().empty());
    p.OrderMemo->selectAll();
    p.OrderMemo->insertPlainText("work");
    p.OrderMemo->CheckNow();
    EXPECT_TRUE(p.OrderMemo->Problems().empty()) << p.OrderMemo->Problems().front().Message;
    EXPECT_EQ(Orders(*stranger), (std::vector<std::string>{"work"}));

    int offered = 0;
    TFactionChoiceForm::SetNextDriver([&](TFactionChoiceForm& d) {
        offered = d.Chosen();
        EXPECT_EQ(Entries(d.FactionCombo), (QStringList{"Iron Wolves (3)", "Sea Traders (4)"}));
        // Named for a screen reader, reached by Tab, and F1 opens the orders' help.
        EXPECT_EQ(UnnamedControls(d), std::vector<std::string>{});
        EXPECT_TRUE(d.FactionCombo->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(d.property("HelpContext").toInt(), static_cast<int>(THelpContext::Orders));
        return true;
    });
    const std::string file = mail.file("ally.ord");
    TFileDialog::SetNextFileName(QString::fromStdString(file));
    // What the check finds in the ally's file is asked about as in the player's.
    Form().OrdersDesk()->Recheck();
    const auto problems = Form().OrdersDesk()->Problems(4);
    if (std::any_of(problems.begin(), problems.end(),
                    [](const TOrderProblem& p) { return p.Kind == TProblemKind::Error; }))
        TMessageBox::SetNextAnswer(true);
    Form().SaveOrderAction()->trigger();
    EXPECT_EQ(offered, 4);
    const auto text = LoadFile(file);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->starts_with("#atlantis 4 \"kell\"\n")) << *text;
    EXPECT_NE(text->find("unit 201; Merchant\n  work\n"), std::string::npos) << *text;
    EXPECT_EQ(text->find("unit 101"), std::string::npos) << "the player's units are his own file's";

    // Copy Order asks the same, and copies the faction chosen.
    TFactionChoiceForm::SetNextDriver([](TFactionChoiceForm& d) {
        d.Choose(4);
        return true;
    });
    Form().CopyOrderAction()->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("#atlantis 4 \"kell\"\n"));

    // Cancelled, the choice saves nothing.
    TFactionChoiceForm::SetNextDriver([](TFactionChoiceForm&) { return false; });
    TFileDialog::SetNextFileName(QString::fromStdString(mail.file("none.ord")));
    Form().SaveOrderAction()->trigger();
    EXPECT_FALSE(std::filesystem::exists(mail.file("none.ord")));

    // Kept: the player's file and the ally's.
    Form().OrdersDesk()->Flush();
    Form().OrdersDesk()->Tick();
    captain->Orders = {"tax"};
    Form().OrdersDesk()->Tick();
    Form().OrdersDesk()->Flush();
    const auto own = LoadFile(Kept(OrdersFileName(2)));
    const auto ally = LoadFile(KeptOrdersPath(*Form().Game(), Form().Document().GameFolder(), 4));
    ASSERT_TRUE(own);
    ASSERT_TRUE(ally);
    EXPECT_TRUE(own->starts_with("#atlantis 3")) << *own;
    EXPECT_NE(own->find("  tax\n"), std::string::npos);
    EXPECT_TRUE(ally->starts_with("#atlantis 4 \"kell\"")) << *ally;
    EXPECT_NE(ally->find("  work\n"), std::string::npos);

    // Opened again, both factions' kept orders come back, and the player is told of both files.
    stranger->Orders.clear();
    captain->Orders.clear();
    Form().OrdersDesk()->GameShown();
    EXPECT_EQ(Orders(*stranger), (std::vector<std::string>{"work"}));
    EXPECT_EQ(Orders(*captain), (std::vector<std::string>{"tax"}));
    const QString told = Form().statusBar()->currentMessage();
    EXPECT_TRUE(told.contains(QString::fromStdString(Kept(OrdersFileName(2)))) &&
                told.contains("-4.ord"))
        << told.toStdString();
}

// The orders window shows the current unit's faction first, and choosing the other faction
// reads the text shown back into its units.
TEST_F(AlliesGuiTest, OrdersWindowOffersEachFactionsOrders) {
    captain->Orders = {"work"};
    Choose(List().RegionCombo, "*");
    SelectUnit(scouts);
    TOrderForm::SetNextDriver([this](TOrderForm& w) {
        EXPECT_FALSE(w.FactionCombo->isHidden());
        EXPECT_EQ(UnnamedControls(w), std::vector<std::string>{});
        EXPECT_EQ(w.Faction(), 4);
        EXPECT_TRUE(w.Text().startsWith("#atlantis 4 \"kell\"")) << w.Text().toStdString();
        w.show();
        Shot(w, "allies-orders-window.png");
        w.OrderMemo->setPlainText(w.Text().replace("unit 202; Scouts\n", "unit 202; Scouts\n  "
                                                                         "advance N\n"));
        w.ChooseFaction(3);
        EXPECT_EQ(w.Faction(), 0);
        EXPECT_TRUE(w.Text().startsWith("#atlantis 3")) << w.Text().toStdString();
        EXPECT_TRUE(w.Text().contains("  work")) << w.Text().toStdString();
        w.done(QDialog::Accepted);
        return true;
    });
    Form().ViewOrderAction()->trigger();
    EXPECT_EQ(Orders(*scouts), (std::vector<std::string>{"advance N"}));
    EXPECT_EQ(Orders(*captain), (std::vector<std::string>{"work"}));
    EXPECT_EQ(Form().Game()->Password, DefaultPassword) << "the ally's password is its own";
    EXPECT_EQ(trader->Report->Password, "kell");
}

// Each faction's messages stay its own: the region's events show the player's, and the
// ally's when chosen.
TEST_F(AlliesGuiTest, RegionEventsShowTheChosenFactionsMessages) {
    captain->Errors.push_back("MOVE: Can't move while in combat.");
    stranger->Errors.push_back("SELL: Unit doesn't have that item.");
    SelectHex(10, 12);
    TMessageView& view = *Region().Messages;
    EXPECT_FALSE(view.FactionCombo->isHidden());
    EXPECT_EQ(Entries(view.FactionCombo), (QStringList{"Iron Wolves (3)", "Sea Traders (4)"}));
    EXPECT_EQ(Shown(view), (std::vector<std::string>{"MOVE: Can't move while in combat."}));
    Choose(view.FactionCombo, "Sea Traders (4)");
    EXPECT_EQ(Shown(view), (std::vector<std::string>{"SELL: Unit doesn't have that item."}));
    Form().show();
    Region().RegionTables->setCurrentWidget(Region().Messages);
    Shot(Region(), "allies-region-events.png");
    // The choice stays from region to region.
    SelectHex(14, 12);
    EXPECT_EQ(view.Faction(), 4);
    EXPECT_TRUE(Shown(view).empty());
}

// Without allies nothing asks whose orders, and neither the orders window nor the messages
// offer a choice of faction.
TEST_F(PanelTest, OneFactionsOrdersAskNothing) {
    TFactionChoiceForm::SetNextDriver([](TFactionChoiceForm&) {
        ADD_FAILURE() << "asked whose orders";
        return false;
    });
    const std::string file = mail.file("own.ord");
    TFileDialog::SetNextFileName(QString::fromStdString(file));
    TMessageBox::SetNextAnswer(true);
    Form().SaveOrderAction()->trigger();
    EXPECT_TRUE(std::filesystem::exists(file));
    TFactionChoiceForm::SetNextDriver(nullptr);
    TOrderForm::SetNextDriver([](TOrderForm& w) {
        EXPECT_TRUE(w.FactionCombo->isHidden());
        return true;
    });
    Form().ViewOrderAction()->trigger();
    EXPECT_EQ(Entries(List().FactionCombo).indexOf("<my side>"), -1);
    EXPECT_EQ(List().MyFactionBtn->accessibleName(), "My faction");
    EXPECT_TRUE(Region().Messages->FactionCombo->isHidden());
}

} // namespace
} // namespace hq::test
