// What the factions and options dialogs change in the model, and the orders they add.
#include "EditingFixture.h"
#include "dialogs/FactionEditing.h"
#include "dialogs/KeepInHistory.h"
#include "dialogs/OptionEditing.h"
#include "orders/OrderText.h"

namespace hq::test {

class FactionGame : public EditingGame {
protected:
    // Runs after the base set-up, which makes the turns and the player's faction. Turn 2 is made
    // current because the functions under test work for the player's faction of the current turn.
    void SetUp() override {
        EditingGame::SetUp();
        game->Colors.Colors = {0, 0x0000ff, 0x0080ff, 0x808080, 0x00ff00, 0xff0000};
        player->SetAttitude(3, game->Colors);
        game->Colors.DefaultAttitude = 3;
        // Faction 4 is seen in both turns, renamed in the newer one; 5 only in January.
        jan->FindOrAddFaction(4)->Name = "Sea Traders";
        jan->FindOrAddFaction(5)->Name = "Ogres";
        traders = feb->FindOrAddFaction(4);
        traders->Name = "Sea Traders of Kell";
        traders->SetAttitude(5, game->Colors);
        game->SetCurrent(2);
    }
    TFaction* traders = nullptr;
};

// Rows go by number and gather factions from all turns: 5 is listed though February does not have
// it, and 4 takes its name from February, not January.
TEST_F(FactionGame, EachFactionIsListedOnceWithItsNewestName) {
    std::vector<std::pair<int, std::string>> rows;
    for (const TFaction* f : FactionRows(*game))
        rows.emplace_back(f->Num, f->Name);
    EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{
                        {0, ""}, {3, "Iron Wolves"}, {4, "Sea Traders of Kell"}, {5, "Ogres"}}));
    EXPECT_EQ(AttitudeText(*game, *traders), "Ally");
    // The player has no attitude to itself, so the text is empty even though its Attitude holds
    // the default, 3.
    EXPECT_EQ(AttitudeText(*game, *player), "");
    EXPECT_EQ(AttitudeText(*game, *jan->FindOrAddFaction(5)), "Neutral"); // the default
    EXPECT_FALSE(CanDeclare(*game, *player));
    EXPECT_FALSE(CanDeclare(*game, *feb->Factions[0]));
    EXPECT_TRUE(CanDeclare(*game, *traders));
}

// Attitude 3 is the default here, so the order leaves it out and the faction is stored with 0. Its
// text still reads "Neutral", because 0 is looked up through the default.
TEST_F(FactionGame, DeclaringTheDefaultAttitudeNamesOnlyTheFaction) {
    EXPECT_EQ(DeclareOrder(*game, *traders, 2), "declare 4 Unfriendly");
    EXPECT_EQ(DeclareOrder(*game, *traders, 3), "declare 4");
    Declare(*game, *traders, 3);
    EXPECT_EQ(traders->Attitude, 0);
    EXPECT_EQ(AttitudeText(*game, *traders), "Neutral");
    Declare(*game, *traders, 1);
    EXPECT_EQ(traders->Attitude, 1);
    // The marker colour is worked out again with each declaration: attitude 1 takes colour 1,
    // 0x0000ff.
    EXPECT_EQ(traders->Data->MarkerColor, 0x0000ff);
}

TEST_F(FactionGame, ANewDefaultAttitudeRecoloursOnlyUndeclaredFactions) {
    // February had no faction 5 until now. It is added undeclared, so its colour is that of the
    // default attitude 3, 0x808080.
    TFaction* ogres = feb->FindOrAddFaction(5);
    EXPECT_EQ(ogres->EffectiveColor(game->Colors), 0x808080);
    EXPECT_EQ(DeclareDefaultOrder(2), "declare default Unfriendly");
    DeclareDefault(*game, 2);
    EXPECT_EQ(player->Attitude, 2);
    EXPECT_EQ(game->Colors.DefaultAttitude, 2);
    EXPECT_EQ(AttitudeText(*game, *ogres), "Unfriendly");
    // The stored marker colour has to follow the new default at once: colour 2 is 0x0080ff. The
    // traders declared 5 themselves and keep 0xff0000.
    EXPECT_EQ(ogres->Data->MarkerColor, 0x0080ff);
    EXPECT_EQ(AttitudeText(*game, *traders), "Ally");
    EXPECT_EQ(traders->Data->MarkerColor, 0xff0000);
}

// The bars are looked at once, in the order war, trade, magic, leaving out the one moved. Each
// gives a point if it has one and the sum is still above five. For 5, 1, 1 with war moved the sum
// goes from 7 to 6 to 5. For 3, 2, 5 with magic moved it goes from 10 to 8 and stays there.
TEST(FactionPoints, TheOtherBarsGiveWayOnePointEachInTheGamesOrder) {
    struct TCase {
        std::array<int, 3> Before;
        int Moved;
        std::array<int, 3> After;
    };
    const TCase cases[] = {
        {{3, 2, 0}, 0, {3, 2, 0}}, // five in all: nothing gives way
        {{3, 2, 1}, 2, {2, 2, 1}}, // magic moved: war first
        {{5, 1, 1}, 0, {5, 0, 0}}, // war moved: trade, then magic
        {{1, 5, 1}, 1, {0, 5, 0}}, // trade moved: war, then magic
        {{0, 5, 1}, 1, {0, 5, 0}}, // war has none: magic
        {{3, 2, 5}, 2, {2, 1, 5}}, // at most one each, even when the sum stays above five
        {{2, 3, 5}, 2, {1, 2, 5}},
    };
    for (const TCase& c : cases) {
        std::array<int, 3> p = c.Before;
        // Changes the points in place, so each case works on a copy and the starting values can
        // still be printed.
        ApplyPointLimit(p, c.Moved);
        EXPECT_EQ(p, c.After) << c.Before[0] << c.Before[1] << c.Before[2] << " moved " << c.Moved;
    }
    // The first number picks the bar and the second is its points. The labels come from steps that
    // are not even: 4 magic points allow 5 mages, while 1 allows 1. Only a single mage is written
    // without the plural.
    EXPECT_EQ(PointLabel(0, 3), "40 Regions");
    EXPECT_EQ(PointLabel(1, 5), "100 Regions");
    EXPECT_EQ(PointLabel(2, 1), "1 Mage");
    EXPECT_EQ(PointLabel(2, 0), "0 Mages");
    EXPECT_EQ(PointLabel(2, 4), "5 Mages");
    EXPECT_EQ(FactionPointsOrder({2, 2, 1}), "faction war 2 trade 2 magic 1");
}

TEST_F(FactionGame, ARecolouredFactionOfAReportTurnIsKeptInTheHistory) {
    // The faction is taken from January on purpose: its data lies in a report turn and has to
    // change its owner.
    TFaction* ogres = jan->FindOrAddFaction(5);
    TFactionData* data = ogres->Data;
    data->Color = 0x123456;
    ogres->SetAttitude(1, game->Colors);
    KeepFactionData(*game, *ogres);
    // The data record must be in the history and gone from January, as two owners of one record
    // would destroy it twice.
    TTurn& h = game->HistoryTurn();
    EXPECT_TRUE(std::any_of(h.FactionData.begin(), h.FactionData.end(),
                            [&](const auto& d) { return d.get() == data; }));
    EXPECT_TRUE(std::none_of(jan->FactionData.begin(), jan->FactionData.end(),
                             [&](const auto& d) { return d.get() == data; }));
    // The history also needs a faction to go with the data. It is a new entry with the number,
    // name and attitude of the one given, and it points to the same data.
    const auto kept = std::find_if(h.Factions.begin(), h.Factions.end(),
                                   [](const auto& f) { return f->Num == 5; });
    ASSERT_NE(kept, h.Factions.end());
    EXPECT_EQ((*kept)->Name, "Ogres");
    EXPECT_EQ((*kept)->Attitude, 1);
    EXPECT_EQ((*kept)->Data, data);
    // Once kept, again changes nothing.
    const size_t factions = h.Factions.size();
    // A second call must find the entry with number 5 and not add another.
    KeepFactionData(*game, *ogres);
    EXPECT_EQ(h.Factions.size(), factions);
}

TEST_F(FactionGame, FactionOrdersGoToTheFirstUnitOrNowhere) {
    EXPECT_TRUE(AddFactionOrder(*game, "declare 4"));
    // Read before the units are cleared, because Orders looks at the first unit.
    EXPECT_EQ(Orders(), std::vector<std::string>{"declare 4"});
    player->Units.clear();
    // The result tells the caller that nobody took the order, so it can warn the player and leave
    // the model as it was.
    EXPECT_FALSE(AddFactionOrder(*game, "declare 5"));
    game->SetCurrent(0); // the history has no player's faction
    EXPECT_FALSE(AddFactionOrder(*game, "declare 5"));
}

// Mountain and hill share picture 3, and mountain comes first because the history does. Picture 0
// belongs to the row "unknown", so nexus adds none, and 40 lies outside the twelve colours and is
// left out.
TEST_F(EditingGame, EachTerrainPictureGetsOneRowUnderItsFirstTerrain) {
    auto terrain = [](TTurn& t, const std::string& name, int picture) {
        t.FindOrAddTerrain(name)->ImageIndex = picture;
    };
    terrain(game->HistoryTurn(), "mountain", 3);
    terrain(*jan, "plain", 1);
    terrain(*jan, "hill", 3);
    terrain(*feb, "nexus", 0);
    terrain(*feb, "odd", 40);
    // Every colour starts with a value of its own, 100 plus its index, so a colour read from or
    // written to the wrong place shows up.
    std::array<int, 12> colors{};
    for (int i = 0; i < 12; ++i)
        colors[i] = 100 + i;
    TTerrainSlots slots = TerrainSlots(*game, colors);
    std::vector<std::pair<int, std::string>> rows;
    for (const TTerrainSlot& s : slots)
        if (s.Picture >= 0) rows.emplace_back(s.Picture, s.Name);
    EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{
                        {0, "unknown"}, {3, "mountain"}, {1, "plain"}}));
    // Slot 1 is mountain with picture 3, so its colour is 100 + 3. The colour goes by the picture,
    // not by the place of the slot.
    EXPECT_EQ(slots[1].Color, 103);
    slots[1].Color = 7;
    const std::array<int, 12> before = colors;
    StoreTerrainColors(slots, colors);
    // Storing goes by the picture too: the change in slot 1 lands in colour 3, and the other
    // eleven keep their values.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(colors[i], i == 3 ? 7 : before[i]) << i;
}

TEST(WorldSize, TheWidthIsMadeEvenAndOnlyDigitsAreASize) {
    // An odd width is rounded up to the next even one, and the largest x is one less: 47 becomes
    // 48 and gives 47, 1 becomes 2 and gives 1.
    const std::pair<int, int> widths[] = {{48, 47}, {47, 47}, {32, 31}, {1, 1}, {2, 1}};
    for (const auto& [width, maxX] : widths)
        EXPECT_EQ(MaxXForWidth(width), maxX) << width;
    // Here -1 marks a text that must be refused: empty, with a letter or a sign, zero, or seven
    // digits long. Leading zeros are allowed, so "007" is 7.
    const std::pair<const char*, int> texts[] = {{"48", 48}, {"007", 7}, {"", -1},       {"4a", -1},
                                                 {"-3", -1}, {"0", -1},  {"1234567", -1}};
    for (const auto& [text, value] : texts) {
        int v = -1;
        EXPECT_EQ(ReadDimension(text, v), value > 0) << text;
        // The number is looked at only after a success. What a refused text leaves in `v` is not
        // part of the rule.
        if (value > 0) {
            EXPECT_EQ(v, value) << text;
        }
    }
    EXPECT_EQ(PasswordOrder("open sesame"), "password \"open sesame\"");
}

} // namespace hq::test
