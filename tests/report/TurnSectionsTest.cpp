// Faction-wide sections: skill reports, attitudes, errors, events, battles.
#include "ReportFixture.h"

#include <gtest/gtest.h>

using namespace hq;
using namespace hq::test;

using TurnSectionsTest = ReportTest;

namespace {

// A report whose top carries the given sections, with one region holding units 5 and 6.
std::string WithSections(const std::string& sections, const std::string& attitudes = "") {
    std::string text = Report(Block(10, 12, "plain", "Hopewell",
                                    "* Scout (5), Wanderers (27), man [MAN].\n"
                                    "- Guard (6), Others (40), man [MAN].\n"));
    // The first blank line of the report ends its top. The given text lands right behind it, so it
    // must bring its own closing blank line, or its last line would run into what follows.
    const size_t head = text.find("\n\n") + 2;
    text.insert(head, sections);
    // An empty second argument keeps the attitudes that Report writes. The search runs after the
    // insert, so the offsets already count the added sections.
    if (!attitudes.empty()) {
        const size_t from = text.find("Declared Attitudes");
        // The cut takes in the first of the two newlines before "Unclaimed" and leaves the second,
        // which is the blank line between the parts. The replacement must therefore end in a
        // newline of its own.
        text.replace(from, text.find("\n\nUnclaimed") + 1 - from, attitudes);
    }
    return text;
}

} // namespace

TEST_F(TurnSectionsTest, SkillReportsDescribeTheirLevels) {
    // The first entry wraps onto an indented line, while the second and third follow each other
    // without a blank line. An entry thus has to end where a new one starts at the margin, and not
    // just at a blank line.
    ASSERT_EQ(Read(WithSections("Skill reports:\n"
                                "\n"
                                "combat [COMB] 1: A unit with this skill\n"
                                "  fights well. Costs 10 silver.\n"
                                "\n"
                                "stealth [STEA]: Hides a unit.\n"
                                "combat [COMB] 2: Fights better.\n"
                                "\n"
                                "Item reports:\n"
                                "\n"
                                "longbow [LBOW], weight 1: a bow.\n"
                                "\n")),
              TReadResult::Read)
        << LogText();
    struct Case {
        std::string code;
        int level;
        std::string name, description;
    } cases[] = {
        {"COMB", 1, "combat", "A unit with this skill fights well. Costs 10 silver."},
        {"STEA", 1, "stealth", "Hides a unit."}, // no level shown: level 1
        {"COMB", 2, "combat", "Fights better."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + std::to_string(c.level));
        // A skill is looked up by code and level together, so COMB 1 and COMB 2 are two records
        // with their own descriptions.
        const TSkillData* s = game->CurTurn().FindSkill(c.code, c.level);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Name, c.name);
        EXPECT_EQ(s->Description, c.description);
        EXPECT_FALSE(s->Unseen);
    }
    // The item reports after them are no skills.
    EXPECT_EQ(game->CurTurn().FindSkill("LBOW", 1), nullptr);
}

TEST_F(TurnSectionsTest, AttitudesSetTheDefaultAndEachListedFaction) {
    // One name is broken across two lines here. It must come out as "Sailors of the Deep", with a
    // single space where the line break and the indent were.
    const std::string lines = "Hostile : Raiders (44).\n"
                              "Unfriendly : none.\n"
                              "Neutral : Traders (41), Sailors of the\n"
                              "  Deep (42).\n"
                              "Friendly : none.\n"
                              "Ally : Foo (12), Bar (13).\n";
    // Hostile to Ally count from 1 to 5. A word outside that scale, such as "Grumpy", gives 0 and
    // does not fail the report.
    struct Case {
        std::string defaultWord;
        int attitude;
    } cases[] = {{"Neutral", 3}, {"Unfriendly", 2}, {"Ally", 5}, {"Grumpy", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultWord);
        // A fresh game for each default word, so that factions and attitudes of the previous pass
        // cannot satisfy the checks.
        NewGame("t");
        ASSERT_EQ(
            Read(WithSections("", "Declared Attitudes (default " + c.defaultWord + "):\n" + lines)),
            TReadResult::Read)
            << LogText();
        EXPECT_EQ(game->PlayerFaction()->Attitude, c.attitude);
    }
    // Unknown, player, 40 of the unit line and the five listed: "none." adds nothing.
    EXPECT_EQ(game->CurTurn().Factions.size(), 8u);
    // These checks run on the game of the last pass, the one with the unknown default word. They
    // show that the listed factions get their own attitudes even when the default cannot be
    // understood. The faction count is taken before the lookups below, so they cannot alter it.
    struct Listed {
        int num;
        std::string name;
        int attitude;
    } listed[] = {{44, "Raiders", 1},
                  {41, "Traders", 3},
                  {42, "Sailors of the Deep", 3},
                  {12, "Foo", 5},
                  {13, "Bar", 5}};
    for (const Listed& l : listed) {
        SCOPED_TRACE(l.num);
        // Factions named only here are still factions of the turn.
        const TFaction* f = game->CurTurn().FindOrAddFaction(l.num);
        EXPECT_EQ(f->Name, l.name);
        EXPECT_EQ(f->Attitude, l.attitude);
    }
}

TEST_F(TurnSectionsTest, ErrorsAndEventsGoToTheirUnitsOrTheTurn) {
    // The sections mix messages that start with a unit's name and number with ones that don't.
    // Unit 5 appears twice among the errors, and some messages wrap.
    ASSERT_EQ(Read(WithSections("Errors during turn:\n"
                                "Scout (5): Not enough silver.\n"
                                "The world shakes.\n"
                                "Ghost (99): Boo.\n"
                                "Scout (5): A long message that\n"
                                "  goes on here.\n"
                                "\n"
                                "Events during turn:\n"
                                "Guard (6): Earns 30 silver.\n"
                                "A comet is seen.\n"
                                "Scout (5): Walks from plain (10,12) in Hopewell to\n"
                                "  plain (11,13) in Hopewell.\n"
                                "\n")),
              TReadResult::Read)
        << LogText();
    // Both messages are kept in report order, without the "Scout (5): " in front, and the wrapped
    // one is joined by a single space.
    EXPECT_EQ(Unit(5)->Errors,
              (TStringList{"Not enough silver.", "A long message that goes on here."}));
    EXPECT_EQ(game->CurTurn().Errors,
              TStringList{"The world shakes."}); // unit 99 is nowhere: dropped
    EXPECT_EQ(Unit(6)->Events, TStringList{"Earns 30 silver."});
    // The message holds parentheses and numbers of its own. The unit is taken from the start of
    // the line, so "(10,12)" further on does not mislead the reader.
    EXPECT_EQ(Unit(5)->Events,
              TStringList{"Walks from plain (10,12) in Hopewell to plain (11,13) in Hopewell."});
    EXPECT_EQ(game->CurTurn().Events, TStringList{"A comet is seen."});
    EXPECT_TRUE(Unit(6)->Errors.empty());
}

// Each battle opens, after a blank line, with a line ending in "!" that names its region.
TEST_F(TurnSectionsTest, EachBattleGoesToItsOwnRegion) {
    // Two battles belong to (10,12), with one for (20,20) between them. "Bandits (66) is
    // destroyed!" also follows a blank line and ends in "!", but it names no region and so stays
    // inside the running battle.
    ASSERT_EQ(Read(WithSections("Battles during turn:\n"
                                "Bandits (66) attacks Scout (5) in plain\n"
                                "  (10,12) in Hopewell!\n"
                                "\n"
                                "Bandits (66) is destroyed!\n"
                                "\n"
                                "Wolves (70) attack Guard (6) in swamp (20,20) in Fen!\n"
                                "\n"
                                "Wolves (70) is routed!\n"
                                "\n"
                                "Trolls (71) attack Scout (5) in plain (10,12) in Hopewell!\n"
                                "Trolls (71) loses 3.\n"
                                "\n"
                                "Events during turn:\n"
                                "Scout (5): Survives.\n"
                                "\n")),
              TReadResult::Read)
        << LogText();
    ASSERT_NE(Region(10, 12)->Battle, nullptr);
    // The third battle is appended to the first one's lines and does not replace them. Blank lines
    // are kept as empty strings, including the one before the next heading, while the wrapped
    // opening line is joined into one.
    EXPECT_EQ(*Region(10, 12)->Battle,
              (TStringList{"Bandits (66) attacks Scout (5) in plain (10,12) in Hopewell!", "",
                           "Bandits (66) is destroyed!", "",
                           "Trolls (71) attack Scout (5) in plain (10,12) in Hopewell!",
                           "Trolls (71) loses 3.", ""}));
    // A battle in a region the report does not describe makes a record for it.
    const TRegion* fen = Region(20, 20);
    ASSERT_NE(fen, nullptr);
    EXPECT_FALSE(fen->FullInfo);
    EXPECT_EQ(fen->Terrain->Name, "swamp");
    EXPECT_EQ(fen->Name, "Fen");
    ASSERT_NE(fen->Battle, nullptr);
    // Guard (6) stands in (10,12), yet the battle is filed under (20,20): the region named in the
    // opening line decides, not the place of the units.
    EXPECT_EQ(*fen->Battle, (TStringList{"Wolves (70) attack Guard (6) in swamp (20,20) in Fen!",
                                         "", "Wolves (70) is routed!", ""}));
    // The events heading ends the last battle, and the section after it is read as usual.
    EXPECT_EQ(Unit(5)->Events, TStringList{"Survives."});
}

TEST_F(TurnSectionsTest, BattlesRunningToTheEndFailTheReport) {
    std::string text = WithSections("Battles during turn:\n"
                                    "Bandits (66) attacks Scout (5) in plain (10,12) in Hopewell!\n"
                                    "\n");
    // This cuts the attitudes, from their heading up to "Unclaimed". Without that heading behind
    // the battle nothing stops its lines, and reading goes on to the end of the text.
    text.erase(text.find("Declared"), text.find("Unclaimed") - text.find("Declared"));
    EXPECT_EQ(Read(text), TReadResult::Failed);
    EXPECT_EQ(ErrorLines().back(), "Read after end of report");
    // A failed report keeps no turn.
    ASSERT_EQ(game->Turns.size(), 1u);
    // Comparing addresses shows that the current turn is the history turn itself, and not a
    // half-filled turn or a copy.
    EXPECT_EQ(&game->CurTurn(), &game->HistoryTurn());
}
