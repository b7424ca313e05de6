#include "ManagerFixture.h"

using namespace hq;
using namespace hq::test;

class ReportListTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        ASSERT_TRUE(manager.NewGame(std::string("G")));
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> files;
        for (size_t i : manager.ShownOrder())
            files.push_back(manager.Rows()[i].Date + "|" + manager.Rows()[i].Status);
        return files;
    }
};

TEST_F(ReportListTest, MovedReportsAreNamedAfterTheirTurn) {
    Config.Manager.MoveReps = true;
    SaveFile(Folder("G") + "/jun_12.rep", "taken");
    SaveFile(Folder("G") + "/jun_120.rep", "taken");
    const std::string moved = manager.MoveReportFile(WriteReport("report.txt", ShortDateToTurn("jun 12")));
    EXPECT_EQ(moved, Folder("G") + "/jun_121.rep");
    EXPECT_FALSE(Exists(mail.file("report.txt")));
    EXPECT_EQ(*LoadFile(Folder("G") + "/jun_12.rep"), "taken");

    SaveFile(mail.file("letter.txt"), "Dear friend,\n");
    EXPECT_EQ(manager.MoveReportFile(mail.file("letter.txt")), Folder("G") + "/unknown.rep");

    // With every name taken the file stays where it is.
    for (const std::string s : {"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        SaveFile(Folder("G") + "/jan_1" + s + ".rep", "taken");
    const std::string stays = WriteReport("stays.rep", 1);
    EXPECT_EQ(manager.MoveReportFile(stays), stays);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0], "Cannot move file \"" + stays + "\" to \"" + Folder("G") + "/jan_1.rep\"");
}

TEST_F(ReportListTest, ListShowsNewestFirstAndFailedLast) {
    SaveFile(mail.file("junk.txt"), "not a report");
    manager.AddReports({WriteReport("b.rep", 11), mail.file("junk.txt"), WriteReport("a.rep", 10),
                        mail.file("missing.rep")});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"nov 1|", "oct 1|", "|failed", "|failed"}));
    // Not answered Yes: the failed files stay listed.
    EXPECT_EQ(prompts.questions.size(), 0u);
    Config.Manager.PromptRemWrong = true;
    prompts.answers = {true};
    manager.CheckReportList();
    EXPECT_EQ(prompts.questions.back(),
              "Some files not recognised as reports or failed to load. Do you want to remove them from list?");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"nov 1|", "oct 1|"}));
}

TEST_F(ReportListTest, DuplicateTurnsKeepTheFileListedLast) {
    Config.Manager.WarnRemDup = true;
    manager.AddReports({WriteReport("first.rep", 7), WriteReport("other.rep", 8), WriteReport("second.rep", 7)});
    EXPECT_EQ(Config.CurrentGame.Reports,
              (std::vector<std::string>{mail.file("other.rep"), mail.file("second.rep")}));
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_EQ(prompts.warnings[0], "Found multiple reports for same turn. Duplicates was removed from the list.");
}

TEST_F(ReportListTest, PasteRuleLooksAtTheFirst255Characters) {
    EXPECT_TRUE(TGameManager::CanPaste("From: server\n\nAtlantis Report For:\n"));
    EXPECT_TRUE(TGameManager::CanPaste(std::string(240, 'x') + "Atlantis Report"));
    EXPECT_FALSE(TGameManager::CanPaste(std::string(241, 'x') + "Atlantis Report For:"));
    EXPECT_FALSE(TGameManager::CanPaste(""));

    Config.Manager.MoveReps = true;
    manager.PasteReport(SmallReport(3));
    EXPECT_EQ(Config.CurrentGame.Reports, (std::vector<std::string>{"mar_1.rep"}));
    Config.Manager.MoveReps = false;
    manager.PasteReport(SmallReport(4));
    EXPECT_EQ(Config.CurrentGame.Reports.back(), "clipboard.tmp");
    EXPECT_EQ(manager.Rows().back().Date, "apr 1");
}

TEST_F(ReportListTest, ReadingFoldsAllButTheNewest) {
    Config.Manager.DelOldReps = true;
    const std::string oldest = WriteReport("10.rep", 10), middle = WriteReport("11.rep", 11);
    manager.AddReports({WriteReport("12.rep", 12), oldest, middle});
    std::vector<int> progress;
    manager.ReadGame([&](int p) { progress.push_back(p); });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"dec 1|ok", "nov 1|archive", "oct 1|archive"}));
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 75, 100}));
    ASSERT_EQ(game->Turns.size(), 2u);
    EXPECT_EQ(game->CurTurn().Num, 12);
    EXPECT_FALSE(Exists(oldest));
    EXPECT_FALSE(Exists(middle));
    ASSERT_TRUE(manager.Close());
    EXPECT_EQ(Config.CurrentGame.Reports, (std::vector<std::string>{mail.file("12.rep")}));
}

TEST_F(ReportListTest, TheNewestReadableReportAlwaysStaysATurn) {
    struct Case {
        int keep;
        size_t turnsLeft; // report turns after reading turns 1, 2, 3 and one broken file
    } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {3, 3}, {9, 3}};
    SaveFile(mail.file("broken.rep"), "Atlantis Report For:\n");
    manager.AddReports({WriteReport("1.rep", 1), WriteReport("2.rep", 2), WriteReport("3.rep", 3),
                        mail.file("broken.rep")});
    for (const auto& c : cases) {
        Config.Manager.KeepReps = c.keep;
        manager.ReadGame();
        EXPECT_EQ(game->Turns.size() - 1, c.turnsLeft) << "keep " << c.keep;
        EXPECT_EQ(game->CurTurn().Num, 3) << "keep " << c.keep;
        for (auto& row : const_cast<std::vector<TReportRow>&>(manager.Rows()))
            row.Status.clear(); // keep every file listed for the next case
    }
}

TEST_F(ReportListTest, ClosingWithoutAGameReadsOrAsks) {
    EXPECT_FALSE(manager.Close());
    EXPECT_EQ(prompts.questions.back(), "No game is loaded. Close anyway?");
    prompts.answers = {true};
    EXPECT_TRUE(manager.Close());
    EXPECT_FALSE(game);

    manager.AddReports({WriteReport("5.rep", 5)});
    EXPECT_TRUE(manager.Close());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->CurTurn().Num, 5);
}

TEST_F(ReportListTest, AnotherGameChosenButNotReadKeepsItsSettingsApart) {
    manager.AddReports({WriteReport("5.rep", 5)});
    Config.CurrentGame.Server = "server of G";
    manager.ReadGame();
    ASSERT_TRUE(manager.NewGame(std::string("Other")));
    Config.CurrentGame.Server = "server of Other";
    ASSERT_TRUE(manager.Close());
    // The open game is still G, and its settings are G's again.
    EXPECT_EQ(game->Name, "G");
    EXPECT_EQ(Config.CurrentGame.Server, "server of G");
    EXPECT_EQ(Config.CurrentGame.Reports.size(), 1u);
    TCurrentGameConfig other;
    other.Load("Other");
    EXPECT_EQ(other.Server, "server of Other");
}
