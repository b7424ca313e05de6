// The options dialog, driven as the player works it.
#include "dialogs/OptionForm.h"

#include "DialogFixture.h"
#include "dialogs/EditorParts.h"
#include "orders/OrderText.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

namespace hq::test {

namespace {

// Types a text key by key, as the keyboard would.
void KeyClicks(QWidget* w, const char* text) {
    for (const char* c = text; *c; ++c) {
        // The event carries no key code, only the character as its text. The widget therefore
        // treats it as typed input and may refuse it, whereas setText would go past a line edit's
        // validator.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(*c)));
        QApplication::sendEvent(w, &press);
    }
}

} // namespace

// Starts each test from a known game: a fixed world whose stored width is even-numbered at its
// last column, a server, a password and a captain without orders. The tests compare against
// exactly these values, so a change here moves their expected numbers too.
class OptionDialogTest : public DialogTest {
protected:
    void SetUp() override {
        // The base set-up goes first, because the lines below already work on the open game, its
        // turns and the captain.
        DialogTest::SetUp();
        TCurrentGameConfig& g = settings.CurrentGame;
        g.FixedMap = true;
        g.MaxX = 30; // even, as an older settings file may say
        g.MaxY = 31;
        g.Server = "atlantis@example.org";
        Game().Password = "old";
        captain->Orders.clear();
        // Terrains with pictures 3, 1 and 3 again.
        TTurn& feb = *Game().Turns.back();
        // Mountain and hill share picture 3 on purpose. The colour list has one row for each
        // picture, so hill gets no row of its own in the colour test.
        feb.FindOrAddTerrain("mountain")->ImageIndex = 3;
        Game().HistoryTurn().FindOrAddTerrain("plain")->ImageIndex = 1;
        feb.FindOrAddTerrain("hill")->ImageIndex = 3;
    }
    std::vector<std::string> Orders() const {
        std::vector<std::string> lines;
        for (const auto& o : captain->Orders)
            lines.emplace_back(o.view());
        return lines;
    }
};

// The settings store the highest coordinate while the dialog shows a size, so MaxX 30 appears as
// 31. On OK the odd width 31 is rounded up to 32, which is stored as MaxX 31.
TEST_F(OptionDialogTest, OkWithoutChangesOnlyMakesTheWorldWidthEven) {
    // A full copy, taken before the dialog runs, so that each group of settings can be compared
    // afterwards.
    const TConfig before = settings;
    Run<TOptionForm>(Form().OptionsAction(), [&](TOptionForm& d) {
        EXPECT_EQ(d.XMapEdit->text(), "31");
        EXPECT_TRUE(d.XMapEdit->isEnabled()); // not autodetected
        EXPECT_TRUE(d.GameNameEdit->isReadOnly());
        Screenshot(d, "options.png");
        d.OkBtn->click();
    });
    TConfig expected = before;
    expected.CurrentGame.MaxX = 31;
    EXPECT_TRUE(settings.CurrentGame == expected.CurrentGame);
    EXPECT_TRUE(settings.Attitudes == before.Attitudes);
    EXPECT_TRUE(settings.MiniMap == before.MiniMap);
    EXPECT_TRUE(settings.Manager == before.Manager);
    EXPECT_TRUE(settings.MainWin == before.MainWin);
    EXPECT_TRUE(Orders().empty());
}

TEST_F(OptionDialogTest, TheWorldSizeTakesDigitsOnlyAndAnEvenWidth) {
    // Each pair is the typed width and the MaxX it leaves. 48 is even and gives 47; 47 is rounded
    // up to 48 and gives 47 as well; "4x8" loses its x and counts as 48.
    const std::pair<const char*, int> cases[] = {{"48", 47}, {"47", 47}, {"4x8", 47}};
    for (const auto& [typed, maxX] : cases) {
        Run<TOptionForm>(Form().OptionsAction(), [&](TOptionForm& d) {
            d.XMapEdit->clear();
            KeyClicks(d.XMapEdit, typed); // letters are swallowed
            d.YMapEdit->setText("20");
            d.OkBtn->click();
        });
        EXPECT_EQ(settings.CurrentGame.MaxX, maxX) << typed;
        // The height is only turned into a highest coordinate, 20 into 19; it needs no even
        // number.
        EXPECT_EQ(settings.CurrentGame.MaxY, 19);
        EXPECT_TRUE(settings.CurrentGame.FixedMap);
    }
    // An empty size is refused: what came before it is stored, the size is not.
    Run<TOptionForm>(Form().OptionsAction(), [&](TOptionForm& d) {
        d.XMapEdit->clear();
        d.KeepEdit->setValue(7);
        d.OkBtn->click();
    });
    EXPECT_EQ(settings.CurrentGame.MaxX, 47);
    // The kept reports were changed in the same dialog as the refused size, so this shows that the
    // refusal does not undo the other settings.
    EXPECT_EQ(settings.Manager.KeepReps, 7);
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::Error).size(), 1);
    // Autodetect: the edits rest, and the main window measures the world again.
    Run<TOptionForm>(Form().OptionsAction(), [&](TOptionForm& d) {
        d.AutodetectCheck->click();
        EXPECT_FALSE(d.XMapEdit->isEnabled());
        EXPECT_FALSE(d.YMapEdit->isEnabled());
        d.OkBtn->click();
    });
    EXPECT_FALSE(settings.CurrentGame.FixedMap);
    // The expected number is taken from the document's own surface world, so the test does not
    // depend on how large the fixture's map is.
    EXPECT_EQ(settings.CurrentGame.MaxX, Form().Document().WorldOf(TLevel::Surface).MaxX);
}

TEST_F(OptionDialogTest, ThePasswordIsDottedUntilAskedFor) {
    Run<TOptionForm>(Form().OptionsAction(), [&](TOptionForm& d) {
        EXPECT_EQ(d.GamePasswordEdit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.GamePasswordEdit->accessibleName(), "Password");
        const auto labels = d.findChildren<QLabel*>();
        const auto caption = std::find_if(labels.begin(), labels.end(),
                                          [](QLabel* l) { return l->text() == "Password:"; });
        // A failed ASSERT returns from this lambda alone. It is needed here because the next line
        // dereferences the iterator, which must not be the end.
        ASSERT_NE(caption, labels.end());
        EXPECT_EQ((*caption)->buddy(), d.GamePasswordEdit);
        d.ShowPasswordCheck->click();
        EXPECT_EQ(d.GamePasswordEdit->echoMode(), QLineEdit::Normal);
        d.ShowPasswordCheck->click();
        EXPECT_EQ(d.GamePasswordEdit->echoMode(), QLineEdit::Password);
        d.CancelBtn->click();
    });
}

TEST_F(OptionDialogTest, EachNewPasswordSendsItsOrder) {
    // Both passwords differ from the one the game has at that moment: "old" becomes "new secret",
    // then "new secret" becomes "old" again. So both runs must give an order, and the second is
    // added behind the first instead of replacing it.
    for (const char* password : {"new secret", "old"})
        Run<TOptionForm>(Form().OptionsAction(), [&](TOptionForm& d) {
            d.GamePasswordEdit->setText(password);
            d.OkBtn->click();
        });
    EXPECT_EQ(Orders(), (std::vector<std::string>{"password \"new secret\"", "password \"old\""}));
    EXPECT_EQ(Game().Password, "old");
    // Without a unit to carry it the password stays, and the player is told.
    auto kept = std::move(player->Units); // the regions still list them
    // The units stay alive in kept, since the regions still refer to them. The clear makes the
    // moved-from list certain to be empty.
    player->Units.clear();
    Run<TOptionForm>(Form().OptionsAction(), [&](TOptionForm& d) {
        d.GamePasswordEdit->setText("lost");
        d.OkBtn->click();
    });
    // The units go back before the checks, so the game is whole again whatever those find.
    player->Units = std::move(kept);
    EXPECT_EQ(Game().Password, "old");
    EXPECT_EQ(TMessageBox::ShownTexts(TMessageKind::Warning),
              QStringList{QString::fromStdString(std::string(NoFactionUnitMessage))});
}

TEST_F(OptionDialogTest, ColoursChangeOnlyOnOkAndOnlyTheirOwnSlot) {
    const TConfig before = settings;
    // Both runs make the same edits through this lambda, so the only difference between them is
    // whether Cancel or OK ends the dialog.
    auto recolour = [&](TOptionForm& d) {
        ASSERT_EQ(d.TerrainBox->count(), 3);
        EXPECT_EQ(d.TerrainBox->item(0)->text(), "unknown");
        EXPECT_EQ(d.TerrainBox->item(1)->text(), "plain"); // the history's terrains come first
        EXPECT_EQ(d.TerrainBox->item(2)->text(), "mountain");
        SetNextColor(QColor(1, 2, 3));
        // The argument is a row of the list, not a picture number. Row 2 is mountain, whose
        // picture is 3, so the colour has to land in TerrainColors[3].
        d.ChooseTerrainColor(2);
        SetNextColor(QColor(4, 5, 6));
        d.AttSwatches[2]->click();
        d.OverChecks[2]->setChecked(true);
    };
    Run<TOptionForm>(Form().OptionsAction(), [&](TOptionForm& d) {
        recolour(d);
        d.CancelBtn->click();
    });
    EXPECT_TRUE(settings.MiniMap == before.MiniMap);
    EXPECT_TRUE(settings.Attitudes == before.Attitudes);
    Run<TOptionForm>(Form().OptionsAction(), [&](TOptionForm& d) {
        recolour(d);
        d.ConfirmSaveCheck->setChecked(false);
        d.MarkAvatarsCheck->setChecked(true);
        // The opposite of the present value, so the line found in the saved file cannot come from
        // the unchanged setting.
        d.MoveRepsCheck->setChecked(!before.Manager.MoveReps);
        EXPECT_EQ(Unnamed(d), std::vector<std::string>{});
        d.OkBtn->click();
    });
    // Colours are stored with red in the lowest byte: QColor(1, 2, 3) becomes 0x030201. The loop
    // also shows that the other slots kept their values.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(settings.MiniMap.TerrainColors[i],
                  i == 3 ? 0x030201 : before.MiniMap.TerrainColors[i])
            << i;
    EXPECT_EQ(settings.Attitudes.Colors[2], 0x060504);
    EXPECT_TRUE(settings.Attitudes.OverDefault[2]);
    // The open game paints with the new colours at once.
    EXPECT_EQ(Game().Colors.Colors[2], 0x060504);
    EXPECT_TRUE(settings.MainWin.MarkAvUnits);
    CloseAndSave();
    // A missing file turns into an empty list, so the line checks below fail instead of reading a
    // value that is not there.
    const auto ini = LoadLines(settings.Home + "hexquire.ini").value_or(TStringList{});
    EXPECT_TRUE(HasLine(ini, "MarkAvUnits=1"));
    EXPECT_TRUE(HasLine(ini, "MoveReps=" + std::to_string(!before.Manager.MoveReps)));
    const auto gameIni = GameFileLines("game.ini");
    // No size was typed in this test; 31 comes from OK rounding the fixture's width, as in the
    // first test.
    EXPECT_TRUE(HasLine(gameIni, "MaxX=31"));
    EXPECT_TRUE(HasLine(gameIni, "FixedMap=1"));
    EXPECT_TRUE(HasLine(gameIni, "Server=\"atlantis@example.org\""));
}

} // namespace hq::test
