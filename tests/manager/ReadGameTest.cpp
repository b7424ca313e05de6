#include "ManagerFixture.h"
#include "history/MapHistory.h"
#include "manager/HistoryLoading.h"
#include "model/Region.h"

using namespace hq;
using namespace hq::test;
namespace fs = std::filesystem;

class ReadGameTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        ASSERT_TRUE(manager.NewGame(std::string("G")));
    }
    // Writes one report per letter, turns 1, 2, ... in the game folder: 'o' a good report of
    // region (turn, 1), 'f' one that fails after its header. Returns their entries.
    std::vector<std::string> AddTurns(const std::string& pattern) {
        std::vector<std::string> entries;
        for (size_t i = 0; i < pattern.size(); ++i) {
            const int turn = static_cast<int>(i) + 1;
            const std::string entry = "t" + std::to_string(turn) + ".rep";
            SaveFile(Folder("G") + "/" + entry,
                     pattern[i] == 'o' ? SmallReport(turn, 2 * turn, 2) : CutShortReport(turn));
            entries.push_back(entry);
        }
        manager.DropArchived(); // what an earlier reading folded
        config.CurrentGame.Reports = entries;
        manager.RefreshReportList();
        return entries;
    }
    std::string StatusOf(const std::string& entry) const {
        for (const auto& row : manager.Rows())
            if (row.File == entry) return row.Status;
        return "not listed";
    }
};

// Each folded turn is the one its own report made; failed reports count for nothing and
// lose nothing, and only folded reports' files go.
TEST_F(ReadGameTest, FailedReportsCostNoOtherReport) {
    struct Case {
        std::string pattern;
        int keep;
        std::vector<std::string> statuses;
        int current;
    } cases[] = {
        {"foo", 1, {"failed", "archive", "ok"}, 3}, {"ofo", 2, {"ok", "failed", "ok"}, 3},
        {"oof", 1, {"archive", "ok", "failed"}, 2}, {"ooo", 2, {"archive", "ok", "ok"}, 3},
        {"ff", 1, {"failed", "failed"}, 0},
    };
    config.Manager.DelOldReps = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern + " keep " + std::to_string(c.keep));
        fs::remove(Folder("G") + "/game.map");
        Open(nullptr);
        config.Manager.KeepReps = c.keep;
        const auto entries = AddTurns(c.pattern);
        Read();
        std::vector<std::string> statuses;
        for (const auto& e : entries)
            statuses.push_back(StatusOf(e));
        EXPECT_EQ(statuses, c.statuses);
        if (c.current == 0) {
            EXPECT_FALSE(game);
            continue;
        }
        ASSERT_TRUE(game);
        EXPECT_EQ(game->CurTurn().Num, c.current);
        for (size_t i = 0; i < entries.size(); ++i) {
            const bool archived = c.statuses[i] == "archive";
            EXPECT_EQ(Exists(Folder("G") + "/" + entries[i]), !archived) << entries[i];
            // The history was saved before the file went, and holds the report's region.
            if (archived) {
                TGame saved("G");
                LoadMapHistory(saved, Folder("G") + "/game.map");
                const TRegion* r = saved.HistoryTurn().Map(false).FindRegion(2 * (int(i) + 1), 2);
                EXPECT_TRUE(r && r->FullInfo) << entries[i];
            }
        }
    }
}

TEST_F(ReadGameTest, AHistoryThatCannotBeSavedKeepsTheOldReports) {
    config.Manager.DelOldReps = true;
    const auto entries = AddTurns("oo");
    fs::create_directories(Folder("G") + "/game.map/in the way");
    Read();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->CurTurn().Num, 2);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find("Cannot save the history of game \"G\""), std::string::npos)
        << prompts.errors[0];
    EXPECT_NE(prompts.errors[0].find("were not deleted"), std::string::npos) << prompts.errors[0];
    EXPECT_TRUE(Exists(Folder("G") + "/t1.rep"));
    ASSERT_TRUE(Close());
    EXPECT_EQ(config.CurrentGame.Reports, entries); // still listed, read again next time
}

TEST_F(ReadGameTest, ReadingNothingKeepsTheOpenGame) {
    AddTurns("o");
    Read();
    ASSERT_TRUE(game);
    const TGame* open = game.get();
    AddTurns("ff");
    Read();
    EXPECT_EQ(game.get(), open);
    EXPECT_EQ(game->CurTurn().Num, 1);
}

// What the history files held that could not be read reaches the log and the player.
TEST_F(ReadGameTest, HistoryProblemsAreLoggedAndShown) {
    AddTurns("o");
    manager.LoadHistory = [](TGame&, const std::string& folder) {
        return std::vector<THistoryProblem>{Problem(folder + "/game.map", 12, "Number expected"),
                                            Problem(folder + "/game.dat", 3, "Unknown item")};
    };
    Read();
    ASSERT_TRUE(game);
    const std::string log = JoinLines(manager.Log);
    EXPECT_NE(log.find(Folder("G") + "/game.map"), std::string::npos) << log;
    EXPECT_NE(log.find("\"game.map\", line 12: Number expected"), std::string::npos) << log;
    ASSERT_EQ(prompts.warnings.size(), 1u);
    const std::string& shown = prompts.warnings[0];
    EXPECT_NE(shown.find("\"game.map\", line 12: Number expected"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"game.dat\", line 3: Unknown item"), std::string::npos) << shown;

    manager.LoadHistory = LoadHistoryFiles;
    prompts.warnings.clear();
    Read();
    EXPECT_TRUE(prompts.warnings.empty());
}

TEST_F(ReadGameTest, ABadHistoryLineIsNamed) {
    AddTurns("o");
    SaveFile(Folder("G") + "/game.map", "Map file: Version 2.3.2\r\n\r\n[Overworld]\r\nthis is no "
                                        "region\r\n\r\n[Underworld]\r\n\r\n");
    Read();
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_NE(prompts.warnings[0].find("\"game.map\", line 4"), std::string::npos)
        << prompts.warnings[0];
}

// A report read again after newer ones were folded takes nothing newer from the history:
// the tower that turn 2 saw stays when turn 1 is read once more, and so do the files.
TEST_F(ReadGameTest, AnOlderReportReadAgainKeepsTheNewerHistory) {
    auto write = [&](int turn, bool tower) {
        std::string report = SmallReport(turn, 4, 2);
        const std::string unit = "leader [LEAD].\n\n";
        if (tower) report.insert(report.find(unit) + unit.size(), "+ Building [1] : Tower.\n\n");
        const std::string entry = "t" + std::to_string(turn) + ".rep";
        SaveFile(Folder("G") + "/" + entry, report);
        return entry;
    };
    auto towers = [&] {
        const TRegion* r = game->HistoryTurn().Map(false).FindRegion(4, 2);
        return r ? r->Structs.size() : 0;
    };
    const std::string dat = Folder("G") + "/game.dat", map = Folder("G") + "/game.map";
    config.CurrentGame.Reports = {write(1, false), write(2, true), write(3, true)};
    manager.RefreshReportList();
    Read(); // keeping one turn folds the first two
    ASSERT_EQ(StatusOf("t2.rep"), "archive");
    EXPECT_EQ(towers(), 1u);
    const std::optional<std::string> data = LoadFile(dat), regions = LoadFile(map);

    manager.DropArchived();
    config.CurrentGame.Reports.push_back("t1.rep");
    manager.RefreshReportList();
    Read();
    ASSERT_EQ(StatusOf("t1.rep"), "archive");
    EXPECT_EQ(towers(), 1u);
    EXPECT_EQ(LoadFile(map), regions);
    EXPECT_EQ(LoadFile(dat), data);
}
