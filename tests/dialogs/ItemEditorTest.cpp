// The item editor, driven as the player works it.
#include "DialogFixture.h"
#include "dialogs/EditorParts.h"
#include "dialogs/ItemEditForm.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QToolButton>

namespace hq::test {

namespace {

// Lists the rows the grid shows at the moment, so items of a hidden type are missing.
std::vector<std::string> ListedCodes(const TItemEditForm& d) {
    return Column(*d.ItemGrid, 1);
}

} // namespace

TEST_F(DialogTest, RetypingAWeightChangesTheUnitsLoadAndLandsInGameDat) {
    SelectHex(10, 12);
    SelectUnit(caravan);
    // Taken before the edit; the sheet is worked out from the item records and will differ once
    // the horse weighs more.
    const TWeightSheet sheetBefore = WeightSheet(*caravan);
    Run<TItemEditForm>(Form().ItemEditAction(), [&](TItemEditForm& d) {
        d.SelectItem(*horse);
        ASSERT_EQ(d.SelectedItem(), horse);
        EXPECT_EQ(d.CodeLabel->text(), "HORS");
        EXPECT_EQ(d.WeightEdit->value(), 50);
        Screenshot(d, "item-editor.png");
        d.WeightEdit->setValue(80);
        d.CanCarryEdit->setValue(90);
        // The index in the list is the move type itself, as the check after the dialog shows.
        d.MoveCombo->setCurrentIndex(3);
        d.ResourceCheck->setChecked(true);
        d.CloseBtn->click();
    });
    EXPECT_EQ(horse->Weight, 80);
    EXPECT_EQ(horse->Capacity, 90);
    EXPECT_EQ(horse->MoveType, 3);
    EXPECT_TRUE(horse->Resource);
    // The unit page was shown again with the new weight.
    EXPECT_NE(WeightSheet(*caravan), sheetBefore);
    EXPECT_EQ(UnitPage().Unit(), caravan);
    // The page must show the new sheet and not only the model hold it, so the grid's second column
    // is compared with a sheet worked out afresh.
    EXPECT_EQ(Column(*UnitPage().WeightGrid, 1), [&] {
        std::vector<std::string> c;
        for (const auto& row : WeightSheet(*caravan))
            c.push_back(row[1]);
        return c;
    }());
    CloseAndSave();
    // After the names come type 3, weight 80, capacity 90 and move type 3, then the empty produce
    // skill, 1 for the resource mark and an empty material.
    EXPECT_TRUE(HasLine(GameFileLines("game.dat"),
                        "HORS, \"horse\", \"horses\", 3, 80, 90, 3, \"\", 1, , 0"));
}

TEST_F(DialogTest, AProduceSkillAndMaterialAreChosenByName) {
    Run<TItemEditForm>(Form().ItemEditAction(), [&](TItemEditForm& d) {
        d.SelectItem(*sword);
        // Unseen items are neither listed nor offered as materials.
        const auto codes = ListedCodes(d);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "MITH"), 0);
        // Qt's findText gives -1 when there is no such entry.
        EXPECT_EQ(d.MaterialCombo->findText("mithril"), -1);
        EXPECT_EQ(d.MaterialCombo->itemText(0), "<none>");
        EXPECT_GE(d.MaterialCombo->findText("grain"), 0);
        d.SkillCombo->setCurrentIndex(d.SkillCombo->findText("combat"));
        // Choosing a level no report showed is allowed and makes a new skill record.
        d.LevelEdit->setValue(4); // no record has level 4 yet
        d.MaterialCombo->setCurrentIndex(d.MaterialCombo->findText("grain"));
    });
    ASSERT_NE(sword->ProduceSkill, nullptr);
    EXPECT_EQ(sword->ProduceSkill->Code, "COMB");
    EXPECT_EQ(sword->ProduceSkill->Level, 4);
    // The new level lies in the history, and the sword points to that same record instead of a
    // copy.
    EXPECT_EQ(Game().HistoryTurn().FindSkill("COMB", 4), sword->ProduceSkill);
    EXPECT_EQ(sword->Material, grain);
    CloseAndSave();
    const auto lines = GameFileLines("game.dat");
    EXPECT_TRUE(HasLine(lines, "SWOR, \"sword\", \"swords\", 5, 1, 0, 0, \"COMB 4\", 0, GRAI, 0"));
    // The level made by the editor is saved as a skill of its own, with the name of the known
    // levels. Without it the "COMB 4" in the sword's line would refer to nothing in the file.
    EXPECT_TRUE(HasLine(lines, "COMB, 4, \"combat\", \"\", 1, 0, 0, , Specs: none."));
}

TEST_F(DialogTest, HiddenTypesStayHiddenAndAnEditedTypeShowsAgain) {
    // A filter of 0 shows the type and 1 hides it, so this starts with everything shown.
    settings.ItemEdit.Filters = {};
    Run<TItemEditForm>(Form().ItemEditAction(), [&](TItemEditForm& d) {
        // The buttons are indexed by item type, as are the filters in the settings.
        d.TypeFilters->Buttons[3]->click(); // hide horses
        const auto codes = ListedCodes(d);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "HORS"), 0);
        d.TypeFilters->Buttons[5]->click(); // hide weaponry
    });
    EXPECT_EQ(settings.ItemEdit.Filters[3], 1);
    EXPECT_EQ(settings.ItemEdit.Filters[5], 1);
    Run<TItemEditForm>(Form().ItemEditAction(), [&](TItemEditForm& d) {
        // The second dialog is a new one, so its buttons can know the hidden types only from the
        // settings.
        EXPECT_FALSE(d.TypeFilters->Buttons[3]->isChecked());
        const auto codes = ListedCodes(d);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "HORS"), 0);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "SWOR"), 0);
        // Giving wagons the hidden type of horses shows horses again, with the wagon.
        d.SelectItem(*wagon);
        // Without showing the type again, the item being edited would drop out of the list under
        // the player's hands. The selection has to stay on the wagon through the refilling of the
        // grid.
        d.TypeCombo->setCurrentIndex(3);
        EXPECT_TRUE(d.TypeFilters->Buttons[3]->isChecked());
        EXPECT_EQ(d.SelectedItem(), wagon);
        const auto shown = ListedCodes(d);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "HORS"), 1);
    });
    EXPECT_EQ(settings.ItemEdit.Filters[3], 0);
    EXPECT_EQ(wagon->Type, ItemType::Horses);
    CloseAndSave();
    const auto ini = LoadLines(settings.Home + "hexquire.ini").value_or(TStringList{});
    // Showing horses again cleared entry 3 only; weaponry, entry 5, is still hidden and is saved
    // so.
    EXPECT_TRUE(HasLine(ini, "Filters=0,0,0,0,0,1,0,0,0"));
}

TEST_F(DialogTest, ADoubleClickedItemOpensTheEditorOnIt) {
    SelectHex(10, 12);
    // The expectation in the driver would pass unnoticed if the dialog never opened, so the test
    // also records that it ran.
    bool ran = false;
    // Queued before the signal is sent, because the dialog opens and is worked while the signal is
    // being handled; the check right after it relies on that.
    QueueDriver<TItemEditForm>([&](TItemEditForm& d) {
        ran = true;
        EXPECT_EQ(d.SelectedItem(), sword);
    });
    emit Region().editItemRequested(sword); // the wanted list's double-click
    EXPECT_TRUE(ran);
}

TEST_F(DialogTest, AMaterialTypeJoinsTheMaterialChoice) {
    Run<TItemEditForm>(Form().ItemEditAction(), [&](TItemEditForm& d) {
        d.SelectItem(*silver);
        EXPECT_EQ(d.MaterialCombo->findText("silver"), -1);
        // Entry 7 is the type for materials. The choice of materials has to follow at once, while
        // the dialog is still open, and silver leaves it again with type 6.
        d.TypeCombo->setCurrentIndex(7);
        EXPECT_GE(d.MaterialCombo->findText("silver"), 0);
        d.TypeCombo->setCurrentIndex(6);
        EXPECT_EQ(d.MaterialCombo->findText("silver"), -1);
        EXPECT_EQ(Unnamed(d), std::vector<std::string>{});
    });
}

} // namespace hq::test
