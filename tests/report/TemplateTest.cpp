// The orders template at the end of a report.
#include "ReportFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace hq;
using namespace hq::test;

using TemplateTest = ReportTest;

namespace {

// Two units of the player's faction 27 and one of faction 4, for the units argument of Block.
// Guard (66) is there so that a template can name a unit that exists but is not the player's.
const std::string Units = "* Scout (5), Wanderers (27), man [MAN].\n"
                          "* Miner (6), Wanderers (27), man [MAN].\n"
                          "- Guard (66), Others (4), man [MAN].\n";

} // namespace

TEST_F(TemplateTest, OrdersGoToTheUnitOfTheirUnitLine) {
    // Orders for nobody, for another faction's unit and for an unknown number are passed over
    // without an error, so the result is still Read. Report appends an "#end" of its own, but the
    // one inside this body comes first and stops the reading: the "build" after it must not
    // replace unit 6's list.
    ASSERT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell", Units),
                          "work\n" // before the first unit line: nobody's
                          "unit 5\n"
                          ";Scout in plain (10,12)\n"
                          "study STEA\n"
                          "unit 6\n"
                          "tax\n"
                          "  move N\n"
                          "work ;cash\n"
                          ";only a comment\n"
                          "   \n"
                          "unit 66\n"
                          "steal 5\n" // not the player's unit
                          "unit 99\n"
                          "give 5 10 silv\n" // no such unit
                          "unit 5\n"
                          "entertain\n" // listed twice: only the last list counts
                          "#end\n"
                          "unit 6\n"
                          "build\n")),
              TReadResult::Read)
        << LogText();
    EXPECT_EQ(game->Password, "secret");
    // The second "unit 5" line starts the list anew, so "study STEA" is gone.
    EXPECT_EQ(Unit(5)->Orders, TStringList{"entertain"});
    // Indentation is stripped, and blank and comment-only lines are dropped, but a comment behind
    // an order stays part of it.
    EXPECT_EQ(Unit(6)->Orders, (TStringList{"tax", "move N", "work ;cash"}));
    // Unit looks through all factions, so this finds the Guard in faction 4 and shows that "steal
    // 5" did not reach it.
    EXPECT_TRUE(Unit(66)->Orders.empty());
}

TEST_F(TemplateTest, PasswordLine) {
    struct Case {
        std::string line, password;
    } cases[] = {{"#atlantis 27 \"two words\"", "two words"},
                 {"#atlantis 27", DefaultPassword},
                 {"#atlantis 27 \"\"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh game for each case, so that a password left by the case before cannot satisfy
        // the check.
        NewGame("t");
        std::string text = Report(Block(10, 12, "plain", "Hopewell", Units), "unit 5\nwork\n");
        // 21 is the length of the whole line with its quoted password; the line end stays in
        // place.
        text.replace(text.find("#atlantis 27 \"secret\""), 21, c.line);
        ASSERT_EQ(Read(text), TReadResult::Read) << LogText();
        EXPECT_EQ(game->Password, c.password);
        EXPECT_EQ(Unit(5)->Orders, TStringList{"work"});
    }
}

TEST_F(TemplateTest, TemplateWithoutEndIsReadToTheEnd) {
    std::string text = Report(Block(10, 12, "plain", "Hopewell", Units), "unit 5\nwork\n");
    // The last "#end" is the one Report appends, so erasing from there to the end leaves the
    // template open for the lines added next.
    text.erase(text.rfind("#end\n"));
    text += "unit 6\n\ntax\n";
    ASSERT_EQ(Read(text), TReadResult::Read) << LogText();
    EXPECT_EQ(Unit(5)->Orders, TStringList{"work"});
    // The blank line between the unit line and its order does not end the list.
    EXPECT_EQ(Unit(6)->Orders, TStringList{"tax"});
}

TEST_F(TemplateTest, UnitLineWithoutNumberEndsTheTemplate) {
    // Orders read before the bad line are kept. "tax" must not fall to unit 5, the last unit
    // named, and unit 6 further down gets nothing.
    EXPECT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell", Units),
                          "unit 5\nwork\nunit five\ntax\nunit 6\nbuild\n")),
              TReadResult::ReadWithErrors);
    ASSERT_EQ(ErrorLines().size(), 1u) << LogText();
    EXPECT_EQ(ErrorLines()[0], "Number expected, but not found in \"unit five\"");
    EXPECT_EQ(Unit(5)->Orders, TStringList{"work"});
    EXPECT_TRUE(Unit(6)->Orders.empty());
}

// An abandoned block loses its units; their orders must not land on another unit.
TEST_F(TemplateTest, OrdersOfAUnitLostWithItsBlockAreDropped) {
    std::string lost =
        Block(11, 13, "plain", "Nowhere", "* Lost (7), Wanderers (27), man [MAN].\n");
    // The first "$200" is in the block's header line; without digits there the block is abandoned,
    // and unit 7 with it.
    lost.replace(lost.find("$200"), 4, "$lots");
    EXPECT_EQ(Read(Report(Block(10, 12, "plain", "Hopewell", Units) + lost,
                          "unit 5\nwork\nunit 7\nmove N\nmove N\n")),
              TReadResult::ReadWithErrors);
    EXPECT_EQ(Unit(7), nullptr);
    EXPECT_EQ(Unit(5)->Orders, TStringList{"work"});
    // Searches every faction's units, since a stray "move N" could have landed on any of them, not
    // just on unit 5, the last one found.
    for (auto& f : game->CurTurn().Factions)
        for (auto& u : f->Units)
            EXPECT_EQ(std::count(u->Orders.begin(), u->Orders.end(), "move N"), 0) << u->Num;
}

// The map form draws hexes in comment lines, some of them long runs of dashes.
TEST_F(TemplateTest, MapFormatTemplateEndsTheRegionSearch) {
    std::string text = Report(Block(10, 12, "plain", "Hopewell", Units),
                              ";-----------------------------------------------------------\n"
                              ";plain (10,12) in Hopewell\n"
                              ";         ____\n"
                              "; nw     /    \\     ne  Next clear\n"
                              ";   ____/  ~ ~ \\____    Tax    200\n"
                              ";  /    \\ ~ ~  /    \\   Wage    15.0 (max 150)\n"
                              "; sw     \\____/     se\n"
                              "\n"
                              "unit 5\n"
                              ";Scout (5), man [MAN].\n"
                              "MOVE NE\n"
                              "\n"
                              ";-----------------------------------------------------------\n"
                              ";plain (11,11) in Hopewell\n"
                              "\n"
                              "unit 6\n"
                              "WORK\n");
    // Both strings are put in place of the 13 characters of "(Long Format)", so only the heading
    // changes.
    text.replace(text.find("(Long Format)"), 13, "(Map Format)");
    ASSERT_EQ(Read(text), TReadResult::Read) << LogText();
    // The one real block is (10,12). The template's comments name it again and add (11,11), each
    // under a line of dashes, and neither may count as a region.
    EXPECT_TRUE(LogHas("..Found 1 Region"));
    EXPECT_FALSE(LogHas("..Found 2 Regions"));
    // The dashes and the hex line that follow "MOVE NE" are comments, so they do not end up in
    // unit 5's list.
    EXPECT_EQ(Unit(5)->Orders, TStringList{"MOVE NE"});
    EXPECT_EQ(Unit(6)->Orders, TStringList{"WORK"});
}
