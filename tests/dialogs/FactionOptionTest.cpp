// What the factions and options dialogs change in the model, and the orders they add.
#include "EditingFixture.h"
#include "dialogs/FactionEditing.h"
#include "dialogs/KeepInHistory.h"
#include "dialogs/OptionEditing.h"
#include "orders/OrderText.h"

namespace hq::test {

// Adds attitudes and foreign factions to the two report turns. Faction 4 is known to both and
// faction 5 only to January, which lets the tests tell the newest record from an older one.
class FactionGame : public EditingGame {
protected:
    void SetUp() override {
        EditingGame::SetUp();
        // Indexed by attitude; the tests below compare marker colours with these entries.
        game->Colors.Colors = {0, 0x0000ff, 0x0080ff, 0x808080, 0x00ff00, 0xff0000};
        player->SetAttitude(3, game->Colors);
        game->Colors.DefaultAttitude = 3;
        // Faction 4 is seen in both turns, renamed in the newer one; 5 only in January.
        jan->FindOrAddFaction(4)->Name = "Sea Traders";
        jan->FindOrAddFaction(5)->Name = "Ogres";
        // Each turn has its own object for a faction, so this is February's faction 4 and not the
        // one named above.
        traders = feb->FindOrAddFaction(4);
        traders->Name = "Sea Traders of Kell";
        traders->SetAttitude(5, game->Colors);
        // Takes the turn's number: 2 is February, 0 the history. Finding the player's faction and
        // its first unit depends on which turn is current.
        game->SetCurrent(2);
    }
    TFaction* traders = nullptr;
};

TEST_F(FactionGame, EachFactionIsListedOnceWithItsNewestName) {
    std::vector<std::pair<int, std::string>> rows;
    // Faction 4 appears once, under February's name, although January has a record of it too.
    // Faction 5 comes from January because February does not know it.
    for (const TFaction* f : FactionRows(*game))
        rows.emplace_back(f->Num, f->Name);
    EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{
                        {0, ""}, {3, "Iron Wolves"}, {4, "Sea Traders of Kell"}, {5, "Ogres"}}));
    EXPECT_EQ(AttitudeText(*game, *traders), "Ally");
    // The player's own faction has no attitude towards itself to show, although its Attitude field
    // holds the default, 3.
    EXPECT_EQ(AttitudeText(*game, *player), "");
    EXPECT_EQ(AttitudeText(*game, *jan->FindOrAddFaction(5)), "Neutral"); // the default
    EXPECT_FALSE(CanDeclare(*game, *player));
    // Faction 0, the unknown one, cannot be named in a declaration.
    EXPECT_FALSE(CanDeclare(*game, *feb->Factions[0]));
    EXPECT_TRUE(CanDeclare(*game, *traders));
}

TEST_F(FactionGame, DeclaringTheDefaultAttitudeNamesOnlyTheFaction) {
    // DeclareOrder makes only the text and leaves the faction as it is; Declare below changes the
    // model.
    EXPECT_EQ(DeclareOrder(*game, *traders, 2), "declare 4 Unfriendly");
    EXPECT_EQ(DeclareOrder(*game, *traders, 3), "declare 4");
    Declare(*game, *traders, 3);
    // Declaring the default clears the attitude to 0. The text still reads Neutral, now taken from
    // the default.
    EXPECT_EQ(traders->Attitude, 0);
    EXPECT_EQ(AttitudeText(*game, *traders), "Neutral");
    Declare(*game, *traders, 1);
    EXPECT_EQ(traders->Attitude, 1);
    // The marker colour is brought up to date along with the attitude: entry 1 of the table.
    EXPECT_EQ(traders->Data->MarkerColor, 0x0000ff);
}

TEST_F(FactionGame, ANewDefaultAttitudeRecoloursOnlyUndeclaredFactions) {
    // February does not know faction 5 yet, so this adds it, with no attitude declared.
    TFaction* ogres = feb->FindOrAddFaction(5);
    // Undeclared, so it has the colour of the default attitude 3.
    EXPECT_EQ(ogres->EffectiveColor(game->Colors), 0x808080);
    EXPECT_EQ(DeclareDefaultOrder(2), "declare default Unfriendly");
    DeclareDefault(*game, 2);
    // The default is kept in two places, the player's own faction and the game's colours, and both
    // have to change together.
    EXPECT_EQ(player->Attitude, 2);
    EXPECT_EQ(game->Colors.DefaultAttitude, 2);
    EXPECT_EQ(AttitudeText(*game, *ogres), "Unfriendly");
    EXPECT_EQ(ogres->Data->MarkerColor, 0x0080ff);
    EXPECT_EQ(AttitudeText(*game, *traders), "Ally");
    // The declared ally keeps entry 5 of the table.
    EXPECT_EQ(traders->Data->MarkerColor, 0xff0000);
}

TEST(FactionPoints, TheOtherBarsGiveWayOnePointEachInTheGamesOrder) {
    struct TCase {
        TFactionPoints Before;
        int Moved;
        TFactionPoints After;
    };
    // Bars are in the order war, trade, magic, and Moved is the index of the one that holds its
    // value. For {3, 2, 5} with magic moved, the sum falls from 10 as war and trade give one each
    // in turn: {2, 1, 5}, then {1, 0, 5}. Trade has no more to give, so war gives the last one and
    // {0, 0, 5} makes five.
    const TCase cases[] = {
        {{3, 2, 0}, 0, {3, 2, 0}}, // five in all: nothing gives way
        {{3, 2, 1}, 2, {2, 2, 1}}, // magic moved: war first
        {{5, 1, 1}, 0, {5, 0, 0}}, // war moved: trade, then magic
        {{1, 5, 1}, 1, {0, 5, 0}}, // trade moved: war, then magic
        {{0, 5, 1}, 1, {0, 5, 0}}, // war has none: magic
        // One each, and again until the sum is five: the server takes no more.
        {{3, 2, 5}, 2, {0, 0, 5}},
        {{3, 0, 4}, 2, {1, 0, 4}},
        {{3, 2}, 1, {3, 2}}, // New Origins: martial and magic
        {{3, 4}, 1, {1, 4}},
        {{1, 2}, 0, {1, 2}},
    };
    for (const TCase& c : cases) {
        TFactionPoints p = c.Before;
        // Works on the copy in place, so the table entry can still be printed when a case fails.
        ApplyPointLimit(p, c.Moved);
        EXPECT_EQ(p, c.After) << ::testing::PrintToString(c.Before) << " moved " << c.Moved;
    }
    constexpr TRuleSet standard = TRuleSet::Standard, newOrigins = TRuleSet::NewOrigins;
    // The standard label shows what the points allow, not the points: 3 give 40 regions and 4
    // magic points give 5 mages. New Origins shows the points themselves. Both use the singular
    // for one.
    EXPECT_EQ(PointLabel(standard, 0, 3), "40 Regions");
    EXPECT_EQ(PointLabel(standard, 1, 5), "100 Regions");
    EXPECT_EQ(PointLabel(standard, 2, 1), "1 Mage");
    EXPECT_EQ(PointLabel(standard, 2, 0), "0 Mages");
    EXPECT_EQ(PointLabel(standard, 2, 4), "5 Mages");
    EXPECT_EQ(PointLabel(newOrigins, 0, 3), "3 points");
    EXPECT_EQ(PointLabel(newOrigins, 1, 1), "1 point");
    EXPECT_EQ(PointCaption(newOrigins, 0), "Martial");
    // The words follow the order of the bars, and the rule set decides which names stand before
    // the values.
    EXPECT_EQ(FactionPointsOrder(standard, {2, 2, 1}), "faction war 2 trade 2 magic 1");
    EXPECT_EQ(FactionPointsOrder(newOrigins, {3, 2}), "faction martial 3 magic 2");
}

// The report's points as the bars start from them, and back: New Origins keeps martial
// points where the standard rules keep war and trade.
TEST_F(FactionGame, TheTurnsPointsAreTheRuleSetsTypes) {
    feb->WarPoints = 2;
    feb->TradePoints = 1;
    feb->MagicPoints = 9; // beyond the bar: as far as it goes
    feb->MartialPoints = 3;
    // Magic is cut from 9 to 5, the end of one bar. The limit on the sum is not applied when
    // reading, as 2, 1 and 5 make eight.
    EXPECT_EQ(TurnFactionPoints(*feb, TRuleSet::Standard), (TFactionPoints{2, 1, 5}));
    EXPECT_EQ(TurnFactionPoints(*feb, TRuleSet::NewOrigins), (TFactionPoints{3, 5}));
    SetTurnFactionPoints(*feb, TRuleSet::NewOrigins, {1, 4});
    EXPECT_EQ(feb->MartialPoints, 1);
    EXPECT_EQ(feb->MagicPoints, 4);
    // Storing New Origins points writes martial and magic only, so the war points from the report
    // survive.
    EXPECT_EQ(feb->WarPoints, 2);
}

TEST_F(FactionGame, ARecolouredFactionOfAReportTurnIsKeptInTheHistory) {
    TFaction* ogres = jan->FindOrAddFaction(5);
    TFactionData* data = ogres->Data;
    // Set on the data record itself, so the colour goes along when that record moves.
    data->Color = 0x123456;
    ogres->SetAttitude(1, game->Colors);
    KeepFactionData(*game, *ogres);
    TTurn& h = game->HistoryTurn();
    EXPECT_TRUE(std::any_of(h.FactionData.begin(), h.FactionData.end(),
                            [&](const auto& d) { return d.get() == data; }));
    // The record has left January: it is moved to the history, not copied.
    EXPECT_TRUE(std::none_of(jan->FactionData.begin(), jan->FactionData.end(),
                             [&](const auto& d) { return d.get() == data; }));
    // The history also gets a faction with this number, carrying the name and attitude and
    // pointing to the moved data record.
    const auto kept = std::find_if(h.Factions.begin(), h.Factions.end(),
                                   [](const auto& f) { return f->Num == 5; });
    ASSERT_NE(kept, h.Factions.end());
    EXPECT_EQ((*kept)->Name, "Ogres");
    EXPECT_EQ((*kept)->Attitude, 1);
    EXPECT_EQ((*kept)->Data, data);
    // Once kept, again changes nothing.
    const size_t factions = h.Factions.size();
    KeepFactionData(*game, *ogres);
    // The second call finds faction 5 in the history already and must not add another.
    EXPECT_EQ(h.Factions.size(), factions);
}

TEST_F(FactionGame, FactionOrdersGoToTheFirstUnitOrNowhere) {
    EXPECT_TRUE(AddFactionOrder(*game, "declare 4"));
    EXPECT_EQ(Orders(), std::vector<std::string>{"declare 4"});
    // From here on Orders() must not be called, since it reads the first unit.
    player->Units.clear();
    EXPECT_FALSE(AddFactionOrder(*game, "declare 5"));
    game->SetCurrent(0); // the history has no player's faction
    EXPECT_FALSE(AddFactionOrder(*game, "declare 5"));
}

// Terrains share pictures, and a colour belongs to a picture, so the dialog offers one row for
// each picture in use. Hill has the same picture as mountain and comes later, so it gets no row.
// Picture 0 has its row under "unknown" even though nexus uses it, and 40 lies beyond the twelve
// pictures and is left out.
TEST_F(EditingGame, EachTerrainPictureGetsOneRowUnderItsFirstTerrain) {
    auto terrain = [](TTurn& t, const std::string& name, int picture) {
        t.FindOrAddTerrain(name)->ImageIndex = picture;
    };
    terrain(game->HistoryTurn(), "mountain", 3);
    terrain(*jan, "plain", 1);
    terrain(*jan, "hill", 3);
    terrain(*feb, "nexus", 0);
    terrain(*feb, "odd", 40);
    // One colour for each picture, each with its own value, so that a mixed-up index shows.
    std::array<int, 12> colors{};
    for (int i = 0; i < 12; ++i)
        colors[i] = 100 + i;
    TTerrainSlots slots = TerrainSlots(*game, colors);
    std::vector<std::pair<int, std::string>> rows;
    // Slots that hold no row have a negative picture number.
    for (const TTerrainSlot& s : slots)
        if (s.Picture >= 0) rows.emplace_back(s.Picture, s.Name);
    EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{
                        {0, "unknown"}, {3, "mountain"}, {1, "plain"}}));
    // Slot 1 is the second row, mountain. Its colour is found by its picture, 3, and not by the
    // slot's place: 100 + 3.
    EXPECT_EQ(slots[1].Color, 103);
    slots[1].Color = 7;
    const std::array<int, 12> before = colors;
    StoreTerrainColors(slots, colors);
    // The new colour goes back to entry 3. Entries whose picture has no row must keep what they
    // had.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(colors[i], i == 3 ? 7 : before[i]) << i;
}

TEST(WorldSize, TheWidthIsMadeEvenAndOnlyDigitsAreASize) {
    // Pairs of width and largest x. Coordinates start at 0, so 48 gives 47. An odd width is first
    // raised to the next even one: 47 becomes 48 and gives 47, and 1 becomes 2 and gives 1.
    const std::pair<int, int> widths[] = {{48, 47}, {47, 47}, {32, 31}, {1, 1}, {2, 1}};
    for (const auto& [width, maxX] : widths)
        EXPECT_EQ(MaxXForWidth(width), maxX) << width;
    // Here -1 marks a text that has to be refused: empty, with a letter or a sign, zero, or seven
    // digits long. Leading zeros are accepted, so "007" is 7.
    const std::pair<const char*, int> texts[] = {{"48", 48}, {"007", 7}, {"", -1},       {"4a", -1},
                                                 {"-3", -1}, {"0", -1},  {"1234567", -1}};
    for (const auto& [text, value] : texts) {
        int v = -1;
        EXPECT_EQ(ReadDimension(text, v), value > 0) << text;
        // After a refusal only the result is checked, not what v holds.
        if (value > 0) {
            EXPECT_EQ(v, value) << text;
        }
    }
    // The quotes keep a password with a space together as one word of the order.
    EXPECT_EQ(PasswordOrder("open sesame"), "password \"open sesame\"");
}

} // namespace hq::test
