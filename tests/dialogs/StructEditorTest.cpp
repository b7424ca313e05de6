// The object editor, driven as the player works it.
#include "DialogFixture.h"
#include "dialogs/EditorParts.h"
#include "dialogs/StructEditForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>

namespace hq::test {

TEST_F(DialogTest, ClearingTransportDisablesItsValuesButKeepsThem) {
    TStructData* longship = ship->Data;
    Run<TStructEditForm>(Form().StructEditAction(), [&](TStructEditForm& d) {
        d.SelectStruct(*longship);
        ASSERT_EQ(d.SelectedStruct(), longship);
        EXPECT_TRUE(d.CapacityEdit->isEnabled());
        EXPECT_EQ(d.CapacityEdit->value(), 150);
        Screenshot(d, "object-editor.png");
        // Set while the box is still enabled; clearing the transport mark afterwards must keep
        // this 4 just as it keeps the capacity of 150.
        d.SailorEdit->setValue(4);
        d.TransportCheck->setChecked(false);
        EXPECT_FALSE(d.CapacityEdit->isEnabled());
        EXPECT_FALSE(d.SailorEdit->isEnabled());
        d.SizeEdit->setValue(12);
        EXPECT_EQ(Unnamed(d), std::vector<std::string>{});
    });
    EXPECT_FALSE(longship->Transport);
    EXPECT_EQ(longship->Capacity, 150);
    EXPECT_EQ(longship->Sailors, 4);
    EXPECT_EQ(longship->Size, 12);
    // The longship type was first met in the history: it stays the history's.
    CloseAndSave();
    // The record still carries 150, 4 and 12 for capacity, sailors and size, so the disabled
    // values survive in the file too.
    EXPECT_TRUE(HasLine(GameFileLines("game.dat"), "\"Longship\", 2, 1, 0, 150, 4, 12, 0, , , , "));
}

TEST_F(DialogTest, HiddenObjectTypesStayHiddenUntilAnEditShowsThem) {
    // Starts with no type hidden. A filter of 1 means hidden, which is the reverse of its button:
    // the button is checked while the type is shown.
    settings.StructEdit.Filters = {};
    TStructData* towerType = tower->Data;
    Run<TStructEditForm>(Form().StructEditAction(), [&](TStructEditForm& d) {
        d.TypeFilters->Buttons[1]->click(); // hide forts
    });
    EXPECT_EQ(settings.StructEdit.Filters[1], 1);
    // A second dialog, so the filter has to come from the settings and not from the state of the
    // first one.
    Run<TStructEditForm>(Form().StructEditAction(), [&](TStructEditForm& d) {
        EXPECT_FALSE(d.TypeFilters->Buttons[1]->isChecked());
        d.SelectStruct(*towerType);
        // Without showing forts again, the edited object would vanish from the list under the
        // user's hands; the checks below also want it to stay selected.
        d.TypeCombo->setCurrentIndex(1); // the tower becomes a fort: forts show again
        EXPECT_TRUE(d.TypeFilters->Buttons[1]->isChecked());
        EXPECT_EQ(d.SelectedStruct(), towerType);
    });
    EXPECT_EQ(settings.StructEdit.Filters[1], 0);
    EXPECT_EQ(towerType->Type, 1);
}

} // namespace hq::test
