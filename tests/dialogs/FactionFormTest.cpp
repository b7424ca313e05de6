// The factions dialog, driven as the player works it.
#include "dialogs/FactionForm.h"

#include "DialogFixture.h"
#include "dialogs/EditorParts.h"
#include "orders/OrderGrammar.h"
#include "orders/OrderText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

namespace hq::test {

namespace {

// Copies the texts, so the result does not depend on the unit's list staying as it is.
std::vector<std::string> Orders(const TUnit& u) {
    std::vector<std::string> lines;
    for (const auto& o : u.Orders)
        lines.emplace_back(o.view());
    return lines;
}

// Qt sends activated only when the user picks an entry, not when code sets the index. It is sent
// by hand here so that the dialog reacts as to a real choice.
void Activate(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

// Puts the dialog game into a known state of attitudes and empties the captain's orders, so that
// each test sees just the orders the dialog added.
class FactionDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Indexed by attitude, from 1 to 5; entry 2 is the colour of Unfriendly and entry 5 that
        // of Ally. An undeclared faction, attitude 0, takes the colour of the default attitude
        // instead. Red is in the lowest byte, so 0x0000ff is red.
        Game().Colors.Colors = {0, 0x0000ff, 0x0080ff, 0x808080, 0x00ff00, 0xff0000};
        // The player's own faction carries the default attitude, so this value and DefaultAttitude
        // below have to be equal.
        player->SetAttitude(3, Game().Colors);
        Game().Colors.DefaultAttitude = 3;
        captain->Orders.clear();
    }
};

TEST_F(FactionDialogTest, AttitudesAddTheirDeclareOrdersToTheFirstUnit) {
    Run<TFactionForm>(Form().FactionsAction(), [&](TFactionForm& d) {
        EXPECT_EQ(Column(*d.FactionGrid, 0),
                  (std::vector<std::string>{"Iron Wolves", "Monsters", "Sea Traders"}));
        EXPECT_EQ(d.FactionBox->title(), " Iron Wolves (3) ");
        // Takes the faction's number, not its row. A failed ASSERT inside the lambda leaves only
        // the lambda, and the test goes on after Run.
        ASSERT_TRUE(d.SelectFaction(4));
        EXPECT_TRUE(d.AttCombo->isEnabled());
        EXPECT_EQ(d.AttCombo->currentText(), "Neutral"); // undeclared: the default
        // The list counts from 0 and attitudes from 1, so entry 1 is attitude 2, Unfriendly.
        Activate(d.AttCombo, 1);
        EXPECT_EQ(trader->Attitude, 2);
        EXPECT_EQ(Column(*d.FactionGrid, 2)[2], "Unfriendly");
        // The same faction as index 2 of Column above, which does not count the first row of the
        // grid.
        EXPECT_EQ(d.FactionGrid->Rows(3)->Color, 0x0080ff);
        Activate(d.AttCombo, 2); // the default again
        // Choosing the default stores 0, undeclared, and not 3. The faction will then follow a
        // later change of the default.
        EXPECT_EQ(trader->Attitude, 0);
        EXPECT_EQ(Column(*d.FactionGrid, 2)[2], "Neutral");
        // Neither the player's own faction nor the unknown one can get an attitude.
        ASSERT_TRUE(d.SelectFaction(3));
        EXPECT_FALSE(d.AttCombo->isEnabled());
        ASSERT_TRUE(d.SelectFaction(0));
        EXPECT_FALSE(d.AttCombo->isEnabled());
        Screenshot(d, "factions.png");
        EXPECT_EQ(Unnamed(d), std::vector<std::string>{});
    });
    // Each choice adds an order and the earlier one stays. The second names no attitude, which
    // puts the faction back on the default.
    EXPECT_EQ(Orders(*captain), (std::vector<std::string>{"declare 4 Unfriendly", "declare 4"}));
}

TEST_F(FactionDialogTest, ANewDefaultAttitudeRecoloursTheUndeclared) {
    // A declared attitude, which the change of default must not touch.
    trader->SetAttitude(5, Game().Colors);
    Run<TFactionForm>(Form().FactionsAction(), [&](TFactionForm& d) {
        Activate(d.DefAttCombo, 1); // Unfriendly
        const auto texts = Column(*d.FactionGrid, 2);
        // The player's own faction shows no attitude. Monsters has none declared, so its text
        // changes with the default, and Sea Traders keeps Ally.
        EXPECT_EQ(texts, (std::vector<std::string>{"", "Unfriendly", "Ally"}));
    });
    EXPECT_EQ(player->Attitude, 2);
    EXPECT_EQ(Game().Colors.DefaultAttitude, 2);
    // The marker colours stored in the faction data have to follow too: the undeclared faction
    // gets entry 2 of the colour table, the ally keeps entry 5.
    EXPECT_EQ(monsters->Data->MarkerColor, 0x0080ff);
    EXPECT_EQ(trader->Data->MarkerColor, 0xff0000);
    EXPECT_EQ(Orders(*captain), std::vector<std::string>{"declare default Unfriendly"});
}

TEST_F(FactionDialogTest, AColourOfItsOwnGoesIntoTheHistoryAndGameDat) {
    TFactionData* data = trader->Data;
    Run<TFactionForm>(Form().FactionsAction(), [&](TFactionForm& d) {
        ASSERT_TRUE(d.SelectFaction(4));
        // A colour of 0 stands for no colour of its own.
        EXPECT_EQ(d.Image1->Color(), 0);
        // Sets the answer the next colour choice will give, so it has to come before the click.
        SetNextColor(std::nullopt); // cancelled: nothing changes
        d.Image1->click();
        EXPECT_EQ(data->Color, 0);
        SetNextColor(QColor(0x12, 0x34, 0x56));
        d.Image1->click();
        // The model keeps red in the lowest byte: red 0x12, green 0x34 and blue 0x56 become
        // 0x563412.
        EXPECT_EQ(d.Image1->Color(), 0x563412);
        EXPECT_EQ(d.FactionGrid->Rows(3)->Color, 0x563412);
    });
    EXPECT_EQ(data->Color, 0x563412);
    // A colour of its own takes precedence over the colour of the attitude.
    EXPECT_EQ(data->MarkerColor, 0x563412);
    TTurn& h = Game().HistoryTurn();
    // Looks for the same object, not an equal one: the data record itself has moved into the
    // history.
    EXPECT_TRUE(std::any_of(h.FactionData.begin(), h.FactionData.end(),
                            [&](const auto& fd) { return fd.get() == data; }));
    EXPECT_TRUE(Orders(*captain).empty()); // a colour is the player's own business
    CloseAndSave();
    // The file holds the colour as a decimal number, here 5649426.
    EXPECT_TRUE(
        HasLine(GameFileLines("game.dat"), "4, \"Sea Traders\", 0, " + std::to_string(0x563412)));
}

TEST_F(FactionDialogTest, ThePointsShareFiveAndGoOutWhenTheDialogCloses) {
    TTurn& turn = Game().CurTurn();
    turn.WarPoints = 3;
    turn.TradePoints = 1;
    turn.MagicPoints = 1;
    Run<TFactionForm>(Form().FactionsAction(), [&](TFactionForm& d) {
        EXPECT_EQ(d.TrackNums[0]->text(), "40 Regions");
        EXPECT_EQ(d.TrackNums[2]->text(), "1 Mage");
        // War goes from 3 to 5, which makes seven points with trade 1 and magic 1. Each of the
        // other two gives up one, and the sum is five again.
        d.MoveBar(0, 5);
        EXPECT_EQ(d.Tracks[1]->value(), 0);
        EXPECT_EQ(d.Tracks[2]->value(), 0);
        EXPECT_EQ(d.TrackNums[2]->text(), "0 Mages");
        EXPECT_EQ(d.TrackNums[0]->text(), "100 Regions");
        d.CloseBtn->click();
    });
    // The turn gets the points when the dialog closes, and a single order carries all the bars.
    EXPECT_EQ(turn.WarPoints, 5);
    EXPECT_EQ(turn.TradePoints, 0);
    EXPECT_EQ(Orders(*captain), std::vector<std::string>{"faction war 5 trade 0 magic 0"});
    // Closing without moving a bar adds nothing.
    Run<TFactionForm>(Form().FactionsAction(), [&](TFactionForm& d) { d.CloseBtn->click(); });
    // The second run starts from 5, 0, 0 and ends with the same values, so there is no change to
    // order.
    EXPECT_EQ(Orders(*captain).size(), 1u);
}

// The bars are the faction types of the turn's rule set, from the report's points, and the
// order they make is one the server's check takes in that rule set.
TEST_F(FactionDialogTest, TheBarsAreTheRuleSetsFactionTypes) {
    const struct {
        const char* RuleSet;
        QStringList Captions, Labels;
        const char* Order;
    } cases[] = {
        {"Wyreth",
         {"War", "Trade", "Magic"},
         {"10 Regions", "24 Regions", "1 Mage"},
         "faction war 5 trade 0 magic 0"},
        {"NewOrigins", {"Martial", "Magic"}, {"3 points", "2 points"}, "faction martial 5 magic 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.RuleSet);
        TTurn& turn = Game().CurTurn();
        turn.RuleSet = c.RuleSet;
        // All four fields are filled in both cases. The rule set decides which of them the bars
        // start from: war, trade and magic, or martial and magic.
        turn.WarPoints = 1;
        turn.TradePoints = 2;
        turn.MagicPoints = turn.RuleSet == "NewOrigins" ? 2 : 1; // as "(Martial 3, Magic 2)"
        turn.MartialPoints = 3;
        // The captain is used for both cases, so the order of the first would otherwise still be
        // there in the second.
        captain->Orders.clear();
        const TRuleSet rules = RuleSetNamed(c.RuleSet);
        Run<TFactionForm>(Form().FactionsAction(), [&](TFactionForm& d) {
            QStringList captions, labels;
            for (size_t b = 0; b < d.Tracks.size(); ++b) {
                // The accessible name of a bar is its caption followed by " points"; cutting that
                // off leaves the caption.
                captions << AccessibleName(d.Tracks[b]).chopped(QString(" points").size());
                labels << d.TrackNums[b]->text();
            }
            EXPECT_EQ(captions, c.Captions);
            EXPECT_EQ(labels, c.Labels);
            if (rules == TRuleSet::NewOrigins) Screenshot(d, "factions-neworigins.png");
            // Five points on the first bar leave nothing for the others, so every other type in
            // the expected order is 0.
            d.MoveBar(0, 5);
            d.CloseBtn->click();
        });
        ASSERT_EQ(Orders(*captain), std::vector<std::string>{c.Order});
        const TOrderNames names(rules, &Game());
        // The order is split and checked with the names of the same rule set, since the two sets
        // know different faction types.
        EXPECT_EQ(CheckOrderWords(SplitOrder(c.Order), names).Errors, std::vector<std::string>{});
        EXPECT_EQ(rules == TRuleSet::NewOrigins ? turn.MartialPoints : turn.WarPoints, 5);
    }
}

TEST_F(FactionDialogTest, WithoutAUnitThePlayerIsToldAndNothingIsDeclared) {
    // The regions still list the units: they are kept alive aside.
    auto kept = std::move(player->Units);
    // The units were moved out with their owning pointers, so the objects stay where they are and
    // the captain pointer is still good.
    player->Units.clear();
    Run<TFactionForm>(Form().FactionsAction(), [&](TFactionForm& d) {
        ASSERT_TRUE(d.SelectFaction(4));
        Activate(d.AttCombo, 0);
        // With no unit to carry the order the change is refused altogether: the model keeps 0 and
        // the list goes back to the default.
        EXPECT_EQ(trader->Attitude, 0);
        EXPECT_EQ(d.AttCombo->currentText(), "Neutral");
        d.MoveBar(2, 2);
        d.CloseBtn->click();
    });
    // The units go back before the test ends. Otherwise they would be destroyed with the local
    // list while the regions still refer to them.
    player->Units = std::move(kept);
    EXPECT_EQ(Game().CurTurn().MagicPoints, 0);
    EXPECT_TRUE(Orders(*captain).empty());
    const QStringList warnings = TMessageBox::ShownTexts(TMessageKind::Warning);
    // One warning for the attitude and one for the points.
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings[0].toStdString(), NoFactionUnitMessage);
}

} // namespace hq::test
