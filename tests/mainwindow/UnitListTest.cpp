#include "PanelFixture.h"
#include "dialogs/DialogSeam.h"
#include "mainwindow/UnitMenu.h"
#include "resources/Resources.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

using namespace hq;
using namespace hq::test;

namespace {

std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

QStringList Entries(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// "*" and "*": every unit of every region the current report describes, the monsters'
// faction with no number; the region known from the history lists none.
TEST_F(PanelTest, AllFactionsAndRegionsListEveryDescribedUnit) {
    Choose(List().RegionCombo, "*");
    EXPECT_EQ(Sorted(Listed()), (std::vector<int>{101, 102, 103, 201, 202, 999}));
    const TPowerGrid& g = *Form().UnitGrid();
    for (int r = 1; r < g.ViewRowCount(); ++r) {
        const auto* u = static_cast<const TUnit*>(g.Rows(r)->Data);
        EXPECT_EQ(g.Rows(r)->Text(Col(TUnitColumn::FactionNr)),
                  u == beasts ? "" : std::to_string(u->Faction->Num));
        EXPECT_EQ(g.Rows(r)->Color, u->Faction->EffectiveColor(Form().Game()->Colors));
    }
    EXPECT_EQ(
        Entries(List().RegionCombo),
        (QStringList{"*", "<selected region>", "Skottskog (14,12)", "Skottskog, Drumcollogher"}));
    EXPECT_EQ(Entries(List().FactionCombo),
              (QStringList{"*", "<unknown>", "Iron Wolves (3)", "Sea Traders (4)"}));
}

// A unit of the hidden faction whose attitude a JSON report told takes that attitude's
// colour; a known faction's unit keeps its faction's, whatever attitude the report gave it.
TEST_F(PanelTest, HiddenUnitsAreColouredByTheirAttitude) {
    TAttitudeColors& colors = Form().Game()->Colors;
    colors.Colors = {0, 0x0000FF, 0x0080FF, 0x808080, 0x00FF00, 0xFF0000};
    const struct {
        TUnit* unit;
        std::uint8_t attitude;
        int color;
    } cases[] = {
        {beasts, 1, 0x0000FF},
        {beasts, 5, 0xFF0000},
        {beasts, 0, monsters->EffectiveColor(colors)},
        {stranger, 1, trader->EffectiveColor(colors)},
    };
    Choose(List().RegionCombo, "*");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit->Num) + " " + std::to_string(c.attitude));
        c.unit->Attitude = c.attitude;
        Form().Document().UnitsEdited();
        SelectUnit(c.unit);
        EXPECT_EQ(Form().UnitGrid()->Rows(Form().UnitGrid()->Row())->Color, c.color);
    }
}

TEST_F(PanelTest, UnitRowShowsCountsByItemTypeAndObject) {
    Choose(List().RegionCombo, "*");
    SelectUnit(rider);
    const TPowerGridRow& row = *Form().UnitGrid()->Rows(Form().UnitGrid()->Row());
    const std::vector<std::string> expected = {"Iron Wolves", "3", "Riders",    "102", "10",
                                               "0",           "2", "3",         "0",   "0",
                                               "20",          "0", "Wolf Wave", "331", "Longship"};
    EXPECT_EQ(row.Texts, expected);
}

// What the list shows as pictures only is read out in words: the captain owns the ship,
// the rider rides in it; the warning marks orders with problems.
TEST_F(PanelTest, UnitPicturesReadAsWords) {
    Form().Document().SetOrderProblems({{rider->Num, {"Unknown skill."}}});
    Choose(List().RegionCombo, "*");
    TPowerGrid& g = *Form().UnitGrid();
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&g)->tableInterface();
    auto read = [&](const TUnit* unit, int col) {
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r)
            if (g.Rows(r)->Data == unit)
                return table->cellAt(r - g.FixedRows(), g.AllCols(col)->Position())
                    ->text(QAccessible::Name)
                    .toStdString();
        return std::string("<not listed>");
    };
    EXPECT_EQ(read(captain, Col(TUnitColumn::Object)), "Wolf Wave, owner");
    EXPECT_EQ(read(rider, Col(TUnitColumn::Object)), "Wolf Wave");
    EXPECT_EQ(read(rider, Col(TUnitColumn::UnitNr)), "102, orders have problems");
    EXPECT_EQ(read(captain, Col(TUnitColumn::UnitNr)), "101");
}

// A region entry lists that region only; "<selected region>" follows the map.
TEST_F(PanelTest, RegionChoiceNarrowsTheList) {
    Choose(List().RegionCombo, "Skottskog (14,12)");
    EXPECT_EQ(Listed(), (std::vector<int>{202}));
    EXPECT_EQ(Form().HexMap()->Selected().X, Form().Document().GameToHex(14, 12).x())
        << "the map follows";
    Choose(List().RegionCombo, "<selected region>");
    EXPECT_EQ(Listed(), (std::vector<int>{202}));
    SelectHex(10, 12);
    EXPECT_EQ(Sorted(Listed()), (std::vector<int>{101, 102, 103, 201, 999}));
    SelectHex(12, 10); // an older record lists nothing
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Form().UnitGrid()->DisplayRowCount(), 2) << "one blank row";
}

// In the list of every region, choosing a unit takes the map to it; the choice of "*" stays
// when the options are looked at and closed, and when the turn changes.
TEST_F(PanelTest, TheListOfEveryRegionKeepsItsChoiceAndTakesTheMapToTheUnit) {
    Choose(List().RegionCombo, "*");
    SelectUnit(scouts);
    EXPECT_EQ(Form().Document().Selected(), QPoint(14, 12));
    EXPECT_EQ(Form().HexMap()->Selected().X, Form().Document().GameToHex(14, 12).x());
    EXPECT_EQ(Form().RegionPanel()->LandLabel->text(), "Skottskog");
    QueueDialogDriver([](QDialog& d) { d.reject(); });
    Form().OptionsAction()->trigger();
    EXPECT_EQ(List().RegionCombo->currentText(), "*");
    Form().Document().SetTurn(1);
    EXPECT_EQ(List().RegionCombo->currentText(), "*");
}

// A faction with no units in the chosen region stays chosen and lists nothing.
TEST_F(PanelTest, FactionChoiceSurvivesARegionWithoutIt) {
    Choose(List().RegionCombo, "*");
    Choose(List().FactionCombo, "Iron Wolves (3)");
    EXPECT_EQ(Sorted(Listed()), (std::vector<int>{101, 102, 103}));
    Choose(List().RegionCombo, "Skottskog (14,12)");
    EXPECT_EQ(List().FactionCombo->currentText(), "Iron Wolves (3)");
    EXPECT_EQ(Entries(List().FactionCombo),
              (QStringList{"*", "Iron Wolves (3)", "Sea Traders (4)"}));
    EXPECT_TRUE(Listed().empty());
    List().AllFactionsBtn->click();
    EXPECT_EQ(Listed(), (std::vector<int>{202}));
    Choose(List().RegionCombo, "*");
    List().MyFactionBtn->click();
    EXPECT_EQ(List().FactionCombo->currentText(), "Iron Wolves (3)");
    EXPECT_EQ(Listed().size(), 3u);
}

// Selecting a row shows its unit; a refresh keeps the unit the player was looking at.
TEST_F(PanelTest, SelectedUnitIsShownAndKeptThroughARefresh) {
    Choose(List().RegionCombo, "*");
    SelectUnit(stranger);
    EXPECT_EQ(UnitPage().Unit(), stranger);
    EXPECT_EQ(UnitPage().UnitNameEdit->text(), "Merchant");
    Form().Document().UnitsEdited();
    EXPECT_EQ(UnitPage().Unit(), stranger);
    EXPECT_EQ(Form().UnitGrid()->CurrentData(), stranger);
}

// Long item types: a count with the name of its first kind, "..." when there are more
// kinds; a zero count stays a plain "0" for the grid to write.
TEST_F(PanelTest, LongItemTypesNameTheItems) {
    Choose(List().RegionCombo, "*");
    List().LongITBtn->click();
    EXPECT_TRUE(settings.UnitGrid.LongITs);
    TPowerGrid& g = *Form().UnitGrid();
    QImage image(200, 20, QImage::Format_ARGB32);
    QPainter p(&image);
    auto textRect = [&](const TUnit* u, int dataCol) {
        for (int r = 1; r < g.ViewRowCount(); ++r)
            if (g.Rows(r)->Data == u) {
                QRect txt(0, 0, 100, 16);
                g.OnDrawCell(p, g.AllCols(dataCol)->Position(), r, txt, TGridDrawState());
                return txt;
            }
        return QRect();
    };
    EXPECT_TRUE(textRect(rider, Col(TUnitColumn::Horses)).isEmpty()) << "written by the list";
    EXPECT_EQ(textRect(rider, Col(TUnitColumn::Weaponry)), QRect(0, 0, 100, 16))
        << "left to the grid";
}

// The item-type columns are headed by pictures, not captions.
TEST_F(PanelTest, ItemTypeHeadersArePictures) {
    TPowerGrid& g = *Form().UnitGrid();
    QImage image(200, 20, QImage::Format_ARGB32);
    QPainter p(&image);
    for (int col = 0; col < Col(TUnitColumn::Count); ++col) {
        QRect txt(0, 0, 60, 16);
        g.OnDrawCell(p, g.AllCols(col)->Position(), 0, txt, TGridDrawState());
        const bool picture = col >= Col(TUnitColumn::Men) && col <= Col(TUnitColumn::Goods);
        EXPECT_EQ(txt.isEmpty(), picture) << col;
    }
}

// The order menu opens on a unit's row only; the header has none.
TEST_F(PanelTest, RightClickOnAUnitOpensItsMenuOnly) {
    Choose(List().RegionCombo, "*");
    QMenu* menu = Form().UnitMenus()->Menu();
    TPowerGrid& g = *Form().UnitGrid();
    Form().show();
    QApplication::processEvents();
    auto press = [&](QPoint at) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(g.viewport()->mapToGlobal(at)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &e);
    };
    press(g.CellRect(0, 3).center());
    EXPECT_EQ(g.PopupMenu(), menu);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(Form().Document().CurrentUnit(), g.Rows(3)->Data) << "the menu's unit";
    EXPECT_EQ(UnitPage().Unit(), g.Rows(3)->Data) << "the clicked row is current and shown";
    press(g.CellRect(0, 0).center());
    EXPECT_EQ(g.PopupMenu(), nullptr);
}

// The Menu key and Shift+F10 open the order menu of the current row, its first item
// active so that a reader follows it in, reading as a menu and its check marks as checked
// or not.
TEST_F(PanelTest, TheMenuKeysOpenTheOrderMenuOfTheCurrentRow) {
    Choose(List().RegionCombo, "*");
    TPowerGrid& g = *Form().UnitGrid();
    Form().show();
    QApplication::processEvents();
    Form().Document().SetRepeatingOrders(true);
    TUnitMenu& menus = *Form().UnitMenus();
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                          {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(key);
        SelectUnit(captain);
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&g, &press);
        QMenu* menu = menus.Menu();
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->activeAction(), menus.RepeatingItm);
        EXPECT_TRUE(menus.StudyItm->menuAction()->isEnabled()) << "built for the captain";
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(menu);
        EXPECT_EQ(a->role(), QAccessible::PopupMenu);
        EXPECT_EQ(a->text(QAccessible::Name), "Orders of the unit");
        QAccessibleInterface* repeating = a->child(0);
        EXPECT_EQ(repeating->text(QAccessible::Name), "Repeating Orders");
        EXPECT_TRUE(repeating->state().checkable);
        EXPECT_TRUE(repeating->state().checked);
        menu->hide();
    }
    Form().Document().SetRepeatingOrders(false);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(menus.RepeatingItm)->text(QAccessible::Name),
              "Repeating Orders, not checked");
    // F10 alone is the menu bar's.
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(&g, &f10);
    EXPECT_FALSE(menus.Menu()->isVisible());
}

// The list's controls say what they are.
TEST_F(PanelTest, UnitToolsHaveNames) {
    // A combo box reads its current entry as its name here; it says what it is in its
    // description.
    for (QComboBox* combo : {List().FactionCombo, List().RegionCombo}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(combo);
        EXPECT_EQ(a->text(QAccessible::Description), combo->accessibleName());
    }
    EXPECT_EQ(List().FactionCombo->accessibleName(), "Faction");
    EXPECT_EQ(List().RegionCombo->accessibleName(), "Region");
    EXPECT_EQ(AccessibleName(List().MyFactionBtn), "My faction");
    EXPECT_EQ(AccessibleName(List().AllFactionsBtn), "All factions");
    EXPECT_EQ(AccessibleName(List().LongITBtn), "Long item types");
    EXPECT_EQ(AccessibleName(Form().UnitGrid()), "Units");
}
