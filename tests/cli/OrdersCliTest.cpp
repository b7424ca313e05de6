// hexquire-cli orders and check, run as a script runs them: the orders file of a game's newest
// turn as Save Order writes it, and the problems of an orders file, one line each.
#include "CliRun.h"
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// March, Year 3 of faction 27: two of its units in a coastal plain that sells swords and
// wants grain, beside a unit of another faction; a third one a hex away.
const char* const Report = R"(Atlantis Report For:
Wanderers (27) (War 1, Trade 2, Magic 2)
March, Year 3

Declared Attitudes (default Neutral):
Hostile : none.
Unfriendly : none.
Neutral : none.
Friendly : none.
Ally : none.

Unclaimed silver: 500.

plain (10,12) in Hopewell, contains Newport [town], 400 peasants (vikings), $2000.
------------------------------------------------------------
  It was clear last month; it will be clear next month.
  Wages: $15 (Max: $1500).
  Wanted: 10 grain [GRAI] at $21.
  For Sale: 5 swords [SWOR] at $60.
  Entertainment available: $100.
  Products: 23 grain [GRAI].

Exits:
  North : ocean (10,10) in Atlantic Ocean.
  Northeast : plain (11,11) in Hopewell.

* Scout (5), Wanderers (27), 2 vikings [VIKI], 3 swords [SWOR], 50 silver
  [SILV]. Skills: observation [OBSE] 2 (90).
* Trader (8), Wanderers (27), viking [VIKI], 100 silver [SILV]. Skills:
  combat [COMB] 1 (30).
- Guard (6), on guard, Friends (12), viking [VIKI].

plain (11,11) in Hopewell.
------------------------------------------------------------
  It was clear last month; it will be clear next month.
  Wages: $15 (Max: $1500).

Exits:
  North : plain (11,9) in Hopewell.
  Southwest : plain (10,12) in Hopewell.

* Rider (9), Wanderers (27), viking [VIKI], 20 silver [SILV].


Orders Template (Long Format):

#atlantis 27 "secret"

unit 5
;the scout
work
unit 8
@work
unit 9
  move N
#end
)";

// The orders file the template gives, as Save Order writes it: LF line ends, the last
// line ended too.
const std::string Composed = "#atlantis 27 \"secret\"\n"
                             "\n"
                             "\n"
                             "; plain (10,12) in Hopewell\n"
                             "\n"
                             "unit 5; Scout\n"
                             "  work\n"
                             "\n"
                             "unit 8; Trader\n"
                             "  @work\n"
                             "\n"
                             "\n"
                             "; plain (11,11) in Hopewell\n"
                             "\n"
                             "unit 9; Rider\n"
                             "  move N\n"
                             "\n"
                             "#end\n";

class OrdersCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string report = dir.file("report.txt");
        std::ofstream(report, std::ios::binary) << Report;
        ASSERT_EQ(Run({"game", "new", "Wander"}), 0) << err;
        ASSERT_EQ(Run({"--yes", "game", "add", "Wander", report}), 0) << err;
    }

    // Runs the command line on the test's home folder.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", dir.file("home")});
        const hq::test::TCliRun run = hq::test::RunProgram(HEXQUIRE_CLI, args, dir);
        out = run.Out;
        err = run.Err;
        return run.Status;
    }
    static std::string Slurp(const std::string& path) { return hq::test::Slurp(path); }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir.file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string OrdersFolder() const { return dir.file("home") + "/Wander/orders"; }

    TempDir dir;
    std::string out, err;
};

} // namespace

TEST_F(OrdersCliTest, OrdersWritesTheFileSaveOrderWrites) {
    ASSERT_EQ(Run({"orders", "--game", "Wander", "--out", "-"}), 0) << err;
    EXPECT_EQ(out, Composed);

    // By default into the game's orders folder, under the turn's file name.
    const std::string kept = OrdersFolder() + "/mar_3.ord";
    ASSERT_EQ(Run({"orders", "--game", "Wander"}), 0) << err;
    EXPECT_EQ(out, kept + "\n");
    EXPECT_EQ(Slurp(kept), Composed);

    const std::string chosen = dir.file("mine.ord");
    ASSERT_EQ(Run({"orders", "--game", "Wander", "--out", chosen}), 0) << err;
    EXPECT_EQ(out, chosen + "\n");
    EXPECT_EQ(Slurp(chosen), Composed);

    // A place that cannot be written fails, and says why.
    Write("plain-file", "");
    EXPECT_EQ(Run({"orders", "--game", "Wander", "--out", dir.file("plain-file/x.ord")}), 1);
    EXPECT_NE(err.find("plain-file"), std::string::npos) << err;
}

// The orders the program keeps for the newest turn are read back as the program reads them:
// in place of the template's, without their indentation, comments dropped; a unit the file
// does not name keeps its template orders.
TEST_F(OrdersCliTest, KeptOrdersComeInsteadOfTheTemplates) {
    fs::create_directories(OrdersFolder());
    std::ofstream(OrdersFolder() + "/mar_3.ord", std::ios::binary)
        << "#atlantis 27 \"hidden\"\n"
           "; plain (10,12) in Hopewell\n"
           "unit 5; Scout\n"
           "    @study \"observation\"\n"
           "  ; only a note\n"
           "  give 8 10 silv ;for the market\n"
           "unit 8; Trader\n"
           "#end\n";
    ASSERT_EQ(Run({"orders", "--game", "Wander", "--out", "-"}), 0) << err;
    EXPECT_NE(err.find("the orders kept in " + OrdersFolder() + "/mar_3.ord were read"),
              std::string::npos)
        << err;
    std::string expected = Composed;
    expected.replace(expected.find("\"secret\""), 8, "\"hidden\"");
    expected.replace(expected.find("  work\n"), 7,
                     "  @study \"observation\"\n  give 8 10 silv ;for the market\n");
    expected.erase(expected.find("  @work\n"), 8);
    EXPECT_EQ(out, expected);

    // The check without a file checks these orders: the scout's study is beyond its race.
    EXPECT_EQ(Run({"check", "--game", "Wander"}), 1);
    EXPECT_EQ(out, OrdersFolder() + "/mar_3.ord:7: error: unit 5: study observation: the unit's "
                                    "race may not study observation to level 3.\n");
    EXPECT_EQ(err, "") << "what was read is told with --verbose only";
}

TEST_F(OrdersCliTest, CheckPassesAGoodFile) {
    const std::string good = Write("good.ord", "#atlantis 27 \"secret\"\n"
                                               "unit 5\n"
                                               "@work ;what a scout does\n"
                                               "give 8 2 swords\n"
                                               "unit 8\n"
                                               "buy 1 SWOR\n"
                                               "study COMB\n"
                                               "give 6 1 SWOR\n"
                                               "turn\n"
                                               "  work\n"
                                               "endturn\n"
                                               "unit 9\n"
                                               "form 1\n"
                                               "  move N\n"
                                               "end\n"
                                               "move SW\n"
                                               "#end\n");
    EXPECT_EQ(Run({"check", "--game", "Wander", good}), 0) << out;
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
    // Without a file: the composed orders of the template.
    EXPECT_EQ(Run({"check", "--game", "Wander"}), 0) << out;
    EXPECT_EQ(out, "");
    // What was read, and the counts, on standard error when asked for.
    EXPECT_EQ(Run({"check", "--game", "Wander", "--verbose", good}), 0) << out;
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("Reading "), std::string::npos) << err;
    EXPECT_NE(err.find("0 errors, 0 warnings (standard rules)"), std::string::npos) << err;
}

// Warnings tell what the server does otherwise than the orders read; they fail the check only
// with --werror.
TEST_F(OrdersCliTest, WarningsFailOnlyWithWerror) {
    const std::string warned = Write("warned.ord", "#atlantis 27\nunit 8\nbuy 2 SWOR\n#end\n");
    const std::string expected = warned +
                                 ":1: warning: No password on #atlantis line. "
                                 "If this is your first turn, ignore this error.\n" +
                                 warned +
                                 ":3: warning: unit 8: the unit buys 2 swords for $120 but has "
                                 "only $100 when BUY runs (after TAX and SELL, before WORK "
                                 "pays).\n";
    EXPECT_EQ(Run({"check", "--game", "Wander", warned}), 0);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run({"check", "--werror", "--game", "Wander", warned}), 1);
    EXPECT_EQ(out, expected);
}

// Each kind of problem once, in the form compilers write: FILE:LINE: error: unit N: message.
TEST_F(OrdersCliTest, CheckTellsEachProblemOfABadFile) {
    const std::vector<std::string> lines = {
        "#atlantis 27 \"secret\"",
        "unit 5",
        "work",
        "dance",         // no such order
        "forget XYZZ",   // no such skill
        "give 8 1 XYZZ", // no such item
        "study OBSE",    // a second month-long order, which the race may not study further
        "sell 5 GRAI",   // more than the unit holds
        "give 9 1 SWOR", // the target is elsewhere
        "unit 8",
        "move N",     // by land into the ocean
        "buy 3 SWOR", // for more silver than the unit has
        "form 1",     // never ended
        "unit 6",     // another faction's unit
        "unit 9",
        "move S",  // no exit leads there
        "move up", // no such direction
        "turn",    // never ended
        "unit",    // no number
    };             // and no #end
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    const std::string bad = Write("bad.ord", text);
    EXPECT_EQ(Run({"check", "--game", "Wander", bad}), 1);
    const std::string expected[] = {
        ":4: error: unit 5: dance is not a valid order.",
        ":5: error: unit 5: FORGET: Invalid skill.",
        ":6: error: unit 5: GIVE: Invalid item.",
        ":7: error: unit 5: STUDY: Overwriting previous month-long order.",
        ":7: error: unit 5: study OBSE: the unit's race may not study observation to level 3.",
        ":8: warning: unit 5: the unit sells 5 grain but holds none when SELL runs.",
        ":9: error: unit 5: give 9: unit 9 is not in the unit's region: the order fails for it.",
        ":11: error: unit 8: move N: (10,10) is ocean, which cannot be entered by land.",
        ":12: warning: unit 8: the unit buys 3 swords for $180 but has only $100 when BUY runs "
        "(after TAX and SELL, before WORK pays).",
        ":14: error: unit 8: FORM: without END.",
        ":14: error: unit 6: no unit 6 of yours in this turn: the server ignores its orders.",
        ":16: error: unit 9: move S: no exit leads South from (11,11).",
        ":17: error: unit 9: MOVE: Warning, bad direction 'up'.",
        ":19: error: unit 9: TURN: without ENDTURN",
        ":19: error: unit 9: UNIT without unit number.",
        ":20: warning: Missing #end at the end of the orders.",
    };
    std::string want;
    for (const std::string& e : expected)
        want += bad + e + "\n";
    EXPECT_EQ(out, want);
    EXPECT_EQ(err, "");
    EXPECT_EQ(Run({"check", "--verbose", "--game", "Wander", bad}), 1);
    EXPECT_NE(err.find("13 errors, 3 warnings (standard rules)"), std::string::npos) << err;

    // What the server makes of the line ends: a carriage return is part of the order, and a
    // last line without its end is never read.
    const std::string crlf = Write("crlf.ord", "#atlantis 27 \"secret\"\r\nunit 5\r\nwork\r\n#end");
    EXPECT_EQ(Run({"check", "--game", "Wander", crlf}), 1);
    EXPECT_EQ(out, crlf +
                       ":1: error: 3 lines end with a carriage return, which the server reads as "
                       "part of the order: save the file with LF line ends.\n" +
                       crlf +
                       ":4: warning: The last line has no line end: the server never reads it.\n");
}

TEST_F(OrdersCliTest, WrongArgumentsAreUsageErrors) {
    const std::string good = Write("good.ord", "#atlantis 27 \"secret\"\n#end\n");
    const struct {
        std::vector<std::string> Args;
        int Status;
        const char* Says;
    } cases[] = {
        {{"orders"}, 2, "orders needs --game NAME"},
        {{"orders", "--out", "-"}, 2, "orders needs --game NAME"},
        {{"orders", "--game"}, 2, "--game needs a value"},
        {{"orders", "--game", "Wander", "--out"}, 2, "--out needs a value"},
        {{"orders", "--game", "Wander", "--keep", "3"}, 2, "unknown option --keep"},
        {{"orders", "--game", "Wander", good}, 2, "unexpected argument"},
        {{"check"}, 2, "check needs --game NAME"},
        {{"check", good}, 2, "check needs --game NAME"},
        {{"check", "--game"}, 2, "--game needs a value"},
        {{"check", "--game", "Wander", "--out", "-"}, 2, "unknown option --out"},
        {{"check", "--game", "Wander", good, good}, 2, "check takes one ORDERSFILE"},
        {{"orders", "--game", "Nobody"}, 1, "there is no game \"Nobody\""},
        {{"check", "--game", "Nobody", good}, 1, "there is no game \"Nobody\""},
        {{"check", "--game", "Wander", dir.file("missing.ord")}, 1, "cannot read"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.Args)
            shown += " " + a;
        SCOPED_TRACE(shown);
        EXPECT_EQ(Run(c.Args), c.Status);
        EXPECT_NE(err.find(c.Says), std::string::npos) << err;
        EXPECT_EQ(out, "");
        EXPECT_EQ(err.find("Usage:") != std::string::npos, c.Status == 2) << err;
    }
}
