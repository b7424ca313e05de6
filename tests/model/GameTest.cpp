/*
 * Checks how a game keeps its turns in number order behind the history, which is turn 0, and how
 * one of them is the current turn. A new turn starts from the map rows of the turn before it and
 * becomes current, which also changes the player's faction and the maps the game hands out.
 * Factions are separate in each turn but share one data record per number, and the marker colour
 * lives in that record. It therefore has to be repainted when the current turn or an attitude
 * changes.
 */
#include "ModelFixture.h"
#include "model/WordTables.h"

#include <gtest/gtest.h>
#include <vector>

using namespace hq;
using hq::test::ModelTest;

using GameTest = ModelTest;

TEST_F(GameTest, NewGameHoldsOnlyTheHistory) {
    EXPECT_EQ(game->Name, "test");
    EXPECT_EQ(game->Password.size(), 9u);
    ASSERT_EQ(game->Turns.size(), 1u);
    EXPECT_EQ(game->CurIndex, 0);
    EXPECT_EQ(&History(), game->Turns[0].get());
    EXPECT_EQ(&game->CurTurn(), &History());
    EXPECT_EQ(History().Num, 0);
    EXPECT_EQ(History().Game, game);
    // The history has only the unknown faction at index 0. The player's place is index 1, so there
    // is none to return yet.
    EXPECT_EQ(game->PlayerFaction(), nullptr);
    EXPECT_EQ(&game->CurTurn().Factions, &History().Factions);
    ASSERT_EQ(History().Factions.size(), 1u);
    EXPECT_EQ(History().Factions[0]->Num, 0);
    EXPECT_NE(History().Factions[0]->Data, nullptr);
    EXPECT_TRUE(History().Overworld->IsEmpty());
    EXPECT_EQ(game->CurMap(TLevel::Surface), History().Overworld.get());
    EXPECT_EQ(game->CurMap(TLevel::Underworld), History().Underworld.get());
}

// The steps run on one game, so each builds on the turns left by the one before, and their order
// matters.
TEST_F(GameTest, AddTurnKeepsNumberOrderAndMakesTheTurnCurrent) {
    struct Step {
        int num;
        int index;                // where the new turn lands
        std::vector<int> numbers; // all turns afterwards
    } steps[] = {
        {5, 1, {0, 5}},          {3, 1, {0, 3, 5}},
        {5, 3, {0, 3, 5, 5}}, // a second turn of one number goes after the first
        {4, 2, {0, 3, 4, 5, 5}}, {9, 5, {0, 3, 4, 5, 5, 9}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.num);
        game->AddTurn(s.num);
        std::vector<int> numbers;
        for (auto& t : game->Turns)
            numbers.push_back(t->Num);
        EXPECT_EQ(numbers, s.numbers);
        EXPECT_EQ(game->CurIndex, s.index);
        EXPECT_EQ(&game->CurTurn(), game->Turns[s.index].get());
        EXPECT_EQ(game->CurTurn().Num, s.num);
        ASSERT_EQ(game->CurTurn().Factions.size(), 2u);
        EXPECT_EQ(game->PlayerFaction(), game->CurTurn().Factions[1].get());
        EXPECT_EQ(game->CurMap(TLevel::Surface), game->CurTurn().Overworld.get());
        // Each turn writes a region of its own number, so a new turn shows its source.
        const TTurn& before = *game->Turns[s.index - 1];
        // Compared before the turn gets a region of its own, as writing one changes its rows. The
        // index never falls below 0, because the history stays in front of every added turn.
        EXPECT_EQ(game->CurTurn().Overworld->Rows, before.Overworld->Rows);
        Region(game->CurTurn(), 0, 0)->Peasants = s.num;
    }
    // Turns inserted later, or sharing rows with this one, must not have changed its region: each
    // turn still reads back its own number.
    EXPECT_EQ(TurnNum(9).Overworld->FindRegion(0, 0)->Peasants, 9);
    EXPECT_EQ(TurnNum(4).Overworld->FindRegion(0, 0)->Peasants, 4);
}

TEST_F(GameTest, SetCurrentSwitchesTheGlobalsAndRepaintsMarkers) {
    game->Colors.Colors = {0, 11, 22, 33, 44, 55};
    TTurn& t1 = AddTurn(1);
    TFaction* f = t1.FindOrAddFaction(7);
    // Set directly and not through SetAttitude, so the marker colour checked below can only come
    // from SetCurrent.
    f->Attitude = 1;
    TTurn& t2 = AddTurn(2);
    t2.FindOrAddFaction(7)->Attitude = 4;
    // Both turns must share this record, or the test would not show that switching repaints it:
    // attitude 1 gives 11 and attitude 4 gives 44.
    ASSERT_EQ(f->Data, t2.FindOrAddFaction(7)->Data);

    game->SetCurrent(1);
    EXPECT_EQ(&game->CurTurn(), &t1);
    EXPECT_EQ(game->CurIndex, 1);
    EXPECT_EQ(game->PlayerFaction(), t1.Factions[1].get());
    EXPECT_EQ(&game->CurTurn().Factions, &t1.Factions);
    EXPECT_EQ(game->CurMap(TLevel::Underworld), t1.Underworld.get());
    EXPECT_EQ(f->Data->MarkerColor, 11);
    game->SetCurrent(2);
    EXPECT_EQ(f->Data->MarkerColor, 44);
    game->SetCurrent(0);
    EXPECT_EQ(game->PlayerFaction(), nullptr);
}

TEST_F(GameTest, FactionsOfATurn) {
    TTurn& t1 = AddTurn(1);
    ASSERT_EQ(t1.Factions.size(), 2u);
    EXPECT_EQ(t1.Factions[0]->Data, History().Factions[0]->Data);
    EXPECT_EQ(t1.Factions[1]->Num, 0);
    EXPECT_EQ(t1.Factions[1]->Data, nullptr);
    // Number 0 is the unknown faction, never the player's still unnumbered one.
    EXPECT_EQ(t1.FindOrAddFaction(0), t1.Factions[0].get());

    TFaction* f = t1.FindOrAddFaction(12);
    EXPECT_EQ(t1.Factions.size(), 3u);
    EXPECT_EQ(f->Num, 12);
    EXPECT_EQ(f->Data, t1.FindFactionData(12));
    EXPECT_EQ(t1.FindOrAddFaction(12), f);
    // Only faction 12 added a record here. The unknown faction uses the history's, and the
    // player's has none yet.
    EXPECT_EQ(t1.FactionData.size(), 1u);
}

TEST_F(GameTest, FactionDataIsOnePerNumber) {
    TTurn& t1 = AddTurn(1);
    TFactionData* data = t1.FindOrAddFaction(12)->Data;
    ASSERT_NE(data, nullptr);
    // Turn 2 is added after turn 3 but sorted before it, so the record must be found from both,
    // whatever the order in which turns were made.
    TTurn& t3 = AddTurn(3);
    // A faction of that number without data does not end the search.
    t3.Factions[1]->Num = 12;
    EXPECT_EQ(t3.FindFactionData(12), data);
    TTurn& t2 = AddTurn(2);
    EXPECT_EQ(t2.FindOrAddFaction(12)->Data, data);
    EXPECT_EQ(t3.FindOrAddFaction(12), t3.Factions[1].get());
    // Neither turn made a record of its own; both use the one that turn 1 owns.
    EXPECT_EQ(t2.FactionData.size() + t3.FactionData.size(), 0u);
    EXPECT_NE(t2.FindFactionData(13), data);
}

// Attitude 0 first becomes the default attitude. The faction's own colour then wins if it is not
// 0, unless OverDefault is set for that attitude. So {0, 4, 77} turns into attitude 4, which
// overrides, and gives 400 instead of 77.
TEST_F(GameTest, EffectiveColorFollowsAttitudeAndSettings) {
    TAttitudeColors colors;
    colors.Colors = {0, 100, 200, 300, 400, 500};
    colors.OverDefault[4] = true;
    TTurn& t1 = AddTurn(1);
    TFaction* f = t1.FindOrAddFaction(5);
    struct Case {
        int attitude, defaultAttitude, dataColor, color;
    } cases[] = {
        {0, 2, 0, 200},                   // undeclared: the default attitude's colour
        {0, 2, 77, 77},                   // its own colour
        {1, 2, 0, 100},                   // no colour of its own: always the attitude's
        {1, 2, 77, 77},  {4, 2, 77, 400}, // the attitude's colour overrides
        {0, 4, 77, 400}, {5, 4, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.attitude << " " << c.defaultAttitude << " " << c.dataColor);
        colors.DefaultAttitude = c.defaultAttitude;
        f->Data->Color = c.dataColor;
        // No case expects -1, so a marker left over from the case before cannot pass for a fresh
        // one.
        f->Data->MarkerColor = -1;
        f->SetAttitude(c.attitude, colors);
        EXPECT_EQ(f->Attitude, c.attitude);
        EXPECT_EQ(f->EffectiveColor(colors), c.color);
        EXPECT_EQ(f->Data->MarkerColor, c.color);
        EXPECT_EQ(f->Data->Color, c.dataColor);
    }
    // A faction without data only takes the attitude's colour.
    TFaction* player = t1.Factions[1].get();
    player->SetAttitude(2, colors);
    EXPECT_EQ(player->EffectiveColor(colors), 200);
}
