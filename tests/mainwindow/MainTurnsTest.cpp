#include "MainFixture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QMenu>

using namespace hq;
using namespace hq::test;

namespace {

QStringList ComboItems(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

QStringList MenuItems(const QMenu& menu) {
    QStringList items;
    for (const QAction* a : menu.actions())
        items << a->text();
    return items;
}

int CheckedItem(const QMenu& menu) {
    const QList<QAction*> items = menu.actions();
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return i;
    return -1;
}

} // namespace

// The fourteen reports of a real game, read through the game manager with three kept.
TEST_F(MainWindowTest, TurnsOfARealGameAreListedNewestFirstAndSteppedThrough) {
    if (!OpenRealGame("neworigins-faction3", "Real"))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/neworigins-faction3)";
    TMainForm& f = Form();
    ASSERT_EQ(Form().Game()->Turns.size(), 4u); // the history and three report turns
    EXPECT_EQ(ComboItems(*f.TurnCombo()), QStringList({"feb 2", "jan 2", "dec 1"}));
    EXPECT_EQ(MenuItems(*f.TurnsMenu()),
              QStringList({"February, Year 2", "January, Year 2", "December, Year 1"}));
    EXPECT_EQ(f.TurnCombo()->currentIndex(), 0);
    EXPECT_EQ(CheckedItem(*f.TurnsMenu()), 0);
    EXPECT_EQ(f.windowTitle(), "Hexquire - February, Year 2 of Real");
    EXPECT_FALSE(f.NextTurnAction()->isEnabled());
    EXPECT_TRUE(f.PrevTurnAction()->isEnabled());

    // A remembered hex: the player selects one of the known regions.
    const TRegion* known = nullptr;
    Form().Game()->CurMap(TLevel::Surface)->ForEachRegion([&](TRegion* r) {
        if (!known && r->FullInfo && r->X > 2) known = r;
    });
    ASSERT_NE(known, nullptr);
    const QPoint hex = f.Document().GameToHex(known->X, known->Y);
    f.HexMap()->SetSelected(hex.x(), hex.y());
    EXPECT_EQ(settings.CurrentGame.Selected, (TPoint{known->X, known->Y}));

    // Previous Turn from the newest: the second entry, the older date, the same hex.
    f.PrevTurnAction()->trigger();
    EXPECT_EQ(f.TurnCombo()->currentIndex(), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.TurnCombo())->text(QAccessible::Name),
              "Turn: jan 2");
    EXPECT_EQ(Form().Game()->CurIndex, 2);
    EXPECT_EQ(Form().Game()->CurTurn().Num, 13);
    EXPECT_EQ(f.windowTitle(), "Hexquire - January, Year 2 of Real");
    EXPECT_EQ(Form().Document().Level(), TLevel::Surface);
    EXPECT_EQ(settings.CurrentGame.Selected, (TPoint{known->X, known->Y}));
    const QPoint again = f.Document().GameToHex(known->X, known->Y);
    EXPECT_EQ(f.HexMap()->Selected(), (TMapPoint{again.x(), again.y()}));
    EXPECT_TRUE(f.NextTurnAction()->isEnabled());
    EXPECT_TRUE(f.PrevTurnAction()->isEnabled());
    EXPECT_EQ(CheckedItem(*f.TurnsMenu()), 1);

    // At the oldest report turn Previous Turn is disabled and does nothing.
    f.PrevTurn();
    EXPECT_EQ(f.TurnCombo()->currentIndex(), 2);
    EXPECT_FALSE(f.PrevTurnAction()->isEnabled());
    f.PrevTurn();
    EXPECT_EQ(Form().Game()->CurTurn().Num, 12);
    EXPECT_EQ(f.windowTitle(), "Hexquire - December, Year 1 of Real");

    // A turn chosen from the menu; the history is never listed.
    f.TurnsMenu()->actions()[0]->trigger();
    EXPECT_EQ(f.TurnCombo()->currentIndex(), 0);
    EXPECT_EQ(Form().Game()->CurTurn().Num, 14);
    EXPECT_EQ(CheckedItem(*f.TurnsMenu()), 0);
    f.NextTurn();
    EXPECT_EQ(Form().Game()->CurTurn().Num, 14);

    // The turn box itself, and Next Turn one step at a time.
    f.TurnCombo()->setCurrentIndex(2);
    f.TurnComboChange();
    EXPECT_EQ(Form().Game()->CurTurn().Num, 12);
    f.NextTurnAction()->trigger();
    EXPECT_EQ(Form().Game()->CurTurn().Num, 13);
    EXPECT_EQ(f.TurnCombo()->currentIndex(), 1);
}

// Reading the game again in the manager rebuilds the lists for the game it leaves open.
TEST_F(MainWindowTest, GameManagerCommandSavesTheHistoryAndRebuildsTheViews) {
    if (!OpenRealGame("neworigins-faction3", "Real"))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/neworigins-faction3)";
    TMainForm& f = Form();
    f.PrevTurn();
    // Reading saved the history it folded; the command must write it again.
    fs::remove(GameFile("Real", "game.map"));
    fs::remove(GameFile("Real", "game.dat"));
    QueueManagerDriver([](TManagerForm& dialog) {
        dialog.ReadBtn->click();
        dialog.CloseBtn->click();
    });
    f.ManagerAction()->trigger();
    // The history files were written before the manager opened.
    EXPECT_TRUE(fs::exists(GameFile("Real", "game.map")));
    EXPECT_TRUE(fs::exists(GameFile("Real", "game.dat")));
    ASSERT_TRUE(Form().Game());
    EXPECT_EQ(f.TurnCombo()->count(), 3);
    EXPECT_EQ(f.TurnCombo()->currentIndex(), 0);
    EXPECT_EQ(f.windowTitle(), "Hexquire - February, Year 2 of Real");
}
