// The order commands as the player uses them: the unit menu, give mode in the unit list,
// a route planned on the map, the orders window, and orders kept over closing the program.
#include "OrderHelpers.h"
#include "PanelFixture.h"
#include "mainwindow/OrdersDesk.h"
#include "mainwindow/RouteMode.h"
#include "mainwindow/UnitMenu.h"
#include "orders/GiveForm.h"
#include "orders/OrderForm.h"
#include "orders/SelAmountForm.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

namespace hq::test {
namespace {

// Drives the order commands through the main window's own menus, lists, map and dialogs, then
// compares the unit's order lines, the map mode or the text on show. In the usual path SelectUnit
// makes a unit current, BuildUnitMenu fills the one shared menu for it, and a triggered action
// writes orders or starts a map mode. A dialog opened by such a step is played by a driver, which
// has to be set before that step. The last test builds on MainWindowTest instead, because it opens
// a stored game and replaces the main window halfway.
class OrdersGuiTest : public PanelTest {
protected:
    TUnitMenu& Menu() { return *Form().UnitMenus(); }
    void Shot(QWidget& w, const QString& name) { w.grab().save(ScreenshotPath(name)); }
};

TEST_F(OrdersGuiTest, UnitMenuIsBuiltForOwnAndOtherUnits) {
    // Repeating orders put "@" before work and buy, while leave and enter stay plain. The setting
    // has to be on before the items are triggered.
    settings.UnitGrid.RepeatingOrders = true;
    SelectUnit(captain);
    Menu().BuildUnitMenu(*captain);
    EXPECT_TRUE(Menu().TravelItm->menuAction()->isEnabled());
    EXPECT_FALSE(Menu().MoveItm->isEnabled()) << "in a ship without a leave order";
    EXPECT_FALSE(Menu().SailItm->isEnabled()) << "no sailing skill";
    EXPECT_TRUE(Menu().LeaveItm->isEnabled());
    EXPECT_TRUE(Menu().WorkItm->isEnabled());
    EXPECT_TRUE(Menu().NameObjectItm->isEnabled()) << "the captain owns the ship";
    EXPECT_EQ(Menu().NameObjectItm->text(), "Longship");
    // An ASSERT, because the next line and the trigger below index the first action, which an
    // empty menu would not have.
    ASSERT_EQ(Menu().EnterItm->actions().size(), 1);
    EXPECT_EQ(Menu().EnterItm->actions()[0]->text(), "Empty Tower [3] : Tower");
    ASSERT_NE(MenuItem(Menu().SellItm, "swords"), nullptr);
    ASSERT_NE(MenuItem(Menu().StudyItm, "force"), nullptr) << "a leader is offered the foundations";

    Menu().WorkItm->trigger();
    // The captain sits in the ship, so this one command writes two lines: leave, then enter.
    Menu().EnterItm->actions()[0]->trigger();
    EXPECT_EQ(Orders(*captain),
              (std::vector<std::string>{"@work", "leave", "enter 3; Empty Tower"}));
    EXPECT_EQ(UnitPage().OrderMemo->toPlainText(), "@work\nleave\nenter 3; Empty Tower");
    // Item states are worked out when the menu is built, so it is built again after the orders
    // changed. The leave line would free the captain to move, but the enter after it puts him into
    // an object again.
    Menu().BuildUnitMenu(*captain);
    EXPECT_FALSE(Menu().MoveItm->isEnabled()) << "the last enter line decides";

    // Buying 1 quotes the singular name; the dialog proposes what the funds allow.
    Menu().FillBuyMenu(city);
    // The funds give only a proposal, not a limit: it starts at 0, yet 1 can be set and is priced
    // at 40.
    TSelAmountForm::SetNextDriver([this](TSelAmountForm& d) {
        EXPECT_EQ(d.HavingCountLabel->text(), "9999 humans");
        EXPECT_EQ(d.Amount(), 0) << "the captain has no silver";
        d.SetAmount(1);
        EXPECT_EQ(d.CostLabel->text(), "40");
        d.show();
        Shot(d, "orders-buy.png");
        return true;
    });
    MenuItem(Menu().BuyItm, "humans")->trigger();
    EXPECT_EQ(Orders(*captain).back(), "@buy 1 \"human\"");

    Menu().BuildUnitMenu(*stranger);
    // A submenu is greyed through the action that opens it, so menuAction() is asked here and not
    // the menu.
    for (QMenu* m : {Menu().TravelItm, Menu().StudyItm, Menu().SellItm, Menu().NameItm})
        EXPECT_FALSE(m->menuAction()->isEnabled());
    EXPECT_FALSE(Menu().GiveItm->isEnabled());
    EXPECT_FALSE(Menu().WorkItm->isEnabled());
}

TEST_F(OrdersGuiTest, GiveModePicksTheTargetInTheUnitList) {
    Choose(List().RegionCombo, "*");
    SelectUnit(captain);
    Menu().BuildUnitMenu(*captain);
    // Give opens no dialog yet. It switches to GiveTarget mode and locks the map, and the next
    // other unit selected in the list becomes the target.
    Menu().GiveItm->trigger();
    EXPECT_EQ(Form().Document().MapMode(), TMapMode::GiveTarget);
    EXPECT_FALSE(Form().HexMap()->isEnabled());
    SelectUnit(captain); // the giver itself: nothing
    EXPECT_EQ(Form().Document().MapMode(), TMapMode::GiveTarget);
    TGiveForm::SetNextDriver([this](TGiveForm& d) {
        EXPECT_EQ(d.TargetEdit->text(), "Merchant (201), Sea Traders");
        // Choosing the item sets the upper bound of the amount, so the maximum is read after this
        // call: 2 for the swords.
        d.SelectItem(1);
        EXPECT_EQ(d.AmountEdit->maximum(), 2);
        d.AmountEdit->setValue(1);
        EXPECT_EQ(d.WeightLabel->text(), "1");
        d.resize(320, 300);
        d.show();
        Shot(d, "orders-give.png");
        return true;
    });
    // The dialog runs inside this selection, so the mode is back to normal and the order is
    // written when it returns.
    SelectUnit(stranger);
    EXPECT_EQ(Form().Document().MapMode(), TMapMode::Normal);
    EXPECT_TRUE(Form().HexMap()->isEnabled());
    EXPECT_EQ(UnitPage().Unit(), captain) << "the row stays on the giver";
    EXPECT_EQ(Orders(*captain), (std::vector<std::string>{"give 201 1 \"swords\"; to Merchant"}));
}

TEST_F(OrdersGuiTest, ARouteOfThreeStepsWritesThreeOrders) {
    Form().resize(1000, 700);
    Form().show();
    QApplication::processEvents();
    SelectUnit(caravan);
    Menu().BuildUnitMenu(*caravan);
    Menu().MoveItm->trigger();
    ASSERT_EQ(Form().Document().MapMode(), TMapMode::Route);
    // Calls the map's handler with converted hex coordinates instead of sending a mouse event, so
    // the hex need not be in view.
    auto click = [this](int x, int y) {
        const QPoint hex = Form().Document().GameToHex(x, y);
        Form().HexMap()->OnSelectHex(*Form().HexMap(), hex.x(), hex.y());
    };
    // North takes 2 from y, northeast adds 1 to x and takes 1 from y: from (10,12) the clicks lead
    // to (10,10), (10,8) and (11,7).
    click(10, 10);
    click(10, 8);
    click(11, 7);
    // The starting hex counts as a step, so three moves make 4 entries.
    EXPECT_EQ(Form().Routes()->Route()->Steps().size(), 4u);
    Form().HexMap()->Redraw();
    Shot(*Form().HexMap(), "orders-route.png");
    // Clicking the end of the route a second time finishes it and writes one order for each move.
    click(11, 7);
    EXPECT_EQ(Form().Document().MapMode(), TMapMode::Normal);
    EXPECT_EQ(Orders(*caravan), (std::vector<std::string>{"move N", "move N", "move NE"}));

    // A right click leaves route mode without orders.
    Menu().MoveItm->trigger();
    // One step is planned first, so that the right click has something to discard; the three
    // orders from before must remain.
    click(10, 10);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(Form().HexMap(), &right);
    EXPECT_EQ(Form().Document().MapMode(), TMapMode::Normal);
    EXPECT_EQ(Orders(*caravan).size(), 3u);
}

TEST_F(OrdersGuiTest, OrdersWindowIsEditedAndReadBack) {
    city->TurnNum = 2; // described by the February report
    captain->Orders = {"work"};
    TOrderForm::SetNextDriver([this](TOrderForm& w) {
        const QString text = w.Text();
        EXPECT_TRUE(text.contains("; plain (10,12) in Skottskog\n\nunit 101; Captain\n  work\n"))
            << text.toStdString();
        w.show();
        Shot(w, "orders-window.png");
        // Orders stand indented by two spaces under their unit line. Reading back strips the
        // indent and drops the ";note" line, so a single order is left.
        w.OrderMemo->setPlainText(QString(text).replace("  work", "  study \"force\"\n  ;note"));
        w.done(QDialog::Accepted);
        return true;
    });
    Form().ViewOrderAction()->trigger();
    EXPECT_EQ(Orders(*captain), (std::vector<std::string>{"study \"force\""}));
    // A unit line without its number is told, and the window stays for the correction.
    TOrderForm window(*Form().Game());
    window.SetLines({"#atlantis 3", "unit", "work", "#end"});
    window.done(QDialog::Accepted);
    EXPECT_FALSE(TMessageBox::ShownTexts(TMessageKind::Error).isEmpty());
}

TEST_F(OrdersGuiTest, CheckedProblemsShowOnThePageAndSavingWarns) {
    city->TurnNum = 2;
    // The amount and the unknown word are the problems; the short name "swor" is accepted, as the
    // corrected order at the end shows.
    captain->Orders = {"give 201 5 swor", "dance"};
    // The orders were assigned directly, so the check is run by hand before its results are asked
    // for.
    Form().OrdersDesk()->Recheck();
    ASSERT_TRUE(Form().Document().HasProblems(*captain));
    EXPECT_FALSE(Form().Document().HasProblems(*rider));
    // Going by way of the rider makes the captain a new selection, so the page is filled after the
    // check.
    SelectUnit(rider);
    SelectUnit(captain);
    EXPECT_GE(UnitPage().MsgGrid->ViewRowCount(), 2);
    // Save Order asks first; "No" saves nothing, "Yes" saves anyway.
    const std::string file = mail.file("feb_1.ord");
    TFileDialog::SetNextFileName(QString::fromStdString(file));
    // No answer was set for the warning, which counts as "No".
    Form().SaveOrderAction()->trigger();
    EXPECT_FALSE(std::filesystem::exists(file));
    TMessageBox::SetNextAnswer(true);
    TFileDialog::SetNextFileName(QString::fromStdString(file));
    Form().SaveOrderAction()->trigger();
    const auto text = LoadFile(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("unit 101; Captain\n  give 201 5 swor\n  dance\n"), std::string::npos);
    EXPECT_EQ(text->find('\r'), std::string::npos);
    EXPECT_EQ(text->back(), '\n');
    // The fixed orders pass.
    captain->Orders = {"give 201 1 swor"};
    Form().OrdersDesk()->Recheck();
    EXPECT_FALSE(Form().Document().HasProblems(*captain));
}

// Tab leaves either order editor for the next control, as in any form, and types nothing.
TEST_F(OrdersGuiTest, TabLeavesTheOrderEditors) {
    captain->Orders = {"work"};
    SelectUnit(captain);
    TOrderForm window(*Form().Game(), &Form());
    window.SetLines({"#atlantis 3", "unit 101", "work", "#end"});
    Form().show();
    window.show();
    struct TCase {
        QWidget* Window;
        QWidget* Editor;
    } cases[] = {{&Form(), UnitPage().OrderMemo}, {&window, window.OrderMemo}};
    // An editor on a hidden page cannot take the focus, so both tab controls are turned to the
    // order page first.
    Form().InfoPControl()->setCurrentIndex(1);
    UnitPage().UnitTabs->setCurrentIndex(TUnitPanel::utOrders);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Editor->accessibleName().toStdString());
        // focusWidget() reports on the active window, so each editor's window is activated before
        // its focus is tested.
        QApplication::setActiveWindow(c.Window);
        // The two editors share only QWidget as a type here, so the text is read through the
        // "plainText" property.
        const QString before = c.Editor->property("plainText").toString();
        for (const Qt::KeyboardModifiers mods : {Qt::NoModifier, Qt::ShiftModifier}) {
            c.Editor->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), c.Editor);
            // Qt delivers Shift+Tab as Key_Backtab. The event carries "\t" as its text, so an
            // editor that typed it would fail the comparison below.
            QKeyEvent tab(QEvent::KeyPress, mods ? Qt::Key_Backtab : Qt::Key_Tab, mods, "\t");
            QApplication::sendEvent(c.Editor, &tab);
            EXPECT_NE(QApplication::focusWidget(), c.Editor) << mods;
        }
        EXPECT_EQ(c.Editor->property("plainText").toString(), before);
    }
    EXPECT_EQ(UnitPage().UnitTabs->currentIndex(), TUnitPanel::utOrders);
}

// The help key opens the page of the order menu from the menu and its two dialogs, and the
// orders window's own page from the window.
TEST_F(OrdersGuiTest, HelpKeyOpensTheOrderPages) {
    TGiveForm give(&Form());
    TSelAmountForm amount(&Form());
    TOrderForm window(*Form().Game(), &Form());
    const struct {
        QWidget* Widget;
        int Context;
    } cases[] = {{Menu().UnitGridMenu, 6},
                 {Menu().StudyItm, 6},
                 {give.ItemGrid, 6},
                 {amount.AmountEdit, 6},
                 {window.OrderMemo, 13}};
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(TMainForm::HelpContextOf(c.Widget)), c.Context)
            << c.Widget->accessibleName().toStdString();
}

TEST_F(MainWindowTest, OrdersAreKeptOverClosingAndComeBackAtOpening) {
    if (!OpenRealGame("standard-faction3", "kept"))
        GTEST_SKIP() << "HEXQUIRE_SHARED does not hold the real reports";
    TUnit* unit = Form().Game()->PlayerFaction()->Units.front().get();
    // The number is copied now, because the unit must not be used once the form is gone; it finds
    // the same unit in the reopened game.
    const int num = unit->Num;
    unit->Orders = {"study \"combat\"", "@work"};
    form->close();
    // With the old window destroyed, the orders found later cannot be left over from its memory.
    form.reset();
    // Queued before OpenGameManager, whose dialog it plays: read the game, then close.
    QueueManagerDriver([](TManagerForm& dialog) {
        dialog.ReadBtn->click();
        dialog.CloseBtn->click();
    });
    Form().OpenGameManager();
    ASSERT_TRUE(Form().Game());
    TUnit* again = nullptr;
    for (const auto& u : Form().Game()->PlayerFaction()->Units)
        if (u->Num == num) again = u.get();
    ASSERT_TRUE(again);
    const std::vector<std::string> kept = {"study \"combat\"", "@work"};
    EXPECT_EQ(Orders(*again), kept);
    // Nothing to answer, so that Enter cannot throw them away; the status bar tells.
    EXPECT_TRUE(TMessageBox::ShownTexts(TMessageKind::YesNo).isEmpty());
    EXPECT_TRUE(Form().statusBar()->currentMessage().contains("were read back"))
        << Form().statusBar()->currentMessage().toStdString();
    // The template's orders and the kept ones are one command apart, both ways.
    QAction* swap = Form().OrdersDesk()->TemplateAction();
    // Triggering a disabled action does nothing, so the test stops here if the swap is not
    // offered.
    ASSERT_TRUE(swap->isEnabled());
    swap->trigger();
    EXPECT_NE(Orders(*again), kept);
    EXPECT_EQ(swap->text(), "Use Your Kept Orders Again");
    swap->trigger();
    EXPECT_EQ(Orders(*again), kept);
}

} // namespace
} // namespace hq::test
