// A turn of a real game played as a new player would: the unit menu opened with the right
// mouse button, a ship sailed from the coast and a leader advanced over land on the map, goods
// sold and bought, skills studied, an object entered, the orders file looked at in the orders
// window, a problem the checker shows fixed there, and the file saved.
#include "MainFixture.h"
#include "OrderHelpers.h"
#include "controls/PowerGrid.h"
#include "mainwindow/OrdersDesk.h"
#include "mainwindow/RouteMode.h"
#include "mainwindow/UnitMenu.h"
#include "mainwindow/UnitPanel.h"
#include "map/CylinderMap.h"
#include "orders/OrderForm.h"
#include "orders/SelAmountForm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <optional>

namespace hq::test {
namespace {

// Faction 4 of the standard game in December, Year 2: its sailors sit in a longship on the
// coast of Ityest, a leader stands in the forest south of Ormfmor, its masons and its lord in
// a tower of the city Elothieldel.
class OrdersRealGameTest : public MainWindowTest {
protected:
    bool Open() {
        Form().resize(1200, 800);
        if (!OpenRealGame("standard-faction4", "kell")) return false;
        Form().show();
        QApplication::processEvents();
        return true;
    }

    TUnit& Unit(int num) {
        for (const auto& u : Form().Game()->PlayerFaction()->Units)
            if (u->Num == num) return *u;
        ADD_FAILURE() << "no unit " << num;
        return *Form().Game()->PlayerFaction()->Units.front();
    }

    // Where a hex shows in the map window: the copy of its column that is in view.
    std::optional<QPoint> OnScreen(int x, int y) {
        const TCylinderMap& map = *Form().HexMap();
        const QPoint hex = Form().Document().GameToHex(x, y);
        const TCylinderGeometry& g = map.Geometry();
        for (int k = -1; k <= 1; ++k) {
            const TMapPoint c = g.HexToClient(hex.x() + k * g.ColCount(), hex.y());
            if (map.rect().contains(c.X, c.Y)) return QPoint(c.X, c.Y);
        }
        ADD_FAILURE() << "hex (" << x << "," << y << ") is not in the window";
        return std::nullopt;
    }

    // A press and release of the button on a hex of the map, as the mouse gives them.
    void ClickHex(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        TCylinderMap& map = *Form().HexMap();
        const std::optional<QPoint> c = OnScreen(x, y);
        if (!c) return;
        const QPointF at(*c);
        QMouseEvent press(QEvent::MouseButtonPress, at, map.mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(&map, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, map.mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&map, &release);
        QApplication::processEvents();
    }

    // The unit's hex brought into view and clicked, and its row clicked in the unit list.
    void SelectUnit(TUnit& unit) {
        const QPoint hex = Form().Document().GameToHex(unit.Region->X, unit.Region->Y);
        Form().HexMap()->CenterOn(hex.x(), hex.y());
        ClickHex(unit.Region->X, unit.Region->Y);
        TPowerGrid& g = *Form().UnitGrid();
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
            if (g.Rows(r)->Data == &unit) {
                g.SelectCell(0, r);
                ASSERT_EQ(Form().UnitPanel()->Unit(), &unit);
                return;
            }
        ADD_FAILURE() << "unit " << unit.Num << " is not listed";
    }

    // The right mouse button on the unit's row opens the order menu built for it.
    QMenu* OpenUnitMenu(TUnit& unit) {
        SelectUnit(unit);
        TPowerGrid& g = *Form().UnitGrid();
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r) {
            if (g.Rows(r)->Data != &unit) continue;
            const QPointF at = g.CellRect(1, r).center();
            QWidget* port = g.viewport();
            QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::RightButton,
                              Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(port, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at),
                                Qt::RightButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(port, &release);
            QApplication::processEvents();
            QMenu* menu = Menu().UnitGridMenu;
            EXPECT_TRUE(menu->isVisible()) << "the order menu opens";
            return menu;
        }
        ADD_FAILURE() << "unit " << unit.Num << " is not listed";
        return nullptr;
    }

    // A menu item chosen: the menu closes, the command runs.
    static void Choose(QMenu* menu, QAction* item) {
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        menu->hide();
        item->trigger();
        QApplication::processEvents();
    }

    static void Shot(QWidget& w, const QString& name) {
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(ScreenshotPath(name))) << name.toStdString();
    }

    // The map around a hex, three times enlarged, where the arrows can be seen.
    void ShotAround(int x, int y, const QString& name) {
        const std::optional<QPoint> c = OnScreen(x, y);
        if (!c) return;
        const int r = 2 * Form().HexMap()->HexSize();
        QApplication::processEvents();
        const QPixmap part = Form().HexMap()->grab(QRect(c->x() - r, c->y() - r, 2 * r, 2 * r));
        EXPECT_TRUE(part.scaled(part.size() * 3).save(ScreenshotPath(name))) << name.toStdString();
    }

    // The messages of the unit page that tell problems of the orders.
    std::vector<std::string> OrderMessages() {
        std::vector<std::string> texts;
        const TPowerGrid& g = *Form().UnitPanel()->MsgGrid;
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
            if (g.Rows(r)->Texts.at(1).rfind("Orders: ", 0) == 0)
                texts.push_back(g.Rows(r)->Texts.at(1));
        return texts;
    }

    TUnitMenu& Menu() { return *Form().UnitMenus(); }
};

TEST_F(OrdersRealGameTest, SailingFromTheCoastAndAdvancingOverLand) {
    if (!Open()) GTEST_SKIP() << "HEXQUIRE_SHARED does not hold the real reports";
    TUnit& sailors = Unit(132); // in the longship Kell Wave, beached in a jungle
    QMenu* menu = OpenUnitMenu(sailors);
    ASSERT_TRUE(menu);
    Menu().RepeatingItm->trigger(); // the player wants the orders to repeat
    EXPECT_TRUE(settings.UnitGrid.RepeatingOrders);
    menu = OpenUnitMenu(sailors);
    EXPECT_TRUE(Menu().SailItm->isEnabled()) << "in a ship, with the sailing skill";
    EXPECT_FALSE(Menu().MoveItm->isEnabled()) << "in a ship without a leave order";
    EXPECT_FALSE(Menu().AdvanceItm->isEnabled());
    EXPECT_TRUE(Menu().LeaveItm->isEnabled()) << "the ship lies on land";
    Menu().TravelItm->popup(menu->geometry().topRight());
    Shot(*menu, "orders-real-menu.png");
    Shot(*Menu().TravelItm, "orders-real-travel.png");
    Menu().TravelItm->hide();

    Choose(menu, Menu().SailItm);
    ASSERT_EQ(Form().Document().MapMode(), TMapMode::Route);
    const TRoute& route = *Form().Routes()->Route();
    EXPECT_EQ(route.Points(), 2) << "4 in a ship, halved by the monsoon";
    ClickHex(0, 18); // a ship does not cross land
    ClickHex(1, 15);
    EXPECT_EQ(route.Steps().size(), 1u);
    ClickHex(2, 18); // into the ocean
    EXPECT_EQ(route.Points(), 0) << "leaving the jungle cost 2";
    ClickHex(2, 20); // on over the ocean, beyond the points: guidance, not a limit
    ClickHex(1, 17); // back onto the route: nothing
    ASSERT_EQ(route.Steps().size(), 3u);
    Form().HexMap()->Redraw();
    Shot(*Form().HexMap(), "orders-real-sail.png");
    ShotAround(2, 18, "orders-real-sail-detail.png");
    ClickHex(2, 20); // the end again: the orders are written
    EXPECT_EQ(Form().Document().MapMode(), TMapMode::Normal);
    EXPECT_EQ(Orders(sailors), (std::vector<std::string>{"@sail SE", "@sail S"}));
    EXPECT_TRUE(Form().UnitsPanel()->isEnabled());
    EXPECT_EQ(Form().UnitPanel()->Unit(), &sailors) << "the unit stays selected";

    // A leader advances from the forest into the village and on north; the right button ends
    // a second route without orders.
    TUnit& champion = Unit(265);
    ASSERT_EQ(Orders(champion), (std::vector<std::string>{"MOVE NE"}));
    menu = OpenUnitMenu(champion);
    EXPECT_TRUE(Menu().AdvanceItm->isEnabled());
    EXPECT_FALSE(Menu().SailItm->isEnabled());
    Choose(menu, Menu().AdvanceItm);
    ASSERT_EQ(Form().Document().MapMode(), TMapMode::Route);
    EXPECT_EQ(Form().Routes()->Route()->Points(), 2) << "walking, in clear weather";
    ClickHex(29, 21);
    ClickHex(29, 19);
    ShotAround(29, 21, "orders-real-advance.png");
    ClickHex(29, 19);
    EXPECT_EQ(Orders(champion), (std::vector<std::string>{"MOVE NE", "@advance NE", "@advance N"}));
    menu = OpenUnitMenu(champion);
    Choose(menu, Menu().MoveItm);
    ClickHex(29, 21);
    ClickHex(29, 21, Qt::RightButton);
    EXPECT_EQ(Form().Document().MapMode(), TMapMode::Normal);
    EXPECT_EQ(Orders(champion).size(), 3u);

    // The checker sees what the server would: an advance after a move is a second month-long
    // order, and the unit list and the unit page say so.
    // The second step of the advance is beyond a walker's points: the server queues it.
    Form().OrdersDesk()->Recheck();
    EXPECT_FALSE(Form().Document().HasProblems(sailors));
    ASSERT_TRUE(Form().Document().HasProblems(champion));
    EXPECT_EQ(Form().Document().ProblemsOf(champion),
              (std::vector<std::string>{
                  "ADVANCE: Overwriting previous month-long order.",
                  "MOVE: Unit has insufficient movement points; remaining moves queued."}));
}

TEST_F(OrdersRealGameTest, SellStudyBuyAndEnterFromTheMenu) {
    if (!Open()) GTEST_SKIP() << "HEXQUIRE_SHARED does not hold the real reports";
    // No unit of the reports ever holds what its region wants: this scout is handed a fish
    // to sell in Mundarchen, which wants 96 fish at $54.
    TUnit& scout = Unit(282);
    TItemData* fish = Form().Game()->CurTurn().FindOrAddItem("FISH");
    ASSERT_EQ(fish->Name, "fish");
    scout.Items.push_back({fish, 1, 0});
    QMenu* menu = OpenUnitMenu(scout);
    ASSERT_TRUE(Menu().SellItm->menuAction()->isEnabled());
    TSelAmountForm::SetNextDriver([](TSelAmountForm& d) {
        EXPECT_EQ(d.windowTitle(), "Sell fish");
        EXPECT_EQ(d.HavingCountLabel->text(), "1 fish");
        EXPECT_EQ(d.FundsWantedLabel->text(), "Wanted: 96");
        EXPECT_EQ(d.Amount(), 1) << "all the unit has";
        EXPECT_EQ(d.CostLabel->text(), "54");
        d.show();
        Shot(d, "orders-real-sell.png");
        return true;
    });
    Choose(menu, MenuItem(Menu().SellItm, "fish"));
    // A scout without skills may study every skill that is open to all at level 1.
    menu = OpenUnitMenu(scout);
    QAction* stealth = MenuItem(Menu().StudyItm, "stealth");
    ASSERT_TRUE(stealth);
    EXPECT_EQ(MenuItem(Menu().StudyItm, "fire"), nullptr) << "no magic for a scout";
    Choose(menu, stealth);
    EXPECT_EQ(Orders(scout), (std::vector<std::string>{"sell 1 \"fish\"", "study \"stealth\""}));

    // Tribesmen at combat 2 have reached what their race may learn; at combat 1 they may go on.
    menu = OpenUnitMenu(Unit(134));
    ASSERT_TRUE(MenuItem(Menu().StudyItm, "combat"));
    EXPECT_FALSE(MenuItem(Menu().StudyItm, "combat")->isEnabled());
    menu->hide();
    TUnit& warband = Unit(279);
    menu = OpenUnitMenu(warband);
    Choose(menu, MenuItem(Menu().StudyItm, "combat"));
    EXPECT_EQ(Orders(warband), (std::vector<std::string>{"study \"combat\""}));

    // In the city: the masons buy horses with what silver they have, and the minstrels enter
    // the faction's tower.
    TUnit& masons = Unit(156);
    menu = OpenUnitMenu(masons);
    ASSERT_TRUE(Menu().BuyItm->menuAction()->isEnabled()) << "the city sells";
    TSelAmountForm::SetNextDriver([](TSelAmountForm& d) {
        EXPECT_EQ(d.FundsLabel->text(), "208");
        EXPECT_EQ(d.HavingCountLabel->text(), "9999 horses") << "unlimited";
        EXPECT_EQ(d.Amount(), 2) << "208 silver buys two at $75";
        EXPECT_EQ(d.CostLabel->text(), "150");
        return true;
    });
    Choose(menu, MenuItem(Menu().BuyItm, "horses"));
    EXPECT_EQ(Orders(masons), (std::vector<std::string>{"buy 2 \"horses\""}));
    TUnit& minstrels = Unit(136);
    menu = OpenUnitMenu(minstrels);
    ASSERT_EQ(Menu().EnterItm->actions().size(), 1);
    Choose(menu, Menu().EnterItm->actions()[0]);
    EXPECT_EQ(Orders(minstrels), (std::vector<std::string>{"enter 1; Kell Hold"}));

    // All of it passes the check (the template's queued moves are warnings).
    Form().OrdersDesk()->Recheck();
    for (const TOrderProblem& p : Form().OrdersDesk()->Problems())
        if (p.Kind == TProblemKind::Error) ADD_FAILURE() << FormatProblem("orders", p);
}

TEST_F(OrdersRealGameTest, TheOrdersWindowFixesWhatTheCheckerFindsAndTheFileIsSaved) {
    if (!Open()) GTEST_SKIP() << "HEXQUIRE_SHARED does not hold the real reports";
    TUnit& champion = Unit(265);
    QMenu* menu = OpenUnitMenu(champion);
    Choose(menu, Menu().AdvanceItm);
    ClickHex(29, 21);
    ClickHex(29, 21);
    // The check runs when the orders have changed: the unit page shows the problem among the
    // unit's messages at once.
    EXPECT_EQ(OrderMessages(), std::vector<std::string>{});
    Form().OrdersDesk()->Tick();
    ASSERT_TRUE(Form().Document().HasProblems(champion));
    EXPECT_EQ(OrderMessages(), (std::vector<std::string>{
                                   "Orders: ADVANCE: Overwriting previous month-long order."}));
    Form().UnitPanel()->UnitTabs->setCurrentIndex(TUnitPanel::utMessages);
    Shot(*Form().UnitSheet(), "orders-real-problem.png");

    // Save Order warns first; the player answers No and fixes the orders in the window.
    TFileDialog::SetNextFileName(QString::fromStdString(mail.file("dec_2.ord")));
    Form().SaveOrderAction()->trigger();
    ASSERT_FALSE(TMessageBox::ShownTexts(TMessageKind::YesNo).isEmpty());
    const QString warning = TMessageBox::ShownTexts(TMessageKind::YesNo).back();
    EXPECT_TRUE(warning.contains(QRegularExpression(
        "\nLine \\d+: unit 265: ADVANCE: Overwriting previous month-long order.\n")))
        << warning.toStdString();
    EXPECT_FALSE(fs::exists(mail.file("dec_2.ord")));
    TFileDialog::ResetTestHooks();

    TOrderForm::SetNextDriver([](TOrderForm& w) {
        const QString text = w.Text();
        EXPECT_TRUE(text.startsWith("#atlantis 4 \"")) << text.toStdString();
        EXPECT_TRUE(text.contains("\nunit 265; Kell Champion 181\n  MOVE NE\n  advance NE\n"))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith("\n#end"));
        w.resize(420, 520);
        w.show();
        QTextCursor c = w.OrderMemo->document()->find("advance NE");
        c.clearSelection();
        w.OrderMemo->setTextCursor(c);
        w.OrderMemo->ensureCursorVisible();
        Shot(w, "orders-real-window.png");
        w.OrderMemo->setPlainText(
            QString(text).replace("  MOVE NE\n  advance NE\n", "  advance NE\n"));
        w.done(QDialog::Accepted);
        return true;
    });
    Form().ViewOrderAction()->trigger();
    EXPECT_EQ(Orders(champion), (std::vector<std::string>{"advance NE"}));
    EXPECT_FALSE(Form().Document().HasProblems(champion));
    EXPECT_EQ(OrderMessages(), std::vector<std::string>{});

    // Only warnings are left (the template's queued moves): Save Order asks nothing, saves
    // into the game's orders folder, in LF lines, and tells the warnings after.
    const int asked = TMessageBox::ShownTexts(TMessageKind::YesNo).size();
    const std::string file = mail.file("dec_2.ord");
    TFileDialog::SetNextFileName(QString::fromStdString(file));
    Form().SaveOrderAction()->trigger();
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::YesNo).size(), asked);
    const QString told = Form().statusBar()->currentMessage();
    EXPECT_TRUE(told.startsWith("The orders were saved to " + QString::fromStdString(file)))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QRegularExpression("The check warns of \\d+ things")))
        << told.toStdString();
    ASSERT_FALSE(TFileDialog::Requests().empty());
    EXPECT_EQ(TFileDialog::Requests().back().Dir.toStdString(),
              GameFile("kell", "orders/dec_2.ord"));
    const auto text = LoadFile(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("unit 265; Kell Champion 181\n  advance NE\n\n"), std::string::npos);
    EXPECT_EQ(text->find('\r'), std::string::npos);
    EXPECT_EQ(text->substr(text->size() - 5), "#end\n");
}

} // namespace
} // namespace hq::test
