// The game manager on the server's JSON reports: added, moved, pasted and read like text
// reports, and read instead of the text report of the same turn.
#include "ManagerFixture.h"
#include "TwinCompare.h"

#include <algorithm>
#include <cstdlib>

using namespace hq;
using namespace hq::test;
namespace fs = std::filesystem;

namespace {

// The JSON rendering of SmallReport: one region, the player's scout with its orders.
std::string SmallJsonReport(int turn) {
    // Turns count from 1 and a year has twelve: turn 3 gives month 3 of year 1, and turn 13 gives
    // (13-1) % 12 + 1 = 1 and 12 / 12 + 1 = 2, the first month of year 2. MonthNames is indexed
    // from 1.
    return R"({
  "attitudes": {"default": "neutral"},
  "date": {"month": ")" +
           MonthNames[(turn - 1) % 12 + 1] + R"(", "year": )" +
           std::to_string((turn - 1) / 12 + 1) +
           R"(},
  "engine": {"ruleset": "NewOrigins", "version": "5.2.5"},
  "name": "Wanderers", "number": 27,
  "regions": [{"coordinates": {"label": "surface", "x": 1, "y": 1, "z": 1},
    "province": "Hopewell", "terrain": "plain",
    "units": [{"faction": {"name": "Wanderers", "number": 27}, "name": "Scout",
      "number": 101, "own_unit": true, "orders": [{"order": "work"}],
      "items": [{"amount": 1, "name": "leader", "plural": "leaders", "tag": "LEAD"}]}]}],
  "unclaimed_silver": 50
}
)";
}

// The manager's fixture with its warnings and questions about reports switched on, so that a test
// which finds none knows that there was no cause for them.
class JsonReportsTest : public ManagerTest {
protected:
    void SetUp() override {
        // The base goes first, so that the two settings below are not overwritten by its own
        // preparation.
        ManagerTest::SetUp();
        config.Manager.WarnRemDup = true;
        config.Manager.PromptRemWrong = true;
    }
    // Gives back the full path, ready to be passed to AddReports. The name is free, as some tests
    // need one that does not fit the content.
    std::string WriteJson(const std::string& name, int turn) {
        const std::string path = mail.file(name);
        SaveFile(path, SmallJsonReport(turn));
        return path;
    }
    // Rows in the order the player sees them, which need not be that of Rows(): ShownOrder gives
    // the indexes into it. Each becomes "file|status".
    std::vector<std::string> Statuses() const {
        std::vector<std::string> rows;
        for (size_t i : manager.ShownOrder())
            rows.push_back(manager.Rows()[i].File + "|" + manager.Rows()[i].Status);
        return rows;
    }
};

// The shared reports of a folder with their JSON twins, copied into the mail folder.
std::vector<std::string> CopyTwins(const TempDir& mail, const std::string& extension,
                                   const std::string& prefix = {}) {
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    const fs::path source = fs::path(shared ? shared : "") / "reports" / "neworigins-faction3";
    std::vector<std::string> copies;
    std::error_code ec;
    // An empty result stands for reports that are not there, and REQUIRE_COPIES turns it into a
    // skipped test. The error code keeps a folder that cannot be examined from throwing.
    if (!shared || !fs::is_directory(source, ec)) return copies;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() != extension) continue;
        copies.push_back(mail.file(prefix + entry.path().filename().string()));
        fs::copy_file(entry.path(), copies.back());
    }
    // Sorting puts the text and JSON lists in the same order, so that equal indexes mean the same
    // turn when they are paired.
    std::sort(copies.begin(), copies.end());
    return copies;
}

// A macro because GTEST_SKIP returns from the function it stands in: inside a helper it would
// leave only the helper, and the test would go on without files.
#define REQUIRE_COPIES(copies)                                                                     \
    if ((copies).empty())                                                                          \
    GTEST_SKIP() << "the real reports are not at hand "                                            \
                    "(HEXQUIRE_SHARED/reports/neworigins-faction3)"

} // namespace

TEST_F(JsonReportsTest, AJsonReportIsMovedInUnderItsDateAndKind) {
    config.Manager.MoveReps = true;
    ASSERT_TRUE(manager.NewGame(std::string("G")));
    // Named by content, not by name; a template beside it stays out of it.
    const std::string json = WriteJson("report.3", 3);
    // It shares the ending of report.3 but is no report and is not passed to AddReports.
    SaveFile(mail.file("template.3"), "#atlantis 27\nunit 101\nstudy COMB\n#end\n");
    // The content decides the kind too: april.rep holds JSON for turn 4 and so comes in as
    // apr_1.json.
    manager.AddReports({json, WriteReport("report.txt", 3), WriteJson("april.rep", 4)});
    EXPECT_EQ(config.CurrentGame.Reports,
              (std::vector<std::string>{"mar_1.json", "mar_1.rep", "apr_1.json"}));
    EXPECT_EQ(*LoadFile(Folder("G") + "/mar_1.json"), SmallJsonReport(3));
    EXPECT_TRUE(Exists(mail.file("template.3")));
    // Adding it again leaves it where it is.
    EXPECT_EQ(manager.MoveReportFile(Folder("G") + "/mar_1.json"), Folder("G") + "/mar_1.json");
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(prompts.warnings.empty());
}

TEST_F(JsonReportsTest, ATurnGivenAsTextAndJsonIsReadOnceFromTheJson) {
    ASSERT_TRUE(manager.NewGame(std::string("G")));
    // Of turns 5, 6 and 7 the last two are kept, so turn 5 becomes the archive.
    config.Manager.KeepReps = 2;
    // Two copies of one kind are still duplicates: the one listed last stays.
    manager.AddReports({WriteJson("a.json", 5), WriteReport("a.rep", 5), WriteReport("b.rep", 6),
                        WriteJson("b.json", 6), WriteJson("copy.json", 6),
                        WriteReport("c.rep", 7)});
    // Six files were added. Only b.json and copy.json share both turn and kind, so one goes with
    // one warning and five stay; a text report and its JSON twin are no duplicates.
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_EQ(config.CurrentGame.Reports.size(), 5u);
    EXPECT_TRUE(prompts.questions.empty());
    Read();
    ASSERT_TRUE(game);
    // The newest turn comes first. A text twin has the same status as the JSON report of its turn,
    // though it is not read itself, as the log shows below.
    EXPECT_EQ(Statuses(), (std::vector<std::string>{
                              mail.file("c.rep") + "|ok", mail.file("b.rep") + "|ok",
                              mail.file("copy.json") + "|ok", mail.file("a.json") + "|archive",
                              mail.file("a.rep") + "|archive"}));
    const std::string log = JoinLines(manager.Log);
    EXPECT_EQ(log.find("Reading " + mail.file("a.rep")), std::string::npos) << log;
    EXPECT_EQ(log.find("Reading " + mail.file("b.rep")), std::string::npos) << log;
    EXPECT_NE(log.find("Reading " + mail.file("copy.json")), std::string::npos) << log;
    EXPECT_EQ(game->Turns.size(), 3u); // the history and two kept turns
    manager.CheckReportList();
    // Still the one warning from before: checking the cleaned list again finds nothing more to
    // remove.
    EXPECT_EQ(prompts.warnings.size(), 1u);
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(JsonReportsTest, AJsonReportCanBePasted) {
    const std::string json = SmallJsonReport(3);
    EXPECT_TRUE(TGameManager::CanPaste(json));
    // Blank space before the JSON must not hide it from the check.
    EXPECT_TRUE(TGameManager::CanPaste(std::string(300, ' ') + json));
    // Being valid JSON with a name and a number is not enough to pass for a report.
    EXPECT_FALSE(TGameManager::CanPaste(R"({"name": "a list", "number": 3})"));
    ASSERT_TRUE(manager.NewGame(std::string("G")));
    for (const bool move : {true, false}) {
        SCOPED_TRACE(move ? "moved" : "where pasted");
        config.Manager.MoveReps = move;
        // Each round starts with an empty list, so that the single report found afterwards is the
        // one just pasted.
        config.CurrentGame.Reports.clear();
        // Longer than a paste could be once: a JSON report cut short is none.
        manager.PasteReport(json + std::string(700000, ' '));
        ASSERT_EQ(config.CurrentGame.Reports.size(), 1u);
        // When moved, the paste is named for its date, March of year 1. Otherwise it stays in
        // clipboard.tmp, whose ending says nothing of JSON, and must still be read as such.
        EXPECT_EQ(config.CurrentGame.Reports[0], move ? "mar_1.json" : "clipboard.tmp");
        Read();
        ASSERT_TRUE(game);
        EXPECT_EQ(manager.Rows()[0].Status, "ok") << JoinLines(manager.Log);
        ASSERT_EQ(game->PlayerFaction()->Units.size(), 1u);
        EXPECT_EQ(game->PlayerFaction()->Units[0]->Orders, (TStringList{"work"}));
    }
}

// A game of JSON reports, and one of both kinds for each turn, read with three turns kept,
// write the history that the game of the text reports writes.
TEST_F(JsonReportsTest, AGameOfJsonReportsKeepsTheTextGamesHistory) {
    const std::vector<std::string> text = CopyTwins(mail, ".rep");
    REQUIRE_COPIES(text);
    const std::vector<std::string> json = CopyTwins(mail, ".json");
    config.Manager.KeepReps = 3;
    config.Manager.DelOldReps = true;
    // A failed ASSERT leaves only this lambda, not the test, so the steps after the call still
    // run.
    auto read = [&](const std::string& name, const std::vector<std::string>& files) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(manager.NewGame(name));
        manager.AddReports(files);
        Read();
        ASSERT_TRUE(game);
        // The history and three kept turns.
        EXPECT_EQ(game->Turns.size(), 4u);
    };
    read("text", text);
    read("json", json);
    // Both kinds, moved in: the game folder keeps the text twins of the kept turns.
    config.Manager.MoveReps = true;
    // The first copies still lie in the mail folder under their plain names, so the second set
    // needs a prefix to be copied beside them.
    const std::vector<std::string> textCopies = CopyTwins(mail, ".rep", "both-");
    const std::vector<std::string> jsonCopies = CopyTwins(mail, ".json", "both-");
    std::vector<std::string> both;
    // Puts each text report next to its twin; this relies on both lists being sorted and equally
    // long.
    for (size_t i = 0; i < textCopies.size(); ++i)
        both.insert(both.end(), {textCopies[i], jsonCopies[i]});
    read("both", both);
    EXPECT_TRUE(prompts.warnings.empty());
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(prompts.errors.empty());
    size_t reads = 0;
    for (const auto& line : manager.Log)
        reads += StartsWith(line, "Reading ");
    // One read for each turn: there is one JSON report per turn, and its text twin adds none.
    EXPECT_EQ(reads, json.size());
    manager.DropArchived();
    // The three newest turns, each with both kinds; the archived ones have left the list.
    EXPECT_EQ(config.CurrentGame.Reports,
              (std::vector<std::string>{"dec_1.rep", "dec_1.json", "jan_2.rep", "jan_2.json",
                                        "feb_2.rep", "feb_2.json"}));
    for (const auto& f : config.CurrentGame.Reports)
        EXPECT_TRUE(Exists(Folder("both") + "/" + f)) << f;
    // With DelOldReps set, the file of a turn folded into the history is deleted from the game
    // folder.
    EXPECT_FALSE(Exists(Folder("both") + "/jan_1.rep"));

    const auto textMap = LoadFile(Folder("text") + "/game.map");
    // Without this, two files that could not be loaded would compare as equal below and the test
    // would pass on nothing.
    ASSERT_TRUE(textMap);
    for (const std::string name : {"json", "both"}) {
        SCOPED_TRACE(name);
        // The map must match byte for byte, whichever kind of report it was made from.
        EXPECT_EQ(LoadFile(Folder(name) + "/game.map"), textMap);
        CompareGameData(Folder("text") + "/game.dat", Folder(name) + "/game.dat");
    }
}
