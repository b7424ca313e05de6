#include "PanelFixture.h"
#include "mainwindow/MessageView.h"
#include "model/UnitLoad.h"
#include "orders/GiveForm.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace hq;
using namespace hq::test;

namespace {

// sendEvent delivers at once and leaves ownership with the caller, so the event may live on the
// stack and its effect can be checked on the next line.
void Press(QWidget* w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class UnitPageTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Choose(List().RegionCombo, "*");
    }
    // The unit's row made current after a refresh, so that the page shows what the test
    // just gave the unit.
    TUnitPanel& Show(TUnit* u) {
        Form().Document().UnitsEdited();
        SelectUnit(u);
        EXPECT_EQ(UnitPage().Unit(), u);
        return UnitPage();
    }
    // The flag box as the player clicks it.
    void Click(int tag) { UnitPage().FlagChecks[tag]->click(); }
};

// Another faction's unit shows its items, weights and (disabled) flags, but no skills,
// messages or orders, and cannot be renamed.
TEST_F(UnitPageTest, OtherFactionsUnitIsShownReadOnly) {
    // The unit is given orders, an error and a skill on purpose: the empty grids and memo below
    // then prove that the page withholds them, not that there was nothing to show.
    stranger->Flags[3] = true;
    stranger->Orders = {"work"};
    stranger->Errors = {"secret"};
    stranger->Skills = {{Form().Game()->CurTurn().FindOrAddSkill("COMB", 1), 30}};
    TUnitPanel& p = Show(stranger);
    EXPECT_EQ(Column(*p.ItemGrid, 1), (std::vector<std::string>{"human", "sword"}));
    // The header and the four rows of the weight sheet.
    EXPECT_EQ(p.WeightGrid->ViewRowCount(), 5);
    EXPECT_TRUE(p.FlagChecks[3]->isChecked());
    // Flags are numbered from 1 to 8; index 0 is not a check box.
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(p.FlagChecks[k]->isEnabled()) << k;
    // The skill and message grids have no header row, so empty means zero rows here.
    EXPECT_EQ(p.SkillGrid->ViewRowCount(), 0);
    EXPECT_EQ(p.MsgGrid->ViewRowCount(), 0);
    EXPECT_TRUE(p.OrderMemo->toPlainText().isEmpty());
    EXPECT_TRUE(p.OrderMemo->isReadOnly());
    EXPECT_TRUE(p.UnitNameEdit->isReadOnly());
    EXPECT_TRUE(p.UnitDescrEdit->isReadOnly());
    EXPECT_TRUE(p.ConsumeLabel->text().isEmpty());
    EXPECT_EQ(p.FactionLabel->text(), "Sea Traders");
}

TEST_F(UnitPageTest, OwnUnitShowsSkillsMessagesAndOrders) {
    TTurn& t = Form().Game()->CurTurn();
    TSkillData* combat = t.FindOrAddSkill("COMB", 2);
    combat->Name = "combat";
    TSkillData* fire = t.FindOrAddSkill("FIRE", 1);
    fire->Name = "fire";
    fire->Magic = true;
    captain->Skills = {{combat, 90}};
    captain->CanStudy = {{fire, 0}};
    captain->Errors = {"MOVE: Unit has insufficient movement points; remaining moves queued."};
    captain->Events = {"Collects $40 in taxes."};
    captain->Orders = {"tax", "@work"};
    captain->Consume = 1;
    // On the narrow page, where messages wrap.
    Form().InfoPControl()->setCurrentIndex(1);
    UnitPage().UnitTabs->setCurrentIndex(TUnitPanel::utMessages);
    Form().show();
    QApplication::processEvents();
    TUnitPanel& p = Show(captain);
    EXPECT_EQ(Column(*p.SkillGrid, 0), (std::vector<std::string>{"combat", "fire"}));
    EXPECT_EQ(Column(*p.SkillGrid, 1), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Column(*p.SkillGrid, 2), (std::vector<std::string>{"90", ""}));
    EXPECT_EQ(p.SkillGrid->Rows(1)->Color, 8421504) << "a skill to study is grey";
    EXPECT_EQ(Column(*p.MsgGrid, 0), (std::vector<std::string>{"1", "0"}));
    // The error wraps over more lines than the event; its row grows with it.
    EXPECT_GT(p.MsgGrid->Rows(0)->Height, p.MsgGrid->Rows(1)->Height);
    EXPECT_EQ(p.OrderMemo->toPlainText(), "tax\n@work");
    EXPECT_FALSE(p.OrderMemo->isReadOnly());
    EXPECT_EQ(p.ConsumeLabel->text(), "Consuming unit's food");
    EXPECT_EQ(p.StructLabel->text(), "Wolf Wave [331] : Longship");
}

// Amounts below 2 show the name alone; from 2 on the amount and the plural.
TEST_F(UnitPageTest, ItemRowsNameTheirItemsByAmount) {
    const struct {
        int amount;
        const char* count;
        const char* name;
    } cases[] = {{1, "", "sword"}, {2, "2", "swords"}, {0, "", "sword"}};
    for (const auto& c : cases) {
        stranger->Items = {{sword, c.amount}};
        Form().Document().UnitsEdited();
        TUnitPanel& p = Show(stranger);
        EXPECT_EQ(Column(*p.ItemGrid, 0), (std::vector<std::string>{c.count})) << c.amount;
        EXPECT_EQ(Column(*p.ItemGrid, 1), (std::vector<std::string>{c.name})) << c.amount;
    }
}

// The ship's first unit shows its picture with the owner's flag, the others without.
TEST_F(UnitPageTest, ShipPictureCarriesTheFlagOnlyForItsOwner) {
    const QImage owner = Show(captain).StructImage->pixmap().toImage();
    const QImage passenger = Show(rider).StructImage->pixmap().toImage();
    EXPECT_NE(owner, passenger);
    QPixmap plain(16, 16);
    plain.fill(UnitPage().palette().color(QPalette::Button));
    {
        QPainter p(&plain);
        Form().Res().BtnImages.Draw(p, 0, 0, ObjectTypePicture(2));
    }
    EXPECT_EQ(passenger, plain.toImage());
    EXPECT_TRUE(Show(caravan).StructLabel->text().isEmpty());
}

// Walking, riding, transport and wagon rows; "transported" inside a ship, where the
// transport row measures the ship's load against its capacity.
TEST_F(UnitPageTest, WeightSheetAndMovement) {
    const struct {
        TUnit* unit;
        const char* move;
        TWeightSheet sheet;
        bool overloadedShip;
    } cases[] = {
        // 10 men, 2 horses, 3 wagons: one wagon loose.
        {caravan,
         "walking",
         {{{"0", "50", "690"}, {"100", "250", "140"}, {"100", "350", ""}, {"50/150", "", ""}}},
         false},
        {rider,
         "transported",
         {{{"100", "150", "690"},
           {"100", "350", "140"},
           {"100", "450/462", "150"},
           {"50/150", "", ""}}},
         true},
        {stranger,
         "walking",
         {{{"1", "1", "5"}, {"10", "11", ""}, {"0", "11", ""}, {"0/0", "", ""}}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit->Name);
        TUnitPanel& p = Show(c.unit);
        EXPECT_EQ(p.MoveTypeLabel->text(), c.move);
        EXPECT_EQ(WeightSheet(*c.unit), c.sheet);
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(p.WeightGrid->AllCells(col, r + 1), c.sheet[r][col]) << r << "," << col;
        EXPECT_EQ(Overloaded(c.sheet[2][1], c.sheet[2][2]), c.overloadedShip);
    }
    // The rows the load overflows, riding and the ship, carry the warning at the right end
    // of "Can Carry".
    TPowerGrid& sheet = *Show(rider).WeightGrid;
    QImage image(80, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int row = 1; row <= 3; ++row) {
        QRect txt(0, 0, 64, 16);
        sheet.OnDrawCell(painter, 2, row, txt, TGridDrawState());
        EXPECT_EQ(txt.width(), row >= 2 ? 64 - 19 : 64) << row;
    }
    EXPECT_FALSE(Overloaded("20", "")) << "an empty capacity warns of nothing";
    EXPECT_TRUE(Overloaded("20", "19"));
}

// Flags: each click adds its order; guarding and avoiding exclude each other without an
// order for the flag cleared; unchecking a reveal repeats what is still revealed.
TEST_F(UnitPageTest, FlagClicksAddTheirOrders) {
    const struct {
        const char* name;
        std::vector<int> before; // flags set before
        std::vector<int> clicks;
        TStringList orders;
        std::vector<int> after; // flags set after
    } cases[] = {
        {"taxing", {}, {1}, {"autotax 1"}, {1}},
        {"guard while avoiding", {2}, {5}, {"guard 1"}, {5}},
        {"avoid while guarding", {5}, {2}, {"avoid 1"}, {2}},
        {"no aid off", {6}, {6}, {"noaid 0"}, {}},
        {"reveal unit", {}, {8}, {"reveal unit"}, {8}},
        {"unreveal unit, faction stays", {7, 8}, {8}, {"reveal", "reveal faction"}, {7}},
        {"unreveal faction, unit stays", {7, 8}, {7}, {"reveal", "reveal unit"}, {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        caravan->Flags = {};
        for (int k : c.before)
            caravan->Flags[k] = true;
        caravan->Orders.clear();
        Form().Document().UnitsEdited();
        TUnitPanel& p = Show(caravan);
        for (int k : c.clicks)
            Click(k);
        EXPECT_EQ(caravan->Orders, c.orders);
        QStringList memo;
        for (const std::string& o : c.orders)
            memo << QString::fromStdString(o);
        EXPECT_EQ(p.OrderMemo->toPlainText(), memo.join('\n'));
        std::array<bool, 9> flags{};
        for (int k : c.after)
            flags[k] = true;
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(caravan->Flags[k], flags[k]) << k;
            EXPECT_EQ(p.FlagChecks[k]->isChecked(), flags[k]) << k;
        }
    }
}

// Orders typed into the memo are the unit's orders at once; Clear empties both.
TEST_F(UnitPageTest, TypedOrdersAreStoredAtOnce) {
    TUnitPanel& p = Show(caravan);
    p.OrderMemo->setFocus();
    // The line break in the text separates two orders, and no key or loss of focus is needed to
    // store them.
    p.OrderMemo->insertPlainText("move N\nstudy ride");
    EXPECT_EQ(caravan->Orders, (TStringList{"move N", "study ride"}));
    p.ClearOrderBtn->click();
    EXPECT_TRUE(caravan->Orders.empty());
    EXPECT_TRUE(p.OrderMemo->toPlainText().isEmpty());
}

TEST_F(UnitPageTest, RenamingAddsTheOrderAndRefreshesTheList) {
    TUnitPanel& p = Show(caravan);
    p.UnitNameEdit->setFocus();
    p.UnitNameEdit->selectAll();
    p.UnitNameEdit->insert("Wagoners");
    Press(p.UnitNameEdit, Qt::Key_Return);
    EXPECT_EQ(caravan->Name, "Wagoners");
    EXPECT_EQ(caravan->Orders, (TStringList{"name unit \"Wagoners\""}));
    EXPECT_EQ(UnitPage().Unit(), caravan);
    TPowerGrid& g = *Form().UnitGrid();
    EXPECT_EQ(g.Rows(g.Row())->Text(Col(TUnitColumn::Unit)), "Wagoners");
}

// An edited description keeps the avatar tag, which the edit never showed.
TEST_F(UnitPageTest, DescriptionEditKeepsTheAvatarTag) {
    caravan->Description = "Slow folk [#a bin/builtin3]";
    TUnitPanel& p = Show(caravan);
    // The edit stops right before the tag, so the blank between them remains visible at the end of
    // the text.
    EXPECT_EQ(p.UnitDescrEdit->text(), "Slow folk ");
    p.UnitDescrEdit->setText("Quick folk");
    // setText clears the modified mark, so it is set by hand to make the text count as the
    // player's edit.
    p.UnitDescrEdit->setModified(true);
    Press(p.UnitDescrEdit, Qt::Key_Enter);
    // The new text has no trailing blank, yet one stands before the tag again. The order repeats
    // the full description, tag included.
    EXPECT_EQ(caravan->Description, "Quick folk [#a bin/builtin3]");
    EXPECT_EQ(caravan->Orders, (TStringList{"describe unit \"Quick folk [#a bin/builtin3]\""}));
}

TEST_F(UnitPageTest, ClearingKeepsTheNumberAndDisablesEverything) {
    TUnitPanel& p = Show(captain);
    // Called directly while the captain is shown: the number stays readable although Unit() is
    // already null.
    p.ClearUnit();
    EXPECT_EQ(p.NumLabel->text(), "101");
    EXPECT_EQ(p.Unit(), nullptr);
    EXPECT_TRUE(p.UnitNameEdit->text().isEmpty());
    EXPECT_TRUE(p.UnitNameEdit->isReadOnly());
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(p.FlagChecks[k]->isEnabled());
    EXPECT_EQ(p.WeightGrid->ViewRowCount(), 1) << "the header only";
    EXPECT_TRUE(p.UnitImagePanel->isHidden());
}

// Every edit, tab, check box and value label says what it is.
TEST_F(UnitPageTest, ControlsHaveNames) {
    TUnitPanel& p = Show(captain);
    EXPECT_EQ(AccessibleName(p.UnitNameEdit), "Unit name");
    EXPECT_EQ(AccessibleName(p.UnitDescrEdit), "Unit description");
    EXPECT_EQ(AccessibleName(p.OrderMemo), "Orders");
    EXPECT_EQ(Heard(p.NumLabel), "Unit number: 101");
    EXPECT_EQ(Heard(p.FactionLabel), "Faction: Iron Wolves");
    EXPECT_EQ(Heard(p.StructLabel), "Object: Wolf Wave [331] : Longship");
    EXPECT_EQ(Heard(p.MoveTypeLabel), "Movement Type: transported");
    EXPECT_EQ(AccessibleName(p.RepeatingCheck), "Repeating orders");
    const char* flags[] = {"",         "Taxing",         "Avoiding",       "Behind",     "Holding",
                           "On Guard", "Receive No Aid", "Reveal Faction", "Reveal Unit"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(AccessibleName(p.FlagChecks[k]), flags[k]);
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(p.UnitTabs);
    ASSERT_NE(tabs, nullptr);
    QStringList names;
    for (int i = 0; i < p.UnitTabs->count(); ++i)
        names << p.UnitTabs->tabText(i);
    EXPECT_EQ(names, (QStringList{"Skills", "Messages", "Orders", "Weight", "Flags"}));
    p.UnitTabs->setCurrentIndex(TUnitPanel::utWeight);
    EXPECT_EQ(settings.MainWin.UnitTab, TUnitPanel::utWeight);
}

// The categories of the turn's events filter the messages; the choice stays while the
// player moves between units and turns, and a turn without categories (a text report's)
// hides it and shows every message.
TEST_F(UnitPageTest, MessagesFilterByTheirEventsCategory) {
    captain->Errors = {"GIVE: Nonexistant target (99)."};
    GiveEvents(captain, {{"Walks from plain (10,12) to forest (14,12).", "movement", -1, -1},
                         {"Collects $40 in taxes.", "tax", 10, 12}});
    GiveEvents(rider, {{"Walks along.", "movement", -1, -1},
                       {"Studies riding.", "study", -1, -1},
                       {"Prepares to fight.", "combat_preparation", -1, -1}});
    Form().resize(1000, 700);
    Form().show();
    Form().InfoPControl()->setCurrentIndex(1);
    TUnitPanel& p = Show(captain);
    p.UnitTabs->setCurrentIndex(TUnitPanel::utMessages);
    TMessageView& m = *p.Messages;
    QStringList offered;
    for (int i = 0; i < m.CategoryCombo->count(); ++i)
        offered << m.CategoryCombo->itemText(i);
    EXPECT_EQ(offered, (QStringList{"All", "combat preparation", "movement", "study", "tax"}));
    EXPECT_FALSE(m.CategoryCombo->isHidden());
    EXPECT_EQ(Shown(m), (std::vector<std::string>{"GIVE: Nonexistant target (99).",
                                                  "Walks from plain (10,12) to forest (14,12).",
                                                  "Collects $40 in taxes."}));
    Choose(m.CategoryCombo, "movement");
    EXPECT_EQ(Shown(m), (std::vector<std::string>{"Walks from plain (10,12) to forest (14,12)."}));
    QApplication::processEvents();
    EXPECT_TRUE(p.grab().save(ScreenshotPath("unit-message-filter.png")));

    Show(rider);
    EXPECT_EQ(m.Category(), "movement");
    EXPECT_EQ(Shown(m), (std::vector<std::string>{"Walks along."}));
    // January knows no categories: all of its messages show; back in February the choice
    // holds again.
    Form().Document().SetTurn(1);
    EXPECT_TRUE(m.CategoryCombo->isHidden());
    EXPECT_EQ(m.Category(), "");
    Form().Document().SetTurn(2);
    Choose(List().RegionCombo, "*");
    Show(rider);
    EXPECT_EQ(m.Category(), "movement");
    Choose(m.CategoryCombo, "All");
    EXPECT_EQ(Shown(m).size(), 3u);

    // Read as what it is, beside its caption, and reached by Tab.
    EXPECT_EQ(AccessibleName(m.CategoryCombo), "Message category: All");
    EXPECT_EQ(m.CategoryLabel->buddy(), m.CategoryCombo);
    EXPECT_TRUE(m.CategoryCombo->focusPolicy() & Qt::TabFocus);
}

// Enter on an event that names another region than the unit's selects that region.
TEST_F(UnitPageTest, AnEventNamingARegionLeadsThere) {
    GiveEvents(captain,
               {{"Collects $40 in taxes.", "tax", 10, 12}, {"Sees the forest.", "spell", 14, 12}});
    TUnitPanel& p = Show(captain);
    TPowerGrid& g = *p.MsgGrid;
    for (const auto& [row, selected] : {std::pair{0, QPoint(10, 12)}, {1, QPoint(14, 12)}}) {
        g.SelectCell(1, row);
        Press(&g, Qt::Key_Return);
        EXPECT_EQ(Form().Document().Selected(), selected) << row;
    }
}

// Messages wrap at the narrow page's width, whole, and again when the page widens.
TEST_F(UnitPageTest, MessagesWrapAtThePagesWidth) {
    captain->Errors = {"MOVE: Unit has insufficient movement points; remaining moves queued."};
    captain->Events = {"Borrows 20 silver [SILV] from Kell Warband 131 (218) for maintenance."};
    Form().show();
    Form().InfoPControl()->setCurrentIndex(1);
    TUnitPanel& p = Show(captain);
    p.UnitTabs->setCurrentIndex(TUnitPanel::utMessages);
    QApplication::processEvents();
    TPowerGrid& g = *p.MsgGrid;
    for (const int width : {g.width(), 2 * g.width()}) {
        SCOPED_TRACE(width);
        g.resize(width, g.height());
        QApplication::processEvents();
        EXPECT_LE(g.AllCols(0)->Width() + g.AllCols(1)->Width(), g.viewport()->width());
        for (int r = g.FixedRows(); r < g.ViewRowCount(); ++r) {
            const QRect needed = g.fontMetrics().boundingRect(
                QRect(0, 0, g.AllCols(1)->Width() - 4, 1000), Qt::TextWordWrap,
                QString::fromStdString(g.Rows(r)->Text(1)));
            EXPECT_GE(g.Rows(r)->Height, needed.height() + 2) << r;
            EXPECT_LT(g.Rows(r)->Height, needed.height() + g.fontMetrics().height()) << r;
        }
    }
}

// A long name, description or receiver shows its beginning, not its end.
TEST_F(UnitPageTest, LongTextsShowTheirBeginning) {
    captain->Name = "Captain of the Wolf Wave and of every ship of the northern fleet";
    captain->Description = "Tall, grim and far too fond of long descriptions of herself";
    TUnitPanel& p = Show(captain);
    TGiveForm give(&Form());
    give.Setup(*captain, *captain);
    for (QLineEdit* e : {p.UnitNameEdit, p.UnitDescrEdit, give.TargetEdit}) {
        SCOPED_TRACE(e->accessibleName().toStdString());
        EXPECT_GT(e->text().size(), 40);
        EXPECT_EQ(e->cursorPosition(), 0);
    }
}

// Leaving a changed edit for another control takes the change; leaving the window does not.
TEST_F(UnitPageTest, LeavingAChangedEditTakesItWithinTheWindowOnly) {
    const struct {
        Qt::FocusReason reason;
        bool taken;
    } cases[] = {{Qt::TabFocusReason, true},
                 {Qt::MouseFocusReason, true},
                 {Qt::ActiveWindowFocusReason, false},
                 {Qt::PopupFocusReason, false}};
    for (const auto& c : cases) {
        // The cases that take the change rename the unit and add an order, so both are put back
        // before each round.
        caravan->Name = "Caravan";
        caravan->Orders.clear();
        TUnitPanel& p = Show(caravan);
        p.UnitNameEdit->setText("Drovers");
        p.UnitNameEdit->setModified(true);
        // The event is sent straight to the edit with the reason under test, so the real focus
        // need not move. Tab and mouse take the change; switching windows or opening a popup
        // leaves name and orders alone.
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(p.UnitNameEdit, &out);
        EXPECT_EQ(caravan->Name, c.taken ? "Drovers" : "Caravan") << c.reason;
        EXPECT_EQ(caravan->Orders.size(), c.taken ? 1u : 0u) << c.reason;
    }
}
