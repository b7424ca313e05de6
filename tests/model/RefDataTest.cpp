/*
 * Checks how a turn finds its reference data and how the lists that own the records behave. A
 * lookup goes through the history and the turns up to the asking one, earlier ones first, and
 * appends a new record to the asking turn when none matches. Callers hold plain pointers into
 * these lists, so the tests mostly compare addresses to tell a found record from a newly made one.
 * The turn tests work on a game from the fixture, while the list tests at the end use a store
 * alone.
 */
#include "ModelFixture.h"
#include "model/UnitLoad.h"

#include <gtest/gtest.h>
#include <string>

using namespace hq;
using hq::test::ModelTest;

namespace {

// The find-or-add operations that share one lookup rule, with the list each appends to.
struct RefKind {
    const char* name;
    // Returns the common base, so that one loop can compare the addresses of records of different
    // types.
    TData* (*findOrAdd)(TTurn&, const std::string&);
    // Counts only what the turn's own list holds, which shows where a missed lookup put its
    // record.
    size_t (*count)(const TTurn&);
};

// Lambdas without captures convert to the plain function pointers of the struct. Skills are also
// keyed by level, so that entry fixes level 1 and leaves the code as the only varying key.
const RefKind RefKinds[] = {
    {"item", [](TTurn& t, const std::string& k) -> TData* { return t.FindOrAddItem(k); },
     [](const TTurn& t) { return t.Items.size(); }},
    {"struct", [](TTurn& t, const std::string& k) -> TData* { return t.FindOrAddStruct(k); },
     [](const TTurn& t) { return t.Structs.size(); }},
    {"terrain", [](TTurn& t, const std::string& k) -> TData* { return t.FindOrAddTerrain(k); },
     [](const TTurn& t) { return t.Terrains.size(); }},
    {"weather", [](TTurn& t, const std::string& k) -> TData* { return t.FindOrAddWeather(k); },
     [](const TTurn& t) { return t.Weathers.size(); }},
    {"skill", [](TTurn& t, const std::string& k) -> TData* { return t.FindOrAddSkill(k, 1); },
     [](const TTurn& t) { return t.Skills.size(); }},
};

} // namespace

using RefDataTest = ModelTest;

// Runs the same steps for each kind of record, with a history and two turns.
TEST_F(RefDataTest, LookupsSeeHistoryAndEarlierTurnsOnly) {
    for (const RefKind& kind : RefKinds) {
        SCOPED_TRACE(kind.name);
        // Each kind needs its own game, as turns 1 and 2 are added anew in every pass. The former
        // game is destroyed here, so no record pointer may be carried from one pass to the next.
        NewGame();
        TData* old = kind.findOrAdd(History(), "A");
        TTurn& t1 = AddTurn(1);
        TTurn& t2 = AddTurn(2);

        // Known in the history: found from every turn, nothing added.
        EXPECT_EQ(kind.findOrAdd(t2, "A"), old);
        EXPECT_EQ(kind.findOrAdd(t1, "A"), old);
        EXPECT_EQ(kind.count(t1) + kind.count(t2), 0u);
        // Keys compare case-sensitively.
        EXPECT_NE(kind.findOrAdd(t2, "a"), old);

        TData* late = kind.findOrAdd(t2, "B");
        // The two are "a" and "B"; "A" was found in the history and never entered this list.
        EXPECT_EQ(kind.count(t2), 2u);
        EXPECT_EQ(kind.findOrAdd(t2, "B"), late);
        EXPECT_FALSE(late->Unseen);

        // Registered only in the later turn: the earlier one registers its own.
        TData* early = kind.findOrAdd(t1, "B");
        EXPECT_NE(early, late);
        EXPECT_EQ(kind.count(t1), 1u);
        // From then on the earlier record comes first for the later turn too.
        EXPECT_EQ(kind.findOrAdd(t2, "B"), early);
        // The history does not look ahead into the turns: the first call registers a third "B"
        // record, and the second finds that one again.
        EXPECT_EQ(kind.findOrAdd(History(), "B"), kind.findOrAdd(History(), "B"));
        EXPECT_NE(kind.findOrAdd(History(), "B"), early);
    }
}

// Turn 2 is added after turn 3 already has records. What it can see depends on its place among the
// turns, not on when it was added.
TEST_F(RefDataTest, TurnInsertedBetweenDoesNotSeeTheLaterTurn) {
    AddTurn(1);
    TTurn& t3 = AddTurn(3);
    TItemData* later = t3.FindOrAddItem("SWOR");
    TItemData* first = TurnNum(1).FindOrAddItem("HORS");
    TTurn& t2 = AddTurn(2);
    EXPECT_EQ(t2.FindOrAddItem("HORS"), first);
    TItemData* own = t2.FindOrAddItem("SWOR");
    EXPECT_NE(own, later);
    // Only "SWOR" was added here; "HORS" was found in turn 1.
    EXPECT_EQ(t2.Items.size(), 1u);
    // The later turn now meets the inserted turn's record first.
    EXPECT_EQ(t3.FindOrAddItem("SWOR"), own);
}

// The second turn's lookup returns the first turn's record, so the plural is written there and
// turn 2 stores nothing. A change made through a later turn thus shows in the earlier ones too.
TEST_F(RefDataTest, NameAndPluralLandOnOneRecord) {
    TTurn& t1 = AddTurn(1);
    t1.FindOrAddItem("HORS")->Name = "horse";
    TTurn& t2 = AddTurn(2);
    t2.FindOrAddItem("HORS")->Plural = "horses";
    TItemData* horse = t1.FindOrAddItem("HORS");
    EXPECT_EQ(horse->Name, "horse");
    EXPECT_EQ(horse->Plural, "horses");
    EXPECT_EQ(horse->Code, "HORS");
    EXPECT_EQ(t2.Items.size(), 0u);
}

// The skill defaults hold only for a code with no known level, since a new level otherwise copies
// from one. The repeated lookups of "Tower" return the same record.
TEST_F(RefDataTest, NewRecordsHaveTheirDefaults) {
    TTurn& t1 = AddTurn(1);
    TItemData* item = t1.FindOrAddItem("HORS");
    EXPECT_EQ(item->Type, ItemType::Unknown);
    EXPECT_EQ(item->Weight, 0);
    EXPECT_EQ(item->ProduceSkill, nullptr);
    TSkillData* skill = t1.FindOrAddSkill("COMB", 2);
    EXPECT_TRUE(skill->Common);
    EXPECT_FALSE(skill->Magic);
    EXPECT_TRUE(skill->BasedOn.empty());
    EXPECT_TRUE(skill->Specialists.empty());
    EXPECT_EQ(skill->Level, 2);
    EXPECT_TRUE(t1.FindOrAddStruct("Tower")->CanEnter);
    EXPECT_FALSE(t1.FindOrAddStruct("Tower")->Transport);
    EXPECT_EQ(t1.FindOrAddTerrain("plain")->MoveRate, 0);
    EXPECT_EQ(t1.FindOrAddWeather("clear")->Icon, 0);
}

// A lookup leaves the Unseen mark as it is, and the weight rules do not ask for it: two horses of
// 50 weigh 100.
TEST_F(RefDataTest, UnseenDefaultRecordStillWeighs) {
    TItemData* horse = History().FindOrAddItem("HORS");
    horse->Unseen = true; // as the default data leaves it
    horse->Type = ItemType::Horses;
    horse->Weight = 50;
    TTurn& t1 = AddTurn(1);
    EXPECT_EQ(t1.FindOrAddItem("HORS"), horse);
    EXPECT_TRUE(horse->Unseen); // only a report reader clears it
    TUnit unit;
    unit.Items.push_back({horse, 2, 0});
    EXPECT_EQ(TotalWeight(unit), 100);
}

// A skill's key is its code together with its level. FindSkill follows the same view of earlier
// turns as FindOrAddSkill but returns null on a miss and adds nothing.
TEST_F(RefDataTest, SkillLevelsAreSeparateRecords) {
    TTurn& t1 = AddTurn(1);
    TSkillData* l1 = t1.FindOrAddSkill("COMB", 1);
    TSkillData* l2 = t1.FindOrAddSkill("COMB", 2);
    EXPECT_NE(l1, l2);
    EXPECT_EQ(t1.FindSkill("COMB", 1), l1);
    EXPECT_EQ(t1.FindSkill("COMB", 3), nullptr);
    EXPECT_EQ(History().FindSkill("COMB", 1), nullptr);
    TTurn& t2 = AddTurn(2);
    EXPECT_EQ(t2.FindSkill("COMB", 2), l2);
    TSkillData* late = t2.FindOrAddSkill("COMB", 5);
    EXPECT_EQ(t1.FindSkill("COMB", 5), nullptr);
    // Level 5 exists only in turn 2, so turn 1 makes its own.
    EXPECT_NE(t1.FindOrAddSkill("COMB", 5), late);
}

// A new level takes Common, Magic, BasedOn and Specialists from a known level of the same code.
// The description belongs to a single level and stays empty.
TEST_F(RefDataTest, NewSkillLevelInheritsFromKnownLevels) {
    TItemData* elf = History().FindOrAddItem("HELF");
    TSkillData* known = History().FindOrAddSkill("FIRE", 1);
    known->Common = false;
    known->Magic = true;
    known->BasedOn = "FORC";
    known->Specialists.push_back(elf);
    known->Description = "level one only";
    known->Name = "fire";
    History().FindOrAddSkill("COMB", 1)->Magic = true; // another skill: not copied

    TTurn& t1 = AddTurn(1);
    TSkillData* l3 = t1.FindOrAddSkill("FIRE", 3);
    EXPECT_FALSE(l3->Common);
    EXPECT_TRUE(l3->Magic);
    EXPECT_EQ(l3->BasedOn, "FORC");
    ASSERT_EQ(l3->Specialists.size(), 1u);
    EXPECT_EQ(l3->Specialists[0], elf);
    EXPECT_TRUE(l3->Description.empty());
    // Each record holds its own list of races.
    l3->Specialists.clear();
    // The lists are separate, though both pointed to the same race record.
    EXPECT_EQ(known->Specialists.size(), 1u);
    EXPECT_FALSE(t1.FindOrAddSkill("MINI", 1)->Magic);

    // The last known level wins.
    l3->BasedOn = "SPIR";
    EXPECT_EQ(t1.FindOrAddSkill("FIRE", 4)->BasedOn, "SPIR");
    // Level 4 copied from level 3 in turn 1, not from level 1 in the history. The list emptied
    // above therefore stays empty and is not filled up from the older level.
    EXPECT_TRUE(t1.FindOrAddSkill("FIRE", 4)->Specialists.empty());
}

// Moves ownership of a record from a turn's list to the history's. The record keeps its address,
// so pointers to it stay valid, and turn 1, which could not see it before, now finds it.
TEST_F(RefDataTest, EditedRecordMovesIntoTheHistory) {
    AddTurn(1);
    TTurn& t2 = AddTurn(2);
    TItemData* sword = t2.FindOrAddItem("SWOR");
    sword->Weight = 1; // the editor's change
    // Take gives an empty pointer for a list that does not hold the record, so only the owning
    // turn hands it over.
    for (size_t i = 1; i < game->Turns.size(); ++i)
        if (auto taken = game->Turns[i]->Items.Take(sword)) History().Items.Add(std::move(taken));

    EXPECT_TRUE(t2.Items.empty());
    ASSERT_FALSE(History().Items.empty());
    EXPECT_EQ(History().Items[History().Items.size() - 1], sword);
    EXPECT_EQ(History().FindOrAddItem("SWOR"), sword);
    EXPECT_EQ(TurnNum(1).FindOrAddItem("SWOR"), sword);
    EXPECT_EQ(t2.FindOrAddItem("SWOR"), sword);
    EXPECT_TRUE(t2.Items.empty());
    // Destroying the game now destroys the record once, with the history.
}

// A list may hold several records with one key, and Find returns the first of them. Taking that
// one out must bring the next forward instead of losing the key.
TEST(RefListTest, TakeKeepsTheFirstRemainingRecordPerKey) {
    TItemDataStore list;
    TItemData* a = list.Add(std::make_unique<TItemData>("HORS"));
    TItemData* b = list.Add(std::make_unique<TItemData>("HORS"));
    TItemData* c = list.Add(std::make_unique<TItemData>("WAGO"));
    EXPECT_EQ(list.Find("HORS"), a);
    // The returned owner is a temporary, so the record is destroyed at the end of this statement
    // and c must not be followed afterwards.
    EXPECT_EQ(list.Take(c).get(), c);
    EXPECT_EQ(list.Find("WAGO"), nullptr);
    auto taken = list.Take(a);
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(list.Find("HORS"), b);
    // Still a valid address, as taken owns the record; a second Take finds nothing and changes
    // nothing.
    EXPECT_EQ(list.Take(a), nullptr);
    EXPECT_EQ(list.size(), 1u);
    auto all = list.TakeAll();
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(list.Find("HORS"), nullptr);
    EXPECT_TRUE(list.empty());
}

// A new skill level copies from the latest record of another level; the store answers
// that without a scan, also once a level has two records or records were taken out.
TEST(RefListTest, SkillStoreFindsTheLatestRecordOfAnotherLevel) {
    TSkillDataStore list;
    auto add = [&](const char* code, int level) {
        return list.Add(std::make_unique<TSkillData>(code, level));
    };
    TSkillData* l1 = add("FIRE", 1);
    EXPECT_EQ(list.LatestOtherLevel("FIRE", 1), nullptr);
    EXPECT_EQ(list.LatestOtherLevel("FIRE", 3), l1);
    TSkillData* l2 = add("FIRE", 2);
    add("COMB", 1);
    TSkillData* l2again = add("FIRE", 2); // a level folded in from another turn
    // Both level 2 records are passed over, though one is the latest, which leaves level 1.
    EXPECT_EQ(list.LatestOtherLevel("FIRE", 2), l1);
    EXPECT_EQ(list.LatestOtherLevel("FIRE", 1), l2again);
    EXPECT_EQ(list.LatestOtherLevel("FIRE", 3), l2again);
    EXPECT_EQ(list.LatestOtherLevel("MINI", 1), nullptr);

    EXPECT_EQ(list.Take(l2again).get(), l2again);
    // With the later level 2 record gone, the answer falls back to the earlier one.
    EXPECT_EQ(list.LatestOtherLevel("FIRE", 1), l2);
    EXPECT_EQ(list.Take(l1).get(), l1);
    // Only a level 2 record of this code remains, and the asked level itself does not count.
    EXPECT_EQ(list.LatestOtherLevel("FIRE", 2), nullptr);
    list.TakeAll();
    EXPECT_EQ(list.LatestOtherLevel("FIRE", 1), nullptr);
}
