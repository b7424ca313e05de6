// Reading a game's reports oldest first and folding the surplus into the history.
#include "manager/ReportReading.h"

#include "ReportFixture.h"
#include "TempDir.h"
#include "text/AtlaDate.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <vector>

using namespace hq;
using namespace hq::test;

using ReportReadingTest = ReportTest;

namespace {

// A report of the given turn describing one region of its own, (turn, turn) with turn even.
std::string TurnReport(int turn, const std::string& defaultAttitude = "Neutral") {
    // The region lies at twice the turn number on both axes, so turn 3 describes (6,6). Each turn
    // thus has coordinates of its own, and a test can tell from the map which report a region came
    // from.
    std::string text = ReportOf(TurnToDate(turn), Block(turn * 2, turn * 2));
    text.replace(text.find("(default Neutral)"), 17, "(default " + defaultAttitude + ")");
    return text;
}

// The same report of faction 28, the player's ally, describing (2 * turn + 1, 1).
std::string AllyTurnReport(int turn) {
    std::string text = ReportOf(TurnToDate(turn), Block(turn * 2 + 1, 1));
    text.replace(text.find("Wanderers (27)"), 14, "Kell Traders (28)");
    text.replace(text.find("#atlantis 27"), 12, "#atlantis 28");
    return text;
}

// Lists the turns in the order the game stores them. The history is a turn as well and comes
// first, with number 0.
std::vector<int> TurnNumbers(const TGame& game) {
    std::vector<int> nums;
    for (auto& t : game.Turns)
        nums.push_back(t->Num);
    return nums;
}

} // namespace

TEST_F(ReportReadingTest, OrdersFilesByTheirTurnWithUnknownTurnsFirst) {
    TempDir dir;
    SaveFile(dir.file("five.rep"), TurnReport(5));
    SaveFile(dir.file("two.rep"), TurnReport(2));
    SaveFile(dir.file("letter.txt"), "Dear player,\n");
    SaveFile(dir.file("baddate.rep"), "Atlantis Report For:\nW (1)\nSmarch, Year 1\n");
    SaveFile(dir.file("twelve.rep"), TurnReport(12));
    // The file missing.rep is never written and gets turn -1, which sorts before the 0 of files
    // that can be read but give no valid date. The two files with turn 0 stay in the order they
    // were passed in.
    const auto files = OrderReportsOldestFirst({dir.file("five.rep"), dir.file("missing.rep"),
                                                dir.file("two.rep"), dir.file("letter.txt"),
                                                dir.file("baddate.rep"), dir.file("twelve.rep")});
    std::vector<std::pair<std::string, int>> got;
    for (const auto& f : files)
        got.emplace_back(f.Path.substr(dir.path().string().size() + 1), f.Turn);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"missing.rep", -1},
                                                             {"letter.txt", 0},
                                                             {"baddate.rep", 0},
                                                             {"two.rep", 2},
                                                             {"five.rep", 5},
                                                             {"twelve.rep", 12}}));
}

TEST_F(ReportReadingTest, KeepsTheNewestAndFoldsTheRest) {
    TempDir dir;
    std::vector<std::string> paths;
    // The files are listed out of order, so a correct result depends on the sorting. Only turn 4
    // declares another attitude, which shows at the end whose default was taken.
    for (int turn : {4, 1, 3, 2}) {
        paths.push_back(dir.file("t" + std::to_string(turn) + ".rep"));
        SaveFile(paths.back(), TurnReport(turn, turn == 4 ? "Unfriendly" : "Neutral"));
    }
    paths.push_back(dir.file("letter.txt"));
    SaveFile(paths.back(), "Dear player,\n");

    // The letter fails and does not use up a place: with keep at 4, all four real reports remain
    // turns. With keep at 2, turns 3 and 4 remain, and 1 and 2 are read first and then archived.
    struct Case {
        int keep;
        std::vector<int> turns;
        std::vector<TReportOutcome> outcomes; // letter, then turns 1 to 4
    } cases[] = {
        {2,
         {0, 3, 4},
         {TReportOutcome::Failed, TReportOutcome::Archived, TReportOutcome::Archived,
          TReportOutcome::Read, TReportOutcome::Read}},
        {4,
         {0, 1, 2, 3, 4},
         {TReportOutcome::Failed, TReportOutcome::Read, TReportOutcome::Read, TReportOutcome::Read,
          TReportOutcome::Read}},
        // At least one report always stays a turn.
        {0,
         {0, 4},
         {TReportOutcome::Failed, TReportOutcome::Archived, TReportOutcome::Archived,
          TReportOutcome::Archived, TReportOutcome::Read}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        NewGame("t");
        log.clear();
        // Each file is told once when read, and a folded one again when its turn is folded.
        std::vector<size_t> told;
        std::vector<TReportOutcome> last(paths.size());
        // The index given to the callback counts in the sorted list, not in paths. The letter has
        // turn 0 and so comes first, and turn n has index n.
        const auto outcomes = ReadReportsIntoGame(*game, OrderReportsOldestFirst(paths), c.keep,
                                                  log, [&](size_t index, TReportOutcome outcome) {
                                                      if (outcome != TReportOutcome::Archived)
                                                          told.push_back(index);
                                                      // A later call overwrites an earlier one, so a file
                                                      // that was read and then folded ends as Archived,
                                                      // just as in the returned list.
                                                      last[index] = outcome;
                                                  });
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_EQ(last, c.outcomes);
        EXPECT_EQ(told, (std::vector<size_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(TurnNumbers(*game), c.turns);
        EXPECT_EQ(game->CurTurn().Num, 4);
        EXPECT_EQ(&game->CurTurn(), game->Turns.back().get());
        // The folded turns' regions are history; the kept ones still their own.
        for (int turn = 1; turn <= 4; ++turn) {
            SCOPED_TRACE(turn);
            // Folded regions can still be found through the current turn's map, so nothing learned
            // from old reports disappears from view.
            const TRegion* r = game->CurTurn().Overworld->FindRegion(turn * 2, turn * 2);
            ASSERT_NE(r, nullptr);
            // One entry of turns is the history, so size minus 1 is the number of turns kept. A
            // turn's place counted from the newest is 5 - turn; it is folded when that exceeds the
            // number kept. With two kept, turn 2 has place 3 and is folded, while turn 3 has place
            // 2 and stays.
            const bool folded = c.turns.size() - 1 < static_cast<size_t>(5 - turn);
            EXPECT_EQ(r->TurnNum, folded ? 0 : turn);
            EXPECT_EQ(game->HistoryTurn().Overworld->FindRegion(turn * 2, turn * 2) != nullptr,
                      folded);
        }
        // The newest report's declared attitude becomes the game's default.
        EXPECT_EQ(game->Colors.DefaultAttitude, 2);
    }
}

// An ally's report joins the turn of its month, whatever the order the files were given in,
// and is folded with it; of one faction and month only the file listed last is read.
TEST_F(ReportReadingTest, AlliesReportsJoinTheTurnsOfTheirMonths) {
    TempDir dir;
    std::vector<std::string> paths;
    auto add = [&](const std::string& name, const std::string& text) {
        paths.push_back(dir.file(name));
        SaveFile(paths.back(), text);
    };
    add("own1.rep", TurnReport(1));
    add("ally2.rep", AllyTurnReport(2));
    add("ally1.rep", AllyTurnReport(1));
    add("own2.rep", TurnReport(2));
    add("ally2-copy.rep", AllyTurnReport(2));
    auto files = OrderReportsOldestFirst(paths);
    std::vector<std::pair<int, int>> order; // turn, faction
    for (const auto& f : files)
        order.emplace_back(f.Turn, f.Faction);
    EXPECT_EQ(order,
              (std::vector<std::pair<int, int>>{{1, 27}, {1, 28}, {2, 27}, {2, 28}, {2, 28}}));
    DropRepeatedTurns(files, log);
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files.back().Path, paths.back());

    const auto outcomes = ReadReportsIntoGame(*game, files, 1, log);
    EXPECT_EQ(outcomes,
              (std::vector<TReportOutcome>{TReportOutcome::Archived, TReportOutcome::Archived,
                                           TReportOutcome::Read, TReportOutcome::Read}))
        << LogText();
    EXPECT_EQ(TurnNumbers(*game), (std::vector<int>{0, 2}));
    EXPECT_EQ(Player()->Num, 27);
    // Both factions' regions of both months: the history's and the turn's.
    for (auto [x, folded] : {std::pair{2, true}, {3, true}, {4, false}, {5, false}}) {
        SCOPED_TRACE(x);
        const TRegion* r = Turn().Overworld->FindRegion(x, x % 2 ? 1 : x);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->FullInfo);
        EXPECT_EQ(r->TurnNum, folded ? 0 : 2);
        EXPECT_EQ(r->DescribingFactions,
                  folded ? std::vector<int>{} : std::vector<int>{x % 2 ? 28 : 27});
    }
}

// The template beside a report gives its orders only when it is of the report's faction
// and turn; otherwise the report reads without it and the log says why.
TEST_F(ReportReadingTest, ATemplateBesideOfAnotherFactionOrTurnIsLeftOut) {
    const std::string orders = "#atlantis 27 \"secret\"\n\nunit 5\nwork\n#end\n";
    auto dated = [&](const std::string& head) { return head + "\n" + orders; };
    const struct Case {
        std::string name, pair, date, beside;
        std::string why; // a part of the log's remark; empty when the template is read
    } cases[] = {
        {"its own", "27", "March, Year 3", orders, ""},
        {"of its turn by its own header", "27", "March, Year 3",
         dated("Atlantis Report For:\nWanderers (27)\nMarch, Year 3\n"), ""},
        // The server numbers the pair after the faction.
        {"numbered after the faction", "27", "April, Year 3", orders, ""},
        {"another faction's", "27", "March, Year 3",
         "#atlantis 12 \"secret\"\n\nunit 5\nwork\n#end\n", "it is faction 12's"},
        {"without a faction", "27", "March, Year 3", "unit 5\nwork\n#end\n", "no \"#atlantis\""},
        {"of another turn by its own header", "27", "March, Year 3",
         dated("Atlantis Report For:\nWanderers (27)\nApril, Year 3\n"),
         "of April, Year 3, the report of March, Year 3"},
        {"of another turn by a date above it", "27", "March, Year 3",
         dated("; Orders for February, Year 3"), "of February, Year 3"},
        {"of another turn by its number", "26", "March, Year 3", orders, "its number 26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string report =
            ReportOf(c.date, Block(10, 12, "plain", "Hopewell", "* Scout (5), Wanderers (27).\n"));
        SaveFile(dir.file("report." + c.pair), report.substr(0, report.find("\nOrders Template")));
        SaveFile(dir.file("template." + c.pair), c.beside);
        NewGame("t");
        log.clear();
        ReadReportsIntoGame(*game, OrderReportsOldestFirst({dir.file("report." + c.pair)}), 1, log);
        ASSERT_NE(Unit(5), nullptr) << LogText();
        EXPECT_EQ(Unit(5)->Orders, c.why.empty() ? TStringList{"work"} : TStringList{})
            << LogText();
        EXPECT_EQ(LogHas("is not read: "), !c.why.empty()) << LogText();
        if (c.why.empty()) continue;
        EXPECT_TRUE(LogHas(c.why)) << LogText();
        // Under the reading's first line.
        EXPECT_EQ(log[1].rfind("    The orders template template." + c.pair +
                                   " beside the report is not read: ",
                               0),
                  0u)
            << LogText();
    }
}

// Nothing is shared between games: two read side by side, report by report, each
// keep their own turns, maps, factions and attitudes.
TEST(TwoGamesTest, ReadSideBySideKeepTheirOwnTurns) {
    TempDir dir;
    auto write = [&](const std::string& name, const std::string& text) {
        SaveFile(dir.file(name), text);
        return TReportFile{dir.file(name), ReportTurn(dir.file(name))};
    };
    TGame a("a"), b("b");
    TStringList log;
    // The games take turns reading, so any state they shared would be overwritten by the other
    // between two reports. Each call passes one file, and the limit of 5 is above the three
    // reports each game gets, so nothing is folded.
    for (int turn : {1, 2, 3}) {
        const TReportFile fa = write("a" + std::to_string(turn), TurnReport(turn, "Hostile"));
        const TReportFile fb = write("b" + std::to_string(turn), TurnReport(turn * 2, "Ally"));
        ReadReportsIntoGame(a, {fa}, 5, log);
        ReadReportsIntoGame(b, {fb}, 5, log);
    }
    EXPECT_EQ(TurnNumbers(a), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(TurnNumbers(b), (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(a.Colors.DefaultAttitude, 1);
    EXPECT_EQ(b.Colors.DefaultAttitude, 5);
    auto regions = [](const TGame& game) {
        std::vector<std::pair<int, int>> at;
        game.CurTurn().Overworld->ForEachRegion(
            [&](const TRegion* r) { at.emplace_back(r->X, r->Y); });
        return at;
    };
    EXPECT_EQ(regions(a), (std::vector<std::pair<int, int>>{{2, 2}, {4, 4}, {6, 6}}));
    EXPECT_EQ(regions(b), (std::vector<std::pair<int, int>>{{4, 4}, {8, 8}, {12, 12}}));
    // Faction records belong to a turn: the player's must be the one the current turn finds under
    // number 27. Both games have a faction 27, yet each needs its own record.
    EXPECT_EQ(a.PlayerFaction()->Data, a.CurTurn().FindFactionData(27));
    EXPECT_NE(a.PlayerFaction()->Data, b.PlayerFaction()->Data);
    // The password is read from the "#atlantis" line of the orders template that the fixture adds
    // after the regions.
    EXPECT_EQ(a.Password, "secret");
}
