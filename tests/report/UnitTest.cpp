// Unit lines and objects inside region blocks.
#include "ReportFixture.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace hq;
using namespace hq::test;

using UnitTest = ReportTest;

namespace {

using Amount = std::pair<std::string, int>;
using Level = std::tuple<std::string, int, int>; // code, level, days

// Keeps the order of the unit's list, so the comparisons below check the order of the items as
// well as their codes and amounts.
std::vector<Amount> Items(const TUnit& u) {
    std::vector<Amount> items;
    for (const TItem& i : u.Items)
        items.emplace_back(i.Data->Code, i.Amount);
    return items;
}

// Serves both the known skills and the ones a unit can study. The level sits in the shared skill
// record, while the days belong to the unit's own entry, which is why they are read from different
// places.
std::vector<Level> Skills(const TUnitSkillList& skills) {
    std::vector<Level> list;
    for (const TSkill& s : skills)
        list.emplace_back(s.Data->Code, s.Data->Level, s.Days);
    return list;
}

// Flags are numbered from 1 to 8, and index 0 is not looked at. The result is in ascending order,
// whatever order the words had in the report line.
std::vector<int> Flags(const TUnit& u) {
    std::vector<int> flags;
    for (int n = 1; n <= 8; ++n)
        if (u.Flags[n]) flags.push_back(n);
    return flags;
}

// Compares pointers, so it asks for this very unit and not for one with the same number or name.
bool Lists(const TUnitList& units, const TUnit* u) {
    return std::find(units.begin(), units.end(), u) != units.end();
}

} // namespace

TEST_F(UnitTest, OwnUnitLineGivesEveryPart) {
    ASSERT_EQ(
        Read(Report(Block(
            10, 12, "plain", "Hopewell",
            "* Scouts (1234), on guard, Wanderers (27), avoiding, behind, revealing faction,\n"
            "  consuming unit's food, 2 leaders [LEAD], 300 silver [SILV]. Weight: 20.\n"
            "  Capacity: 0/0/30/0. Skills: combat [COMB] 1 (30), stealth [STEA] 2 (90).\n"
            "  Combat spell: fire [FIRE] 1. Can Study: tactics [TACT], stealth [STEA]; Our\n"
            "  scouts. They see.\n"))),
        TReadResult::Read)
        << LogText();
    // The line has "on guard" before the faction and the other flags after it, and it wraps in the
    // middle of several parts. The checks below show that neither the position nor the wrapping
    // loses anything.
    const TUnit* u = Unit(1234);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Name, "Scouts");
    EXPECT_EQ(u->Faction, game->PlayerFaction());
    // The same unit is reached in two ways: through its own faction pointer and through the list
    // that the region keeps for faction 27. Both have to be kept in step.
    EXPECT_TRUE(Lists(Region(10, 12)->FindLocalFaction(27)->Units, u));
    EXPECT_EQ(u->Region, Region(10, 12));
    EXPECT_EQ(u->Struct, nullptr);
    EXPECT_EQ(Flags(*u), (std::vector<int>{2, 3, 5, 7}));
    // Consume is 0 when the line says nothing, 1 for the unit's food and 2 for the faction's food.
    EXPECT_EQ(u->Consume, 1);
    EXPECT_EQ(Items(*u), (std::vector<Amount>{{"LEAD", 2}, {"SILV", 300}}));
    EXPECT_EQ(Skills(u->Skills), (std::vector<Level>{{"COMB", 1, 30}, {"STEA", 2, 90}}));
    // An ASSERT, because the two lines after it go through the pointer and would crash the whole
    // test program on null.
    ASSERT_NE(u->CombatSpell, nullptr);
    EXPECT_EQ(u->CombatSpell->Code, "FIRE");
    EXPECT_EQ(u->CombatSpell->Level, 1);
    // A known skill is studied at its next level; an unknown one at the level shown.
    EXPECT_EQ(Skills(u->CanStudy), (std::vector<Level>{{"TACT", 1, 0}, {"STEA", 3, 0}}));
    // Stealth is known at level 2, so the entry points to the record for level 3. Nothing else in
    // the line mentions that level, yet its record has the name, taken from the study list.
    EXPECT_EQ(u->CanStudy[1].Data->Name, "stealth");
    // Periods inside the description stay; a final one would go.
    EXPECT_EQ(u->Description, "Our scouts. They see");
}

TEST_F(UnitTest, UnitLineShapes) {
    // A thing without a number counts as one, so "man [MAN]" gives {"MAN", 1}, and the unfinished
    // Longship is one LONG whatever it still needs. Faction 0 with an empty name stands for a line
    // that shows no faction. In the Mule's line six flag phrases give four numbers, so phrases and
    // numbers do not pair off one to one.
    struct Case {
        std::string line;
        int num;
        std::string name;
        int faction;
        std::string factionName;
        std::vector<int> flags;
        int consume;
        std::vector<Amount> items;
        std::string description;
    } cases[] = {
        {"- Bandits (66), 10 men [MAN].", 66, "Bandits", 0, "", {}, 0, {{"MAN", 10}}, ""},
        {"- Guards (7), on guard, 10 men [MAN].", 7, "Guards", 0, "", {5}, 0, {{"MAN", 10}}, ""},
        {"- Priest (10), Temple Folk (33), man [MAN]; Prays a lot.",
         10,
         "Priest",
         33,
         "Temple Folk",
         {},
         0,
         {{"MAN", 1}},
         "Prays a lot"},
        {"* Mule (9), Wanderers (27), holding, receiving no aid, revealing unit, taxing, won't "
         "cross water, sharing, consuming faction's food, 2 mules [MULE]. Weight: 100; A unit. "
         "With periods.",
         9,
         "Mule",
         27,
         "Wanderers",
         {1, 4, 6, 8},
         2,
         {{"MULE", 2}},
         "A unit. With periods"},
        // Parentheses in the items do not hide the head, found from the left.
        {"* Unit (237), Lamplighters (4), holding, revealing faction, unfinished Longship "
         "[LONG] (needs 6), 4 wood [WOOD]. Weight: 250. Capacity: 0/0/15/0. Skills: none.",
         237,
         "Unit",
         4,
         "Lamplighters",
         {4, 7},
         0,
         {{"LONG", 1}, {"WOOD", 4}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Starts from an empty game, so that the count of exactly one unit below holds for this
        // line alone.
        NewGame("t");
        ASSERT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell", c.line + "\n"))),
                  TReadResult::Read)
            << LogText();
        const TUnit* u = Unit(c.num);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(UnitCount(), 1u);
        EXPECT_EQ(u->Name, c.name);
        // Even a unit shown without a faction has a faction object, number 0. Code that follows
        // the pointer can rely on this for units read from such lines.
        ASSERT_NE(u->Faction, nullptr);
        EXPECT_EQ(u->Faction->Num, c.faction);
        EXPECT_EQ(u->Faction->Name, c.factionName);
        // The region keeps a local list for faction 0 too, so units of unknown allegiance can
        // still be found by region.
        EXPECT_TRUE(Lists(Region(10, 12)->FindLocalFaction(c.faction)->Units, u));
        EXPECT_EQ(Flags(*u), c.flags);
        EXPECT_EQ(u->Consume, c.consume);
        EXPECT_EQ(Items(*u), c.items);
        EXPECT_EQ(u->Description, c.description);
    }
}

// "Faction 12" in the place of flags and items names the faction of a unit shown without one.
TEST_F(UnitTest, FactionNamedAmongTheItems) {
    ASSERT_EQ(
        Read(Report(Block(10, 12, "plain", "Hopewell", "- Spy (8), Faction 12, man [MAN].\n"))),
        TReadResult::Read)
        << LogText();
    // The name and the number both come from the one phrase: the faction is called "Faction 12" in
    // full, and the phrase leaves no trace among the items.
    const TUnit* u = Unit(8);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Faction->Num, 12);
    EXPECT_EQ(u->Faction->Name, "Faction 12");
    EXPECT_TRUE(Lists(Region(10, 12)->FindLocalFaction(12)->Units, u));
    EXPECT_EQ(Items(*u), (std::vector<Amount>{{"MAN", 1}}));
    // The unit stays listed with the unknown faction that made it.
    ASSERT_EQ(game->CurTurn().Factions[0]->Units.size(), 1u);
    // The unit's faction pointer and the list that owns the unit differ from here on: the pointer
    // says 12, while the unit sits in the list of faction 0. Going through the units of faction 12
    // would miss it, but the region's list for 12 has it.
    EXPECT_EQ(game->CurTurn().Factions[0]->Units[0].get(), u);
}

// A faction word without a number loses its block, not the report.
TEST_F(UnitTest, UnreadableFactionNumberAbandonsTheBlock) {
    // Three ways to miss a number: no digit, digits with a letter stuck to them, and nothing at
    // all. "12b" must not be read as 12.
    for (const std::string bad : {"Faction x", "Faction 12b", "Faction "}) {
        SCOPED_TRACE(bad);
        NewGame("t");
        // Unit 9 follows the bad line in the same block and is lost with it. Unit 10 stands in the
        // next block, where reading starts afresh.
        EXPECT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell",
                                    "- Spy (8), " + bad +
                                        ", man [MAN].\n"
                                        "- Next (9), man [MAN].\n") +
                              Block(11, 13, "plain", "Hopewell", "- Other (10), man [MAN].\n"))),
                  TReadResult::ReadWithErrors);
        // One error for the whole block: the lines skipped after the bad one add none of their
        // own.
        ASSERT_EQ(ErrorLines().size(), 1u) << LogText();
        // rfind with position 0 can match just at the very start, so this tests for a prefix. The
        // rest of the message quotes report text and is left open.
        EXPECT_EQ(ErrorLines()[0].rfind("Number expected, but not found in \"", 0), 0u);
        EXPECT_EQ(Unit(9), nullptr);
        ASSERT_NE(Unit(10), nullptr);
        EXPECT_EQ(Unit(10)->Region, Region(11, 13));
    }
}

// Other factions' units carry "- " or the player's attitude to them, also inside objects.
TEST_F(UnitTest, EveryUnitMarkerIsAUnit) {
    for (const std::string marker : {"- ", "= ", ": ", "% ", "! "}) {
        SCOPED_TRACE(marker);
        NewGame("t");
        // The same marker is tried at the margin and indented under an object, with an own unit
        // marked "* " in between. The last unit shows no faction and ends up with the unknown one.
        ASSERT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell",
                                    marker +
                                        "Outside (40), Others (4), man [MAN].\n"
                                        "\n"
                                        "+ Tower [1] : Tower, needs 7.\n"
                                        "  " +
                                        marker +
                                        "Inside (41), Others (4), man [MAN].\n"
                                        "  * Mine (42), Wanderers (27), man [MAN].\n"
                                        "  " +
                                        marker + "Last (43), man [MAN].\n"))),
                  TReadResult::Read)
            << LogText();
        EXPECT_EQ(UnitCount(), 4u);
        TRegion* r = Region(10, 12);
        ASSERT_EQ(r->Structs.size(), 1u);
        const TStruct* tower = r->Structs[0].get();
        ASSERT_NE(Unit(40), nullptr);
        EXPECT_EQ(Unit(40)->Struct, nullptr);
        // The tower lists its units in report order, whoever they belong to, and unit 40, which
        // stands before the object line, is not among them.
        EXPECT_EQ(tower->Units, (TUnitList{Unit(41), Unit(42), Unit(43)}));
        for (int n : {41, 42, 43})
            EXPECT_EQ(Unit(n)->Struct, tower) << n;
        // The region's faction list runs across the object's border: 40 is outside and 41 inside,
        // and both are in it.
        EXPECT_EQ(r->FindLocalFaction(4)->Units, (TUnitList{Unit(40), Unit(41)}));
        EXPECT_EQ(Unit(43)->Faction, game->CurTurn().Factions[0].get());
    }
}

TEST_F(UnitTest, ObjectLines) {
    // Needs is 0 when the line does not mention it. The number counts as Needs only behind that
    // word: the Longship's line has many others, such as "100/150" and "MaxSpeed: 4", and still
    // gives 0.
    struct Case {
        std::string lines;
        std::string name;
        int num;
        std::string type;
        int needs;
    } cases[] = {
        {"+ Ship [101] : Longboat, needs 20.", "Ship", 101, "Longboat", 20},
        {"+ Tower [1] : Tower.", "Tower", 1, "Tower", 0},
        {"+ Dummy [1] : Shaft, contains an inner location.", "Dummy", 1, "Shaft", 0},
        {"+ Grey Gull [102] : Longship; 0% damaged; Load: 100/150; Sailors: 5/4;\n"
         "  MaxSpeed: 4; A black hull.",
         "Grey Gull", 102, "Longship", 0},
        {"+ Hall [3] : Building, needs 9; An old\n  hall.", "Hall", 3, "Building", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        NewGame("t");
        // A unit before the object, two indented under it and one back at the margin after a blank
        // line. Units 54 and 57 show where the object begins and ends.
        ASSERT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell",
                                    "* First (54), Wanderers (27), man [MAN].\n"
                                    "\n" +
                                        c.lines +
                                        "\n"
                                        "  * Sailors (55), Wanderers (27), 4 men [MAN].\n"
                                        "  - Guest (56), Others (4), man [MAN].\n"
                                        "\n"
                                        "* After (57), Wanderers (27), man [MAN].\n"))),
                  TReadResult::Read)
            << LogText();
        TRegion* r = Region(10, 12);
        ASSERT_EQ(r->Structs.size(), 1u);
        const TStruct* s = r->Structs[0].get();
        EXPECT_EQ(s->Name, c.name);
        EXPECT_EQ(s->Num, c.num);
        ASSERT_NE(s->Data, nullptr);
        EXPECT_EQ(s->Data->Name, c.type);
        // A type met on an object line does not count as Unseen.
        EXPECT_FALSE(s->Data->Unseen);
        EXPECT_EQ(s->Needs, c.needs);
        // Units under the object are in it, in the region and in their faction.
        EXPECT_EQ(s->Units, (TUnitList{Unit(55), Unit(56)}));
        EXPECT_EQ(Unit(55)->Struct, s);
        EXPECT_EQ(Unit(54)->Struct, nullptr);
        EXPECT_EQ(Unit(57)->Struct, nullptr);
        // Unit 55 keeps its place between 54 and 57, so being inside an object does not change the
        // order in the faction's list.
        EXPECT_EQ(r->FindLocalFaction(27)->Units, (TUnitList{Unit(54), Unit(55), Unit(57)}));
        EXPECT_TRUE(Lists(r->FindLocalFaction(4)->Units, Unit(56)));
        ASSERT_EQ(game->PlayerFaction()->Units.size(), 3u);
        // The player's own list has the same order: 54, 55, 57, with the guest of faction 4 left
        // out.
        EXPECT_EQ(game->PlayerFaction()->Units[1].get(), Unit(55));
    }
}

// A unit line with a number that cannot be read is taken apart before anything of it
// enters the turn: no unit, no new faction, no item or skill learned; its block ends there.
TEST_F(UnitTest, UnreadableUnitLineAddsNothing) {
    // The unreadable spot moves through the parts of a line: the unit's number, a price, the
    // faction, the days and level of a skill, the combat spell and the study list. Where it comes
    // after the swords, a reader that stored things as it went would leave SWOR behind in the
    // turn.
    const std::string lines[] = {
        "- Spy (x), Others (14), 2 swords [SWOR].",
        "- Spy (8), Others (14), 2 swords [SWOR], 3 axes [AXES] at $x.",
        "- Spy (8), Faction 14x, 2 swords [SWOR].",
        "* Spy (8), Wanderers (27), 2 swords [SWOR]. Skills: tactics [TACT] 1 (x).",
        "* Spy (8), Wanderers (27), 2 swords [SWOR]. Skills: tactics [TACT] y (30).",
        "* Spy (8), Wanderers (27), 2 swords [SWOR]. Skills: tactics [TACT] 1 (30). Combat\n"
        "  spell: fire [FIRE] z.",
        "* Spy (8), Wanderers (27), 2 swords [SWOR]. Skills: tactics [TACT] 1 (30). Can\n"
        "  Study: fire [FIRE] z.",
    };
    for (const std::string& bad : lines) {
        SCOPED_TRACE(bad);
        NewGame("t");
        // The bad line stands between two good ones. Unit 7 was finished before it and stays,
        // while unit 9 is skipped along with the rest of the block.
        EXPECT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell",
                                    "* First (7), Wanderers (27), man [MAN].\n" + bad +
                                        "\n"
                                        "* After (9), Wanderers (27), man [MAN].\n") +
                              Block(11, 13))),
                  TReadResult::ReadWithErrors);
        ASSERT_EQ(ErrorLines().size(), 1u) << LogText();
        EXPECT_EQ(ErrorLines()[0].rfind("Number expected, but not found in \"", 0), 0u);
        EXPECT_EQ(UnitCount(), 1u);
        // One unit in the player's list and one in the region's list: the Spy must not be left in
        // either of them, as a half-made unit would be.
        EXPECT_EQ(Player()->Units.size(), 1u);
        EXPECT_EQ(Region(10, 12)->FindLocalFaction(27)->Units, TUnitList{Unit(7)});
        // These two are the unknown faction and the player's. Others (14) would be a third if the
        // line had been entered before its last number was read.
        EXPECT_EQ(Turn().Factions.size(), 2u);
        // The turn's item and skill records are shared by its units, so a leftover from a dropped
        // line would show up as something the faction has learned of.
        for (const std::string code : {"SWOR", "AXES"})
            EXPECT_EQ(Turn().Items.Find(code), nullptr) << code;
        for (const std::string code : {"TACT", "FIRE"})
            EXPECT_EQ(Turn().FindSkill(code, 1), nullptr) << code;
        // The next block is read.
        EXPECT_TRUE(Region(11, 13)->FullInfo);
    }
}

// Many codes, short and long, of every length: every item
// of two units finds the record of its own code, and both units the same records.
TEST_F(UnitTest, EveryCodeFindsItsOwnRecord) {
    std::vector<std::string> codes;
    // A fixed start value gives the same codes in every run, so a failure can be repeated.
    std::uint32_t seed = 7;
    while (codes.size() < 300) {
        // Unsigned arithmetic wraps at 32 bits by definition, which this generator counts on. The
        // first step gives 7 * 1664525 + 1013904223 = 1025555898.
        seed = seed * 1664525 + 1013904223;
        // Lengths run from 1 to 10. The low bits of such a generator repeat quickly, so they are
        // shifted away first: 1025555898 >> 8 is 4006077, and its remainder by 10 is 7, which
        // makes the first code 8 letters long.
        std::string code(1 + (seed >> 8) % 10, 'A');
        for (char& c : code) {
            seed = seed * 1664525 + 1013904223;
            c = static_cast<char>('A' + (seed >> 16) % 26);
        }
        // Repeats are likely among the shortest codes, as there are just 26 of one letter. They
        // are dropped, because two items with one code would share a record and spoil the
        // comparison by index.
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
    std::string items;
    // Amounts start at 2, so the name shown is a plural one, which is checked below. The index in
    // the name ties it to its code: the first item reads "2 things 0" and its code.
    for (size_t i = 0; i < codes.size(); ++i)
        items +=
            ", " + std::to_string(i + 2) + " things " + std::to_string(i) + " [" + codes[i] + "]";
    ASSERT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell",
                                "* Scout (5), Wanderers (27)" + items +
                                    ".\n"
                                    "* Guard (6), Wanderers (27)" +
                                    items + ".\n"))),
              TReadResult::Read)
        << LogText();
    ASSERT_NE(Unit(5), nullptr);
    ASSERT_NE(Unit(6), nullptr);
    ASSERT_EQ(Unit(5)->Items.size(), codes.size());
    ASSERT_EQ(Unit(6)->Items.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        EXPECT_EQ(Unit(5)->Items[i].Data->Code, codes[i]);
        EXPECT_EQ(Unit(5)->Items[i].Data->Plural, "things " + std::to_string(i));
        // This compares pointers: the second unit must find the records that the first one's line
        // made, and not get equal copies.
        EXPECT_EQ(Unit(6)->Items[i].Data, Unit(5)->Items[i].Data);
    }
}
