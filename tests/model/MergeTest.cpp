#include "ModelFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace hq;
using hq::test::ModelTest;

namespace {

// Puts a unit of a faction into a region, optionally inside an object.
TUnit* PlaceUnit(TTurn& turn, TRegion* region, int factionNum, int unitNum,
                 TStruct* object = nullptr) {
    TFaction* f = turn.FindOrAddFaction(factionNum);
    auto u = std::make_unique<TUnit>();
    u->Num = unitNum;
    u->Faction = f;
    u->Region = region;
    u->Struct = object;
    u->Orders.push_back("work");
    return hq::PlaceUnit(*f, std::move(u));
}

std::vector<int> FactionNumbers(const TTurn& turn) {
    std::vector<int> nums;
    for (auto& f : turn.Factions)
        nums.push_back(f->Num);
    return nums;
}

// Reads every region a map lists and every exit of it, so that ASan sees stale ones.
int TouchAll(const TMap& map) {
    int sum = 0;
    map.ForEachRegion([&](TRegion* r) {
        sum += r->X + static_cast<int>(r->Name.size());
        for (int d = 1; d <= 6; ++d)
            if (r->Exits[d]) sum += r->Exits[d]->Y + static_cast<int>(r->Exits[d]->Name.size());
    });
    return sum;
}

} // namespace

class MergeTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // What the history files gave: three regions and a faction.
        h0 = Region(History(), 0, 0, "forest");
        h2 = Region(History(), 2, 0, "forest");
        h4 = Region(History(), 4, 4, "forest");
        h4->Exits[1] = h0;
        History().FindOrAddFaction(5)->Name = "old friends";
        History().FindOrAddItem("SILV");
    }

    // One report turn as the reader leaves it.
    TTurn& ReadTurn(int num) {
        TTurn& t = AddTurn(num);
        t.Factions[1]->Num = 3;
        t.Factions[1]->Data = t.FindFactionData(3);
        r0 = Region(t, 0, 0);
        r0->FullInfo = true;
        r0->Exits[2] = h2;
        r6 = Region(t, 6, 0);
        r6->Exits[5] = r0;
        nexus = Region(t, 10, 10, "nexus");
        nexus->Exits[4] = r6;
        under = Region(t, 1, 1, "tunnels", true);
        r0->Structs.push_back(std::make_unique<TStruct>());
        TStruct* tower = r0->Structs.back().get();
        tower->Data = t.FindOrAddStruct("Tower");
        tower->Num = 1;
        PlaceUnit(t, r0, 3, 100, tower);
        PlaceUnit(t, r0, 8, 200);
        PlaceUnit(t, r6, 5, 300);
        PlaceUnit(t, nexus, 3, 101);
        PlaceUnit(t, under, 0, 400);
        t.FindOrAddItem("HORS");
        t.FindOrAddSkill("COMB", 1);
        t.FindOrAddWeather("clear");
        t.Events.push_back("an event");
        return t;
    }

    TRegion* h0 = nullptr;
    TRegion* h2 = nullptr;
    TRegion* h4 = nullptr;
    TRegion* r0 = nullptr;
    TRegion* r6 = nullptr;
    TRegion* nexus = nullptr;
    TRegion* under = nullptr;
};

TEST_F(MergeTest, FoldingMovesRecordsFactionsAndRegions) {
    TTurn& t1 = ReadTurn(1);
    TItemData* horse = t1.FindOrAddItem("HORS");
    TSkillData* combat = t1.FindSkill("COMB", 1);
    TTerrainData* plain = t1.FindOrAddTerrain("plain");
    TFactionData* data3 = t1.FindFactionData(3);
    TFactionData* data8 = t1.FindFactionData(8);
    TFactionData* data5 = History().FindFactionData(5);
    const size_t historyItems = History().Items.size();
    TRegion* north = Region(t1, 3, -5);            // beyond the history's bounds
    TRegion* bare = t1.Overworld->AddRegion(8, 8); // no terrain: not the nexus

    MergeIntoHistory(&t1);

    ASSERT_EQ(game->Turns.size(), 1u);
    EXPECT_EQ(&game->CurTurn(), &History());
    EXPECT_EQ(game->CurIndex, 0);
    EXPECT_EQ(game->CurMap(TLevel::Surface), History().Overworld.get());

    // Reference records now belong to the history, appended, still the same records.
    EXPECT_EQ(History().Items.size(), historyItems + 1);
    EXPECT_EQ(History().Items[historyItems], horse);
    EXPECT_EQ(History().FindOrAddItem("HORS"), horse);
    EXPECT_EQ(History().FindSkill("COMB", 1), combat);
    EXPECT_EQ(History().FindOrAddTerrain("plain"), plain);
    EXPECT_EQ(History().Structs.size(), 1u);
    EXPECT_EQ(History().Weathers.size(), 1u);

    // Each faction once, in order of first mention, with its data and no units.
    EXPECT_EQ(FactionNumbers(History()), (std::vector<int>{0, 5, 3, 8}));
    EXPECT_EQ(History().Factions[1]->Data, data5);
    EXPECT_EQ(History().Factions[1]->Name, "old friends");
    EXPECT_EQ(History().Factions[2]->Data, data3);
    EXPECT_EQ(History().Factions[3]->Data, data8);
    for (auto& f : History().Factions)
        EXPECT_TRUE(f->Units.empty()) << f->Num;
    EXPECT_EQ(History().FindFactionData(8), data8);

    // The turn's regions moved in, as history records without units.
    TMap& map = *History().Overworld;
    EXPECT_EQ(map.FindRegion(0, 0), r0);
    EXPECT_EQ(map.FindRegion(6, 0), r6);
    EXPECT_EQ(map.FindRegion(2, 0), h2); // inherited: not moved again
    EXPECT_EQ(map.FindRegion(4, 4), h4);
    EXPECT_EQ(History().Underworld->FindRegion(1, 1), under);
    EXPECT_EQ(map.FindRegion(3, -5), north);
    EXPECT_EQ(map.FindRegion(8, 8), bare);
    for (TRegion* r : {r0, r6, under, h2, north, bare})
        EXPECT_EQ(r->TurnNum, 0);
    EXPECT_TRUE(r0->FullInfo);
    EXPECT_TRUE(r0->LocalFactions.empty());
    EXPECT_TRUE(r6->LocalFactions.empty());
    EXPECT_TRUE(under->LocalFactions.empty());
    ASSERT_EQ(r0->Structs.size(), 1u);
    EXPECT_TRUE(r0->Structs[0]->Units.empty());
    EXPECT_EQ(r0->Structs[0]->Num, 1);

    // The nexus stays out; every row of the history is the history's own.
    EXPECT_EQ(map.FindRegion(10, 10), nullptr);
    for (const TMap* m : {History().Overworld.get(), History().Underworld.get()})
        for (const TRow* row : m->Rows)
            if (row) {
                EXPECT_EQ(row->Turn, &History());
                EXPECT_FALSE(row->Regions.empty());
            }

    // Exits still lead somewhere real, also to the record the fold replaced.
    EXPECT_EQ(r0->Exits[2], h2);
    EXPECT_EQ(r6->Exits[5], r0);
    EXPECT_EQ(h4->Exits[1], h0);
    EXPECT_EQ(h0->Name, "forest 0");
    EXPECT_GT(TouchAll(map), 0);
}

TEST_F(MergeTest, NextTurnSeesTheFoldedWorldAndFoldsAgain) {
    MergeIntoHistory(&ReadTurn(1));
    TRegion* folded0 = r0;
    TRegion* folded6 = r6;

    TTurn& t2 = ReadTurn(2); // replaces (0,0) and (6,0) again
    EXPECT_EQ(t2.FindOrAddItem("HORS"), History().FindOrAddItem("HORS"));
    EXPECT_TRUE(t2.Items.empty());
    EXPECT_EQ(t2.Overworld->FindRegion(2, 0), h2);
    EXPECT_NE(r0, folded0);
    Region(t2, 8, 0)->Exits[5] = folded6; // an exit to a record the fold will replace

    MergeIntoHistory(&t2);
    EXPECT_EQ(FactionNumbers(History()), (std::vector<int>{0, 5, 3, 8}));
    EXPECT_EQ(History().Items.size(), 2u);
    TMap& map = *History().Overworld;
    EXPECT_EQ(map.FindRegion(0, 0), r0);
    EXPECT_EQ(map.FindRegion(8, 0)->Exits[5], folded6);
    EXPECT_EQ(folded6->X, 6);
    EXPECT_EQ(folded0->Exits[2], h2);
    EXPECT_EQ(map.FindRegion(10, 10), nullptr);
    EXPECT_GT(TouchAll(map), 0);
}

TEST_F(MergeTest, ExitAtTheNexusCoordinatesEntersTheHistory) {
    TTurn& t1 = AddTurn(1);
    TRegion* n = Region(t1, 0, 0, "nexus"); // takes the place of h0 in this turn
    TRegion* beside = t1.Overworld->AddDetachedRegion(0, 0);
    beside->Terrain = t1.FindOrAddTerrain("ocean");
    TRegion* r = Region(t1, 1, 1);
    r->Exits[6] = beside;
    n->Exits[3] = r;

    MergeIntoHistory(&t1);
    TMap& map = *History().Overworld;
    EXPECT_EQ(map.FindRegion(0, 0), beside);
    EXPECT_EQ(beside->TurnNum, 0);
    EXPECT_EQ(map.FindRegion(1, 1)->Exits[6], beside);
    EXPECT_EQ(h4->Exits[1], h0);
    EXPECT_GT(TouchAll(map), 0);
}

// Folding destroys no region that an exit may still lead to, and a record that
// only an exit made never takes the place of a described one.
TEST_F(MergeTest, FoldingKeepsEveryRegionAnExitReaches) {
    for (const bool described : {false, true}) {
        SCOPED_TRACE(described);
        NewGame();
        h0 = Region(History(), 0, 0, "forest");
        h0->FullInfo = described;
        TTurn& t1 = AddTurn(1);
        TRegion* n = Region(t1, 0, 0, "nexus");
        TRegion* beside = t1.Overworld->AddDetachedRegion(0, 0);
        beside->Terrain = t1.FindOrAddTerrain("ocean");
        TRegion* r = Region(t1, 1, 1);
        r->FullInfo = true;
        r->Exits[6] = beside;
        r->Exits[1] = n; // no report shows it, but nothing stops one
        PlaceUnit(t1, n, 3, 149);

        MergeIntoHistory(&t1);
        TMap& map = *History().Overworld;
        EXPECT_EQ(map.FindRegion(0, 0), described ? h0 : beside);
        EXPECT_EQ(map.FindRegion(1, 1), r);
        EXPECT_EQ(r->Exits[6], beside);
        EXPECT_EQ(r->Exits[1]->Name, "nexus 1");
        EXPECT_TRUE(r->Exits[1]->LocalFactions.empty());
        EXPECT_EQ(beside->Terrain->Name, "ocean");
        EXPECT_GT(TouchAll(map), 0);
    }
}

TEST_F(MergeTest, FoldingTheCurrentTurnMakesTheNewestCurrent) {
    TTurn& t1 = ReadTurn(1);
    game->SetCurrent(0);
    MergeIntoHistory(&t1);
    EXPECT_EQ(&game->CurTurn(), &History());
    EXPECT_EQ(game->CurIndex, 0);

    TTurn& t2 = ReadTurn(2);
    MergeIntoHistory(&t2);
    EXPECT_EQ(&game->CurTurn(), &History());
    EXPECT_EQ(&game->CurTurn().Factions, &History().Factions);

    // A later turn made from the history, not from the folded one, takes over.
    TTurn& t5 = AddTurn(5);
    MergeIntoHistory(&ReadTurn(4));
    ASSERT_EQ(game->Turns.size(), 2u);
    EXPECT_EQ(&game->CurTurn(), &t5);
    EXPECT_EQ(game->CurIndex, 1);
    EXPECT_EQ(game->PlayerFaction(), t5.Factions[1].get());
    EXPECT_GT(TouchAll(*t5.Overworld), 0);
}

TEST_F(MergeTest, GameWithTurnsSharingRowsIsDestroyedCleanly) {
    // Turns made in any order share rows and regions and point exits across turns;
    // closing the game must free each exactly once (run under ASan).
    ReadTurn(3);
    TRegion* t3r0 = r0;
    ReadTurn(1);
    TTurn& t2 = AddTurn(2);
    Region(t2, 2, 0)->Exits[1] = t3r0;
    TTurn& t4 = AddTurn(4);
    EXPECT_EQ(t4.Overworld->FindRegion(6, 0), TurnNum(3).Overworld->FindRegion(6, 0));
    EXPECT_EQ(t4.Overworld->FindRegion(2, 0), TurnNum(3).Overworld->FindRegion(2, 0));
    Region(t4, 6, 0)->Exits[2] = t3r0;
    PlaceUnit(t4, Region(t4, 12, 12), 9, 900);
    game->SetCurrent(2);
    for (auto& t : game->Turns)
        EXPECT_GT(TouchAll(*t->Overworld), 0) << t->Num;
    NewGame(); // replaces the game
    EXPECT_EQ(game->Turns.size(), 1u);
    EXPECT_EQ(&History(), game->Turns[0].get());
}

// The history keeps the turn of each record's report; a report read again after newer
// ones were folded replaces none of their records, and a record only exits made no
// described one.
TEST_F(MergeTest, OlderReportNeverReplacesANewerRecord) {
    const struct {
        int keptTurn; // 0: read from an older history file, which has no turns
        bool keptDescribed;
        bool foldedDescribed;
        bool replaced;
    } cases[] = {
        {0, true, true, true},   {0, true, false, false}, {1, false, false, true},
        {2, true, true, true},   {5, true, true, false},  {5, false, true, false},
        {1, true, false, false}, {1, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.keptTurn) + (c.keptDescribed ? " described" : " exit") +
                     (c.foldedDescribed ? ", folded described" : ", folded exit"));
        NewGame();
        TRegion* kept = Region(History(), 0, 0, "forest");
        kept->DescribedTurn = c.keptTurn;
        kept->FullInfo = c.keptDescribed;
        TTurn& t2 = AddTurn(2);
        TRegion* folded = Region(t2, 0, 0);
        folded->FullInfo = c.foldedDescribed;
        TRegion* beside = Region(t2, 2, 0);
        beside->Exits[5] = folded;

        MergeIntoHistory(&t2);
        TMap& map = *History().Overworld;
        EXPECT_EQ(map.FindRegion(0, 0), c.replaced ? folded : kept);
        EXPECT_EQ(map.FindRegion(0, 0)->DescribedTurn, c.replaced ? 2 : c.keptTurn);
        EXPECT_EQ(map.FindRegion(2, 0)->DescribedTurn, 2);
        EXPECT_EQ(beside->Exits[5], folded); // still a record of the history
        EXPECT_GT(TouchAll(map), 0);
    }
}
