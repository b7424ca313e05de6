// hexquire-cli run as scripts run it: arguments in, JSON and exit status out.
#include "CliRun.h"
#include "MiniJson.h"
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <utility>
#include <vector>

using hq::test::JsonValue;
using hq::test::ParseJson;

namespace {

// Misuse must show this text on standard error, while a call for help must begin standard output
// with it.
const std::string Usage = "Usage: hexquire-cli dump [--keep N] REPORT...";

// A report of the given date whose one region block is (x, y).
std::string FixtureReport(const std::string& date, int x, int y, bool withAttitudes = true) {
    // The same pair places the region and, with y - 2, the ocean north of it, so reports with
    // different x do not overlap on the surface.
    const std::string at = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    // The tests count on details of this text: two region blocks on two levels, one exit, three
    // units of which Builder stands inside the tower, and an orders template with orders for units
    // 5 and 7. Without attitudes the whole block is left out, heading included, which the reader
    // answers with a warning and not with a failure.
    return "Atlantis Report For:\n"
           "Wanderers (27) (War 1, Trade 2, Magic 2)\n" +
           date +
           "\n"
           "\n" +
           (withAttitudes ? "Declared Attitudes (default Neutral):\n"
                            "Hostile : none.\n"
                            "Unfriendly : none.\n"
                            "Neutral : none.\n"
                            "Friendly : none.\n"
                            "Ally : Friends (12).\n"
                            "\n"
                          : "") +
           "Unclaimed silver: 500.\n"
           "\n"
           "plain " +
           at +
           " in Hopewell, contains Newport [town], 400 peasants (men), $2000.\n"
           "------------------------------------------------------------\n"
           "  It was clear last month; it will be winter next month.\n"
           "  Wages: $15 (Max: $1500).\n"
           "  Wanted: 10 grain [GRAI] at $21.\n"
           "  For Sale: 20 men [MAN] at $40.\n"
           "  Entertainment available: $100.\n"
           "  Products: 23 grain [GRAI].\n"
           "\n"
           "Exits:\n"
           "  North : ocean (" +
           std::to_string(x) + "," + std::to_string(y - 2) +
           ") in Atlantic Ocean.\n"
           "\n"
           "* Scout (5), Wanderers (27), behind, 2 men [MAN]. Skills: combat [COMB] 1 (30).\n"
           "  Combat spell: fire [FIRE] 1. Can Study: combat [COMB]; Our scout.\n"
           "- Guard (6), on guard, Friends (12), man [MAN].\n"
           "\n"
           "+ Tower [1] : Tower, needs 7.\n"
           "  * Builder (7), Wanderers (27), man [MAN].\n"
           "\n"
           "cavern (4,7,underworld) in Deeps.\n"
           "------------------------------------------------------------\n"
           "  Wages: $0.\n"
           "\n"
           "Exits:\n"
           "  none\n"
           "\n"
           "\n"
           "Orders Template (Long Format):\n"
           "\n"
           "#atlantis 27 \"secret\"\n"
           "\n"
           "unit 5\n"
           "study COMB\n"
           "unit 7\n"
           "build\n"
           "#end\n";
}

// What one run of the program left behind. The status starts at -1, so a result that was never
// filled in does not look like success.
struct CliRun {
    int status = -1;
    std::string out, err;
};

// Googletest builds a new fixture object for each test, so the files one test writes are not there
// for the next.
class CliTest : public ::testing::Test {
protected:
    // Writes a file into the test's directory and returns its path, ready to be used as an
    // argument. A second call with the same name replaces the first text.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir.file(name);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // any run can open the file. Binary mode keeps the line feeds as they are.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs the program with the given arguments and converts the shared helper's result to the
    // local type. The input is handed on as it is; the paste test passes the path of a file it
    // wrote, not the text.
    CliRun Cli(const std::vector<std::string>& args, const std::string& input = {}) {
        const hq::test::TCliRun run = hq::test::RunProgram(HEXQUIRE_CLI, args, dir, input);
        return {run.Status, run.Out, run.Err};
    }

    // As a set, the keys compare without regard to their order in the JSON, and an equality check
    // fails on a missing key as well as on an extra one.
    static std::set<std::string> KeysOf(const JsonValue& v) {
        const auto keys = v.Keys();
        return {keys.begin(), keys.end()};
    }

    // The region of the dump at the given place.
    static const JsonValue* RegionAt(const JsonValue& dump, int level, int x, int y) {
        // Searches all regions, since the dump's order is not relied on. The result points into
        // the dump, which must therefore outlive it, and is null when no region matches.
        for (const auto& r : dump["regions"].elements)
            if (r["level"].Int() == level && r["x"].Int() == x && r["y"].Int() == y) return &r;
        return nullptr;
    }

    // Holds the reports a test writes, and is also given to each run of the program.
    TempDir dir;
};

using KeySet = std::set<std::string>;

} // namespace

// Pins the shape of the dump by comparing whole key sets, so a key added to or dropped from the
// output fails here and the expected set must change with it. The values are then checked against
// the lines of the fixture report they come from.
TEST_F(CliTest, DumpPrintsTheTurnAsJson) {
    const CliRun run = Cli({"dump", Write("a.rep", FixtureReport("March, Year 3", 10, 12))});
    ASSERT_EQ(run.status, 0) << run.err;
    // The progress text goes to standard error, which leaves standard output to the JSON alone.
    EXPECT_NE(run.err.find("Report OK."), std::string::npos) << run.err;
    const JsonValue dump = ParseJson(run.out);

    EXPECT_EQ(KeysOf(dump), (KeySet{"turn", "date", "result", "faction", "password", "unclaimed",
                                    "factions", "items", "skills", "objectTypes", "terrains",
                                    "weathers", "errors", "events", "regions"}));
    // The turn counts months from January of year 1: March of year 3 is 2 * 12 + 3 = 27. That the
    // faction's number is 27 too is a coincidence of the fixture.
    EXPECT_EQ(dump["turn"].Int(), 27);
    EXPECT_EQ(dump["date"].Str(), "March, Year 3");
    // The report without attitudes, read with a warning, gives 3 here instead; ExitStatus checks
    // that.
    EXPECT_EQ(dump["result"].Int(), 1);
    // The password stands only in the "#atlantis" line of the orders template, so this also shows
    // that the template was read.
    EXPECT_EQ(dump["password"].Str(), "secret");
    EXPECT_EQ(dump["unclaimed"].Int(), 500);
    EXPECT_EQ(KeysOf(dump["faction"]),
              (KeySet{"num", "name", "war", "trade", "magic", "martial", "attitude"}));
    EXPECT_EQ(dump["faction"]["num"].Int(), 27);
    EXPECT_EQ(dump["faction"]["trade"].Int(), 2);
    ASSERT_GT(dump["factions"].size(), 0u);
    EXPECT_EQ(KeysOf(dump["factions"][0]), (KeySet{"num", "name", "attitude"}));
    ASSERT_GT(dump["items"].size(), 0u);
    EXPECT_EQ(KeysOf(dump["items"][0]), (KeySet{"code", "name", "plural", "type"}));
    ASSERT_GT(dump["skills"].size(), 0u);
    EXPECT_EQ(KeysOf(dump["skills"][0]), (KeySet{"code", "level", "name", "description"}));
    // These three lists hold bare names, unlike the lists above, whose elements are objects.
    for (const char* list : {"objectTypes", "terrains", "weathers"}) {
        ASSERT_GT(dump[list].size(), 0u) << list;
        EXPECT_EQ(dump[list][0].kind, JsonValue::Kind::String) << list;
    }

    // The report describes two regions; the ocean at (10,10), known only from the north exit,
    // makes the third.
    ASSERT_EQ(dump["regions"].size(), 3u);
    const JsonValue* plain = RegionAt(dump, 0, 10, 12);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(KeysOf(*plain),
              (KeySet{"level",   "x",           "y",           "full",     "turn",
                      "terrain", "name",        "town",        "townType", "peasants",
                      "race",    "silver",      "wages",       "maxWages", "entertainment",
                      "gate",    "weatherLast", "weatherNext", "exits",    "wanted",
                      "forSale", "products",    "objects",     "battle",   "units"}));
    EXPECT_TRUE((*plain)["full"].Bool());
    EXPECT_EQ((*plain)["town"].Str(), "Newport");
    EXPECT_EQ((*plain)["townType"].Int(), 2);
    // The region line speaks of "400 peasants (men)"; the dump gives the item's code in place of
    // the plural.
    EXPECT_EQ((*plain)["race"].Str(), "MAN");
    EXPECT_EQ((*plain)["weatherNext"].Str(), "winter");
    EXPECT_TRUE((*plain)["battle"].IsNull());
    // The direction is shortened to its letter, and the neighbour's coordinates are (10, 12 - 2).
    EXPECT_EQ(KeysOf((*plain)["exits"]), KeySet{"N"});
    EXPECT_EQ((*plain)["exits"]["N"][1].Int(), 10);
    EXPECT_EQ(KeysOf((*plain)["wanted"][0]), (KeySet{"code", "amount", "price"}));
    EXPECT_EQ((*plain)["wanted"][0]["price"].Int(), 21);
    EXPECT_EQ(KeysOf((*plain)["products"][0]), (KeySet{"code", "amount", "price"}));
    ASSERT_EQ((*plain)["objects"].size(), 1u);
    const JsonValue& tower = (*plain)["objects"][0];
    EXPECT_EQ(KeysOf(tower), (KeySet{"num", "name", "type", "needs", "units"}));
    // The two sevens have different sources: this one is "needs 7" in the tower's line, the next
    // is the number of Builder (7) inside it.
    EXPECT_EQ(tower["needs"].Int(), 7);
    EXPECT_EQ(tower["units"][0].Int(), 7);

    // Builder is listed with the region's units although it stands in the tower; the tower itself
    // refers to it by number only.
    ASSERT_EQ((*plain)["units"].size(), 3u);
    const JsonValue& scout = (*plain)["units"][0];
    EXPECT_EQ(KeysOf(scout),
              (KeySet{"num", "name", "faction", "description", "flags", "consume", "object",
                      "items", "skills", "canStudy", "combatSpell", "orders", "errors", "events"}));
    EXPECT_EQ(scout["num"].Int(), 5);
    // The full stop that ends the unit's text in the report is not part of the description.
    EXPECT_EQ(scout["description"].Str(), "Our scout");
    EXPECT_EQ(scout["flags"][0].Int(), 3);
    // Scout stands in the open, before the tower's block, and so belongs to no object.
    EXPECT_TRUE(scout["object"].IsNull());
    EXPECT_EQ(KeysOf(scout["items"][0]), (KeySet{"code", "amount"}));
    EXPECT_EQ(KeysOf(scout["skills"][0]), (KeySet{"code", "level", "days"}));
    EXPECT_EQ(KeysOf(scout["canStudy"][0]), (KeySet{"code", "level"}));
    // The report gives no level after "Can Study"; the 2 is one above the level 1 that Scout has
    // in combat.
    EXPECT_EQ(scout["canStudy"][0]["level"].Int(), 2);
    EXPECT_EQ(KeysOf(scout["combatSpell"]), (KeySet{"code", "level"}));
    // Taken from the template's "unit 5" section, which ties the orders to the unit by its number.
    EXPECT_EQ(scout["orders"][0].Str(), "study COMB");

    // The "underworld" in the coordinates becomes level 1, while coordinates without a name are
    // level 0.
    const JsonValue* cavern = RegionAt(dump, 1, 4, 7);
    ASSERT_NE(cavern, nullptr);
    EXPECT_EQ((*cavern)["terrain"].Str(), "cavern");
    // The cavern's block names no peasants and no weather, and what the report does not tell is
    // null, not an empty string.
    EXPECT_TRUE((*cavern)["race"].IsNull());
    EXPECT_TRUE((*cavern)["weatherLast"].IsNull());
}

// The status tells a script what happened: 0 when the reports were read, even with warnings, 1
// when nothing could be read or a reading failed, and 2 when the arguments were wrong.
TEST_F(CliTest, ExitStatus) {
    const std::string good = Write("good.rep", FixtureReport("March, Year 3", 10, 12));
    // Dropping the attitudes is enough to make the reading complain while the rest is still read.
    const std::string flawed = Write("flawed.rep", FixtureReport("April, Year 3", 10, 12, false));
    const std::string letter = Write("letter.txt", "Dear player,\nno report here.\n");
    // Its battles run to the end of the file: the reading fails after the header.
    const std::string failing =
        Write("failing.rep", "Atlantis Report For:\nWanderers (27)\nMay, Year 3\n\n"
                             "Battles during turn:\nA (1) attacks B (2) in plain (1,1) in X!\n");
    // Each row is one command line. One failing report gives status 1 even beside a good one, and
    // a count for "--keep" must be a whole number from 1 up: "0", "two" and "2x" are all refused
    // as misuse, like a missing count or an unknown option.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // a part of standard error
    } cases[] = {
        {{"dump", good}, 0, "Report OK."},
        {{"dump", flawed}, 0, "Warning! Attitudes not found!"}, // read with errors
        {{"dump", letter}, 1, "No report could be read."},
        {{"dump", dir.file("missing.rep")}, 1, "No report could be read."},
        {{"dump", good, failing}, 1, "Read after end of report"},
        {{}, 2, Usage},
        {{"frobnicate"}, 2, Usage},
        {{"dump"}, 2, Usage},
        {{"dump", "--keep"}, 2, Usage},
        {{"dump", "--keep", "0", good}, 2, Usage},
        {{"dump", "--keep", "two", good}, 2, Usage},
        {{"dump", "--keep", "2x", good}, 2, Usage},
        {{"dump", "--verbose", good}, 2, Usage},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args)
            shown += " " + a;
        // Names the arguments in every failure message of this round, since all rows share the
        // same checks.
        SCOPED_TRACE(shown);
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // Misuse prints nothing on standard output, so a script that reads it does not take the
        // usage text for a dump.
        if (c.status == 2) {
            EXPECT_EQ(run.out, "");
        }
        // JSON is demanded only with status 0; for status 1 the table makes no claim about
        // standard output.
        if (c.status == 0) {
            EXPECT_NO_THROW(ParseJson(run.out));
        }
    }
    // The exit status of a flawed report is the same as that of a good one; the dump's result is
    // where the difference shows.
    const JsonValue flawedDump = ParseJson(Cli({"dump", flawed}).out);
    EXPECT_EQ(flawedDump["result"].Int(), 3);
}

// Help that was asked for is a success: status 0, with the text on standard output and nothing on
// standard error, the reverse of the misuse rows in ExitStatus.
TEST_F(CliTest, HelpGoesToStandardOutput) {
    for (const std::string flag : {"--help", "help"}) {
        SCOPED_TRACE(flag);
        const CliRun run = Cli({flag});
        EXPECT_EQ(run.status, 0);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the output begins with the usage line.
        EXPECT_EQ(run.out.rfind(Usage, 0), 0u) << run.out;
        EXPECT_NE(run.out.find("--keep"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

// Regions of folded turns belong to the history (turn 0); kept turns keep their own.
TEST_F(CliTest, KeepTellsHowManyTurnsStayApart) {
    // Each month has its own x, 10, 12 and 14 for turns 1, 2 and 3, so that its region can be
    // found again after the turns were folded together.
    const std::string second = Write("b.rep", FixtureReport("February, Year 1", 12, 12));
    const std::string first = Write("a.rep", FixtureReport("January, Year 1", 10, 12));
    const std::string third = Write("c.rep", FixtureReport("March, Year 1", 14, 12));
    // With no option the result is that of "--keep 1": only the newest turn stays apart. With 2,
    // turn 1 alone is folded, giving {0, 2, 3}; a count above the number of turns folds nothing.
    struct Case {
        std::vector<std::string> keep;
        std::vector<int> turns; // the owners of the regions of turns 1, 2 and 3
    } cases[] = {{{}, {0, 0, 3}},
                 {{"--keep", "1"}, {0, 0, 3}},
                 {{"--keep", "2"}, {0, 2, 3}},
                 {{"--keep", "3"}, {1, 2, 3}},
                 {{"--keep", "9"}, {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep.empty() ? "default" : c.keep[1]);
        std::vector<std::string> args = {"dump"};
        args.insert(args.end(), c.keep.begin(), c.keep.end());
        args.insert(args.end(), {second, third, first}); // read oldest first whatever the order
        const CliRun run = Cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const JsonValue dump = ParseJson(run.out);
        // The dump shows the newest turn, although its report was neither first nor last among the
        // arguments.
        EXPECT_EQ(dump["turn"].Int(), 3);
        for (int t = 1; t <= 3; ++t) {
            // Turn t lies at x = 8 + 2 * t: turn 3 is looked up at 14, where the third report put
            // it.
            const JsonValue* r = RegionAt(dump, 0, 8 + 2 * t, 12);
            ASSERT_NE(r, nullptr) << t;
            EXPECT_EQ((*r)["turn"].Int(), c.turns[t - 1]) << t;
        }
    }
}

// The same report twice, as one file listed twice or as two copies, is read once.
TEST_F(CliTest, TheSameReportTwiceCountsOnce) {
    const std::string report = FixtureReport("March, Year 3", 10, 12);
    // Two paths with equal content: the repeat has to be noticed by what the report says, as the
    // names differ.
    const std::string a = Write("a.rep", report), copy = Write("copy.rep", report);
    const std::string later = Write("later.rep", FixtureReport("April, Year 3", 10, 12));
    // The last list puts another month between the two copies, so the repeat must be found even
    // when the files are not neighbours.
    for (const auto& files :
         std::vector<std::vector<std::string>>{{a, a}, {a, copy}, {a, later, copy}}) {
        SCOPED_TRACE(files.size());
        // Keeping two turns leaves March apart from April in the third list, so its units can
        // still be counted.
        std::vector<std::string> args = {"dump", "--keep", "2"};
        args.insert(args.end(), files.begin(), files.end());
        const CliRun run = Cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const JsonValue dump = ParseJson(run.out);
        const JsonValue* plain = RegionAt(dump, 0, 10, 12);
        ASSERT_NE(plain, nullptr);
        // Scout, Guard and Builder once each; a second reading must not add them again.
        EXPECT_EQ((*plain)["units"].size(), 3u);
        EXPECT_NE(run.err.find("the same turn"), std::string::npos) << run.err;
    }
}

// An ally's report of the same month joins the first report's turn: its regions, its units,
// its password and points under its faction; the first report's faction stays the player's.
TEST_F(CliTest, DumpMergesAnAllysReportOfTheSameMonth) {
    // The ally's report is the same fixture moved to x = 20, so each surface region below is
    // described by one faction only.
    std::string allys = FixtureReport("March, Year 3", 20, 12);
    // Gives the copy its own faction, password and unit numbers, in the heads of the units as well
    // as in the orders template. The search goes on behind the inserted text: "unit 50" contains
    // "unit 5" and would otherwise be found again without end.
    for (auto [from, to] : {std::pair<std::string, std::string>{"Wanderers (27)", "Kell (28)"},
                            {"#atlantis 27 \"secret\"", "#atlantis 28 \"kell\""},
                            {"Scout (5)", "Kell Scout (50)"},
                            {"Builder (7)", "Kell Builder (70)"},
                            {"unit 5", "unit 50"},
                            {"unit 7", "unit 70"}})
        for (size_t at = allys.find(from); at != std::string::npos;
             at = allys.find(from, at + to.size()))
            allys.replace(at, from.size(), to);
    const std::string own = Write("own.rep", FixtureReport("March, Year 3", 10, 12));
    const std::string ally = Write("ally.rep", allys);
    const CliRun run = Cli({"dump", own, ally});
    ASSERT_EQ(run.status, 0) << run.err;
    const JsonValue dump = ParseJson(run.out);
    // The report named first decides whose dump this is, so the faction and the password are still
    // those of the own report.
    EXPECT_EQ(dump["faction"]["num"].Int(), 27);
    EXPECT_EQ(dump["password"].Str(), "secret");
    // For both regions: the x, the faction whose report described it, and the number of its first
    // unit, whose single order shows that both templates were applied.
    for (auto [x, by, unit] : {std::tuple{10, 27, 5}, std::tuple{20, 28, 50}}) {
        SCOPED_TRACE(x);
        const JsonValue* r = RegionAt(dump, 0, x, 12);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ((*r)["describedBy"].size(), 1u);
        EXPECT_EQ((*r)["describedBy"][0].Int(), by);
        EXPECT_EQ((*r)["units"][0]["num"].Int(), unit);
        EXPECT_EQ((*r)["units"][0]["orders"].size(), 1u);
    }
    // The ally is found by number, since its place in the list of factions is not fixed here.
    const JsonValue* kell = nullptr;
    for (const auto& f : dump["factions"].elements)
        if (f["num"].Int() == 28) kell = &f;
    ASSERT_NE(kell, nullptr);
    // The ally's password and silver are kept under its own faction and do not replace the
    // player's.
    EXPECT_EQ((*kell)["report"]["password"].Str(), "kell");
    EXPECT_EQ((*kell)["report"]["unclaimed"].Int(), 500);

    // Given the other way round, the ally's faction is the player's.
    const CliRun back = Cli({"dump", ally, own});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(ParseJson(back.out)["faction"]["num"].Int(), 28);
}

// The current server writes the orders template beside the report: "template.3" beside
// "report.3".
TEST_F(CliTest, DumpReadsTheTemplateBesideTheReport) {
    const std::string full = FixtureReport("March, Year 3", 10, 12);
    // Splits one fixture in two, so that report and template together hold exactly what the other
    // tests read from a single file.
    const size_t cut = full.find("Orders Template");
    const std::string report = Write("report.27", full.substr(0, cut));
    // The returned path is dropped on purpose: the template is not named in the arguments, and the
    // program has to find it by the ending it shares with the report.
    Write("template.27", full.substr(cut));
    const CliRun run = Cli({"dump", report});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Report OK."), std::string::npos) << run.err;
    const JsonValue dump = ParseJson(run.out);
    // Both this and the order below stand only in the template's half, so they prove that the
    // second file was read.
    EXPECT_EQ(dump["password"].Str(), "secret");
    EXPECT_EQ((*RegionAt(dump, 0, 10, 12))["units"][0]["orders"][0].Str(), "study COMB");
}

// April, Year 3 of faction 27 as the server's JSON report.
const std::string AprilJson = R"j({
  "date": {"month": "April", "year": 3}, "name": "Wanderers", "number": 27,
  "attitudes": {"default": "neutral"}, "unclaimed_silver": 300,
  "regions": [{"coordinates": {"label": "surface", "x": 10, "y": 12, "z": 1},
    "province": "Hopewell", "terrain": "plain",
    "units": [{"faction": {"name": "Wanderers", "number": 27}, "name": "Scout",
      "number": 5, "own_unit": true, "orders": [{"order": "study COMB"}],
      "items": [{"amount": 2, "name": "man", "plural": "men", "tag": "MAN"}]}]}]
})j";

// JSON reports are told by their content, and a mixed list is read oldest first.
TEST_F(CliTest, DumpReadsJsonAndTextReportsTogether) {
    // The newer report is listed first, so that the order of reading can be told from the order of
    // the arguments.
    const std::string april = Write("april.json", AprilJson);
    const std::string march = Write("march.txt", FixtureReport("March, Year 3", 20, 22));
    // With two turns kept, March is not folded into the history and both regions can be looked at
    // with their units.
    const CliRun run = Cli({"dump", "--keep", "2", april, march});
    ASSERT_EQ(run.status, 0) << run.err;
    const JsonValue dump = ParseJson(run.out);
    EXPECT_EQ(dump["date"].Str(), "April, Year 3");
    // 300 is the silver of the JSON report; the text fixture has 500, so the figure tells which of
    // them it came from.
    EXPECT_EQ(dump["unclaimed"].Int(), 300);
    const JsonValue* fromJson = RegionAt(dump, 0, 10, 12);
    ASSERT_NE(fromJson, nullptr);
    ASSERT_EQ((*fromJson)["units"].size(), 1u);
    EXPECT_EQ((*fromJson)["units"][0]["orders"][0].Str(), "study COMB");
    const JsonValue* fromText = RegionAt(dump, 0, 20, 22);
    ASSERT_NE(fromText, nullptr);
    EXPECT_EQ((*fromText)["town"].Str(), "Newport");
    // What only the JSON tells, for a turn read from JSON; unknown in what the text made.
    EXPECT_EQ((*fromJson)["z"].Int(), 1);
    EXPECT_TRUE((*fromJson)["units"][0]["attitude"].IsNull());
    EXPECT_TRUE(dump["eventRefs"].IsArray());
    // Asking for the key as well tells a null that was written from a key that was left out.
    EXPECT_TRUE((*fromText)["z"].IsNull() && (*fromText).Has("z"));
    // March is mentioned before April on standard error, which shows that it was read first.
    EXPECT_LT(run.err.find("march.txt"), run.err.find("april.json")) << run.err;

    // The text twin of a JSON report, listed after it, is the same report: the JSON is read.
    const std::string twin = Write("april.txt", FixtureReport("April, Year 3", 10, 12));
    const CliRun both = Cli({"dump", april, twin});
    ASSERT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(ParseJson(both.out)["unclaimed"].Int(), 300);
    // The twin is passed over in silence, unlike a second copy of a text report, which is
    // announced as "the same turn".
    EXPECT_EQ(both.err.find("the same turn"), std::string::npos) << both.err;
    EXPECT_EQ(both.err.find("april.txt"), std::string::npos) << both.err;
}

// A game takes JSON reports added and pasted; each is moved in under its date and kind.
TEST_F(CliTest, GameAddAndPasteTakeJsonReports) {
    // The games live inside the test's directory, so the run works on no other home.
    const std::string home = dir.file("home");
    // Puts the options that all the game commands share in front of the command's own arguments.
    auto game = [&](const std::vector<std::string>& args, const std::string& input = {}) {
        std::vector<std::string> all = {"--home", home, "--yes", "game"};
        all.insert(all.end(), args.begin(), args.end());
        return Cli(all, input);
    };
    // The game has to exist before anything can be added to it or pasted into it.
    ASSERT_EQ(game({"new", "Wander"}).status, 0);
    // The name "report.3" says nothing of JSON, yet the file must end up as "apr_3.json": the kind
    // comes from the content.
    const CliRun added = game({"add", "Wander", Write("report.3", AprilJson)});
    ASSERT_EQ(added.status, 0) << added.err;
    const CliRun pasted =
        game({"paste", "Wander"}, Write("clip.txt", FixtureReport("May, Year 3", 10, 12)));
    ASSERT_EQ(pasted.status, 0) << pasted.err;
    // The same JSON moved to another month, so that it is a turn of its own and not a repeat of
    // April.
    std::string march = AprilJson;
    march.replace(march.find("April"), 5, "March");
    const CliRun again = game({"paste", "Wander"}, Write("clip.json", march));
    ASSERT_EQ(again.status, 0) << again.err;
    // Reads back all three turns that were added or pasted, each as its own line of output.
    const CliRun read = game({"read", "Wander", "--keep", "3"});
    ASSERT_EQ(read.status, 0) << read.err;
    // The first three letters of the file name are the month that the line must show: "may_3.rep"
    // is expected as "ok", "may 3" and the name, separated by tabs. The ending tells the text
    // report from the two JSON ones.
    for (const std::string file : {"may_3.rep", "apr_3.json", "mar_3.json"})
        EXPECT_NE(read.out.find("ok\t" + file.substr(0, 3) + " 3\t" + file), std::string::npos)
            << read.out;
}
