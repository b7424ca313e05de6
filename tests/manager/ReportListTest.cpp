#include "ManagerFixture.h"
#include "text/FolderLock.h"

#include <algorithm>

using namespace hq;
using namespace hq::test;
namespace fs = std::filesystem;

class ReportListTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        ASSERT_TRUE(manager.NewGame(std::string("G")));
    }
    // Joins date and status in shown order. "nov 1|" is a dated report not read yet, and "|failed"
    // a file without a date.
    std::vector<std::string> Shown() const {
        std::vector<std::string> files;
        for (size_t i : manager.ShownOrder())
            files.push_back(manager.Rows()[i].Date + "|" + manager.Rows()[i].Status);
        return files;
    }

    // The game opened again by a manager of its own, as at the next start of the program.
    struct TOpening {
        FakePrompts prompts;
        TConfig config;
        TGameManager manager{prompts, config};
    };
    std::unique_ptr<TOpening> Reopen(std::deque<bool> answers) const {
        auto opening = std::make_unique<TOpening>();
        opening->prompts.answers = std::move(answers);
        opening->config.Home = config.Home;
        opening->config.Manager = config.Manager;
        opening->manager.Open();
        opening->manager.SelectGame(0);
        opening->manager.ReadAndKeep();
        return opening;
    }
};

TEST_F(ReportListTest, MovedReportsAreNamedAfterTheirTurn) {
    config.Manager.MoveReps = true;
    SaveFile(Folder("G") + "/jun_12.rep", "taken");
    SaveFile(Folder("G") + "/jun_120.rep", "taken");
    const std::string moved =
        manager.MoveReportFile(WriteReport("report.txt", ShortDateToTurn("jun 12")));
    EXPECT_EQ(moved, Folder("G") + "/jun_121.rep");
    EXPECT_FALSE(Exists(mail.file("report.txt")));
    EXPECT_EQ(*LoadFile(Folder("G") + "/jun_12.rep"), "taken");

    // A file that is no report stays where it lies, and so does one that is gone.
    SaveFile(mail.file("letter.txt"), "Dear friend,\n");
    EXPECT_EQ(manager.MoveReportFile(mail.file("letter.txt")), mail.file("letter.txt"));
    EXPECT_TRUE(Exists(mail.file("letter.txt")));
    EXPECT_EQ(manager.MoveReportFile(mail.file("gone.rep")), mail.file("gone.rep"));
    EXPECT_TRUE(prompts.errors.empty());

    // With every name taken the file stays where it is.
    for (const std::string s : {"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        SaveFile(Folder("G") + "/jan_1" + s + ".rep", "taken");
    const std::string stays = WriteReport("stays.rep", 1);
    EXPECT_EQ(manager.MoveReportFile(stays), stays);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0],
              "Cannot move file \"" + stays + "\" to \"" + Folder("G") + "/jan_1.rep\"");
}

TEST_F(ReportListTest, ListShowsNewestFirstAndFailedLast) {
    SaveFile(mail.file("junk.txt"), "not a report");
    manager.AddReports({WriteReport("b.rep", 11), mail.file("junk.txt"), WriteReport("a.rep", 10),
                        mail.file("missing.rep")});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"nov 1|", "oct 1|", "|failed", "|failed"}));
    // Not answered Yes: the failed files stay listed.
    EXPECT_EQ(prompts.questions.size(), 0u);
    config.Manager.PromptRemWrong = true;
    prompts.answers = {true};
    manager.CheckReportList();
    EXPECT_EQ(prompts.questions.back(), "Some files not recognised as reports or failed to load. "
                                        "Do you want to remove them from list?");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"nov 1|", "oct 1|"}));
}

TEST_F(ReportListTest, DuplicateTurnsKeepTheFileListedLast) {
    config.Manager.WarnRemDup = true;
    manager.AddReports(
        {WriteReport("first.rep", 7), WriteReport("other.rep", 8), WriteReport("second.rep", 7)});
    EXPECT_EQ(config.CurrentGame.Reports,
              (std::vector<std::string>{mail.file("other.rep"), mail.file("second.rep")}));
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_EQ(prompts.warnings[0],
              "Found multiple reports for same turn. Duplicates was removed from the list.");
}

// An ally's report of a month the game has is no duplicate: pasted, it joins the list and
// the month's turn; the game keeps its first faction as the player's from then on.
TEST_F(ReportListTest, AnAllysReportOfTheSameMonthJoinsTheGame) {
    config.Manager.WarnRemDup = true;
    auto allys = [](int turn) {
        std::string text = SmallReport(turn, 5, 5);
        text.replace(text.find("Wanderers (27)"), 14, "Kell Traders (28)");
        return text;
    };
    manager.PasteReport(allys(3));
    manager.AddReports({WriteReport("own.rep", 3)});
    EXPECT_EQ(config.CurrentGame.PlayerFaction, 28) << "the first report listed is the game's";
    config.CurrentGame.PlayerFaction = 0;
    config.CurrentGame.Reports = {config.CurrentGame.Reports[1], config.CurrentGame.Reports[0]};
    manager.RefreshReportList();
    EXPECT_EQ(config.CurrentGame.PlayerFaction, 27);
    manager.PasteReport(allys(3));
    EXPECT_EQ(prompts.warnings.size(), 1u) << "the second paste of the ally's month is one";
    ASSERT_EQ(manager.Rows().size(), 2u);
    std::vector<int> factions;
    for (const TReportRow& row : manager.Rows())
        factions.push_back(row.Faction);
    EXPECT_EQ(factions, (std::vector<int>{27, 28}));

    Read();
    ASSERT_TRUE(game);
    ASSERT_EQ(game->Turns.size(), 2u);
    EXPECT_EQ(game->PlayerFaction()->Num, 27);
    for (const TReportRow& row : manager.Rows())
        EXPECT_EQ(row.Status, "ok") << row.File;
    EXPECT_NE(game->CurTurn().Overworld->FindRegion(5, 5), nullptr);
    EXPECT_NE(game->CurTurn().Overworld->FindRegion(1, 1), nullptr);
}

// An ally's report of a month is named for its faction, so that the list and a look at the
// folder tell it from the player's, and one left unlisted is found again.
TEST_F(ReportListTest, AnAllysReportMovedInIsNamedForItsFaction) {
    config.Manager.MoveReps = true;
    std::string allys = SmallReport(3, 5, 5);
    allys.replace(allys.find("Wanderers (27)"), 14, "Kell Traders (28)");
    SaveFile(mail.file("ally.rep"), allys);
    manager.AddReports({WriteReport("own.rep", 3), mail.file("ally.rep")});
    EXPECT_EQ(config.CurrentGame.Reports, (std::vector<std::string>{"mar_1.rep", "mar_1-28.rep"}));

    TCurrentGameConfig stopped = config.CurrentGame; // an add stopped before the list was saved
    stopped.Reports = {"mar_1.rep"};
    ASSERT_TRUE(stopped.Save(Folder("G")));
    const auto next = Reopen({true});
    const std::vector<std::string>& asked = next->prompts.questions;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find(": mar_1-28.rep."), std::string::npos) << asked[0];
    EXPECT_EQ(next->config.CurrentGame.Reports,
              (std::vector<std::string>{"mar_1.rep", "mar_1-28.rep"}));
}

// A report the player took off the list, or chose not to list again, is not offered back at
// every opening; adding it again lists it.
TEST_F(ReportListTest, AReportLeftOffTheListOnPurposeIsNotOfferedBack) {
    config.Manager.MoveReps = true;
    manager.AddReports({WriteReport("1.rep", 1), WriteReport("2.rep", 2), WriteReport("3.rep", 3)});
    manager.DelReport("mar_1.rep");
    SaveFile(Folder("G") + "/apr_1.rep", SmallReport(4)); // moved in, the list not saved
    const auto declined = Reopen({false});
    ASSERT_EQ(declined->prompts.questions.size(), 1u);
    EXPECT_NE(declined->prompts.questions[0].find("does not name: apr_1.rep."), std::string::npos)
        << declined->prompts.questions[0];
    EXPECT_EQ(declined->config.CurrentGame.LeftOut,
              (std::vector<std::string>{"mar_1.rep", "apr_1.rep"}));
    const auto again = Reopen({});
    EXPECT_TRUE(again->prompts.questions.empty()) << "a No stands";

    again->manager.AddReports({Folder("G") + "/mar_1.rep"});
    EXPECT_EQ(again->config.CurrentGame.Reports.back(), "mar_1.rep");
    EXPECT_EQ(again->config.CurrentGame.LeftOut, std::vector<std::string>{"apr_1.rep"});
}

TEST_F(ReportListTest, PasteRuleLooksAtTheFirst255Characters) {
    EXPECT_TRUE(TGameManager::CanPaste("From: server\n\nAtlantis Report For:\n"));
    EXPECT_TRUE(TGameManager::CanPaste(std::string(240, 'x') + "Atlantis Report"));
    EXPECT_FALSE(TGameManager::CanPaste(std::string(241, 'x') + "Atlantis Report For:"));
    EXPECT_FALSE(TGameManager::CanPaste(""));

    config.Manager.MoveReps = true;
    manager.PasteReport(SmallReport(3));
    EXPECT_EQ(config.CurrentGame.Reports, (std::vector<std::string>{"mar_1.rep"}));
    config.Manager.MoveReps = false;
    manager.PasteReport(SmallReport(4));
    EXPECT_EQ(config.CurrentGame.Reports.back(), "clipboard.tmp");
    EXPECT_EQ(manager.Rows().back().Date, "apr 1");
}

// A long report pastes whole; one beyond the limit is refused, and nothing is stored.
TEST_F(ReportListTest, ALongPasteIsKeptWholeOrRefusedWhole) {
    std::string report = SmallReport(3);
    report.insert(report.find("Orders Template"), std::string(700000, '\n'));
    manager.PasteReport(report);
    ASSERT_EQ(config.CurrentGame.Reports.size(), 1u);
    Read();
    ASSERT_TRUE(game);
    EXPECT_EQ(manager.Rows()[0].Status, "ok") << JoinLines(manager.Log);
    EXPECT_EQ(game->PlayerFaction()->Units[0]->Orders, (TStringList{"work"}));

    manager.PasteLimit = report.size() - 1;
    const auto files = [&] {
        return std::distance(fs::directory_iterator(Folder("G")), fs::directory_iterator());
    };
    const auto before = files();
    manager.PasteReport(report);
    EXPECT_EQ(config.CurrentGame.Reports.size(), 1u);
    EXPECT_EQ(files(), before);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0],
              "Pasting the report: the text is " + std::to_string(report.size()) +
                  " characters long, more than the " + std::to_string(report.size() - 1) +
                  " a pasted report may have. Nothing was added: save the report as a file "
                  "and add that file.");
}

// The same report pasted twice counts once, and no paste overwrites an earlier one.
TEST_F(ReportListTest, PastingTwiceCountsOnce) {
    config.Manager.WarnRemDup = true;
    config.Manager.KeepReps = 2;
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "moved" : "where pasted");
        config.Manager.MoveReps = move;
        config.CurrentGame.Reports.clear();
        prompts.warnings.clear();
        manager.PasteReport(SmallReport(3));
        manager.PasteReport(SmallReport(3));
        ASSERT_EQ(config.CurrentGame.Reports.size(), 1u);
        EXPECT_EQ(prompts.warnings.size(), 1u);
        manager.PasteReport(SmallReport(4));
        ASSERT_EQ(manager.Rows().size(), 2u);
        std::vector<std::string> dates;
        for (size_t i : manager.ShownOrder())
            dates.push_back(manager.Rows()[i].Date);
        EXPECT_EQ(dates, (std::vector<std::string>{"apr 1", "mar 1"}));
        Read();
        ASSERT_TRUE(game);
        ASSERT_EQ(game->Turns.size(), 3u);
        for (size_t t = 1; t < 3; ++t)
            EXPECT_EQ(game->Turns[t]->PlayerFaction()->Units.size(), 1u) << t;
    }
}

// A disk that fills while a report moves in (copied from another file system, or written
// with its template) keeps no part of it: the report stays where it was, whole, the error
// says why, and once there is room again it moves in as ever.
TEST_F(ReportListTest, AFullDiskLeavesNoPartOfAReportBehind) {
    struct TRestore {
        ~TRestore() { FileFaultsForTests() = {}; }
    } restore;
    config.Manager.MoveReps = true;
    const std::string full = SmallReport(10);
    const size_t cut = full.find("Orders Template");
    for (const bool withTemplate : {false, true}) {
        SCOPED_TRACE(withTemplate ? "with its template" : "from another file system");
        config.CurrentGame.Reports.clear();
        prompts.errors.clear();
        const std::string report = mail.file("report.27");
        SaveFile(report, withTemplate ? full.substr(0, cut) : full);
        if (withTemplate) SaveFile(mail.file("template.27"), full.substr(cut));
        const auto listing = [&] {
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(Folder("G")))
                if (e.path().filename() != TFolderLock::FileName)
                    names.push_back(e.path().filename().string());
            std::sort(names.begin(), names.end());
            return names;
        };
        const auto before = listing();
        FileFaultsForTests().CrossDevice = !withTemplate;
        FileFaultsForTests().WriteRoom = full.size() / 2;
        manager.AddReports({report});
        ASSERT_FALSE(prompts.errors.empty());
        EXPECT_NE(prompts.errors[0].find("No space left on device. The report stays where it was."),
                  std::string::npos)
            << prompts.errors[0];
        EXPECT_EQ(listing(), before);
        EXPECT_EQ(*LoadFile(report), withTemplate ? full.substr(0, cut) : full);

        FileFaultsForTests() = {};
        FileFaultsForTests().CrossDevice = !withTemplate;
        prompts.errors.clear();
        config.CurrentGame.Reports.clear();
        manager.AddReports({report});
        EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
        EXPECT_EQ(config.CurrentGame.Reports, std::vector<std::string>{"oct_1.rep"});
        EXPECT_EQ(LoadFile(Folder("G") + "/oct_1.rep")->substr(0, cut), full.substr(0, cut));
        EXPECT_FALSE(Exists(report));
        fs::remove(Folder("G") + "/oct_1.rep");
        FileFaultsForTests() = {};
    }
}

// The current server writes the orders template to a file of its own beside the report.
TEST_F(ReportListTest, ATemplateBesideTheReportGivesItsOrders) {
    const std::string full = SmallReport(3);
    const size_t cut = full.find("Orders Template");
    const std::string report = full.substr(0, cut), ownTemplate = full.substr(cut);
    struct Case {
        bool move;
        std::string templateText; // beside the report
    } cases[] = {
        {true, ownTemplate},
        {false, ownTemplate},
        {true, ownTemplate.substr(ownTemplate.find("#atlantis"))}, // without its heading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.move ? "moved" : "where it lies") + ", " +
                     c.templateText.substr(0, 9));
        config.Manager.MoveReps = c.move;
        config.CurrentGame.Reports.clear();
        SaveFile(mail.file("report.27"), report);
        SaveFile(mail.file("template.27"), c.templateText);
        manager.AddReports({mail.file("report.27")});
        ASSERT_EQ(config.CurrentGame.Reports.size(), 1u);
        if (c.move) {
            // One file per turn in the game folder, the template appended.
            EXPECT_EQ(config.CurrentGame.Reports[0], "mar_1.rep");
            EXPECT_EQ(LoadFile(Folder("G") + "/mar_1.rep")->substr(0, report.size()), report);
            EXPECT_FALSE(Exists(mail.file("report.27")));
            EXPECT_FALSE(Exists(mail.file("template.27")));
        }
        Read();
        ASSERT_TRUE(game);
        EXPECT_EQ(manager.Rows()[0].Status, "ok") << JoinLines(manager.Log);
        ASSERT_EQ(game->PlayerFaction()->Units.size(), 1u);
        EXPECT_EQ(game->PlayerFaction()->Units[0]->Orders, (TStringList{"work"}));
        if (c.move) fs::remove(Folder("G") + "/mar_1.rep");
    }

    // A report that holds its own template keeps it.
    config.Manager.MoveReps = false;
    config.CurrentGame.Reports.clear();
    SaveFile(mail.file("report.28"), full);
    SaveFile(mail.file("template.28"),
             "Orders Template (Long Format):\n\n#atlantis 27\n\nunit 101\nstudy COMB\n\n#end\n");
    manager.AddReports({mail.file("report.28")});
    Read();
    EXPECT_EQ(game->PlayerFaction()->Units[0]->Orders, (TStringList{"work"}));
}

// A refresh identifies each file once, and an unchanged file is not identified again.
TEST_F(ReportListTest, EachFileIsIdentifiedOnce) {
    const std::string odd = mail.file("odd.rep"); // its date cannot be read: a box each time
    SaveFile(odd, "Atlantis Report For:\nWanderers (27)\nSmarch, Year 3\n");
    manager.AddReports({odd, odd, WriteReport("a.rep", 5), WriteReport("b.rep", 6)});
    manager.DelReport(mail.file("b.rep"));
    Read();
    manager.RefreshReportList();
    EXPECT_EQ(prompts.errors.size(), 1u);
    // A changed file is identified again.
    SaveFile(mail.file("a.rep"), SmallReport(7) + "\n");
    manager.RefreshReportList();
    EXPECT_EQ(manager.Rows()[manager.ShownOrder()[0]].Date, "jul 1");
}

TEST_F(ReportListTest, ReadingFoldsAllButTheNewest) {
    config.Manager.DelOldReps = true;
    const std::string oldest = WriteReport("10.rep", 10), middle = WriteReport("11.rep", 11);
    manager.AddReports({WriteReport("12.rep", 12), oldest, middle});
    std::vector<int> progress;
    Read([&](int p) { progress.push_back(p); });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"dec 1|ok", "nov 1|archive", "oct 1|archive"}));
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 75, 100}));
    ASSERT_EQ(game->Turns.size(), 2u);
    EXPECT_EQ(game->CurTurn().Num, 12);
    EXPECT_FALSE(Exists(oldest));
    EXPECT_FALSE(Exists(middle));
    ASSERT_TRUE(Close());
    EXPECT_EQ(config.CurrentGame.Reports, (std::vector<std::string>{mail.file("12.rep")}));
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
        config.Manager.KeepReps = c.keep;
        Read();
        EXPECT_EQ(game->Turns.size() - 1, c.turnsLeft) << "keep " << c.keep;
        EXPECT_EQ(game->CurTurn().Num, 3) << "keep " << c.keep;
        for (auto& row : const_cast<std::vector<TReportRow>&>(manager.Rows()))
            row.Status.clear(); // keep every file listed for the next case
    }
}

TEST_F(ReportListTest, ClosingWithoutAGameReadsOrAsks) {
    EXPECT_FALSE(Close());
    EXPECT_EQ(prompts.questions.back(), "No game is loaded. Close anyway?");
    prompts.answers = {true};
    EXPECT_TRUE(Close());
    EXPECT_FALSE(game);

    manager.AddReports({WriteReport("5.rep", 5)});
    EXPECT_TRUE(Close());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->CurTurn().Num, 5);
}

TEST_F(ReportListTest, AnotherGameChosenButNotReadKeepsItsSettingsApart) {
    manager.AddReports({WriteReport("5.rep", 5)});
    config.CurrentGame.Server = "server of G";
    Read();
    ASSERT_TRUE(manager.NewGame(std::string("Other")));
    config.CurrentGame.Server = "server of Other";
    ASSERT_TRUE(Close());
    // The open game is still G, and its settings are G's again.
    EXPECT_EQ(game->Name, "G");
    EXPECT_EQ(config.CurrentGame.Server, "server of G");
    EXPECT_EQ(config.CurrentGame.Reports.size(), 1u);
    TCurrentGameConfig other;
    EXPECT_EQ(other.Load(Folder("Other")).Error, "");
    EXPECT_EQ(other.Server, "server of Other");
}

// What a stopped command left in the folder is found when the game is next taken: a
// report moved in but not listed is offered (newer than the list: not one folded into the
// history), and the program's temporary files go; a player's files of like names stay.
TEST_F(ReportListTest, WhatAStoppedCommandLeftIsFoundAtTheNextOpening) {
    config.Manager.MoveReps = true;
    config.Manager.KeepReps = 1;
    manager.AddReports({WriteReport("1.rep", 1), WriteReport("2.rep", 2)});
    Read(); // January folded and left in the folder, February listed
    manager.DropArchived();
    ASSERT_EQ(config.CurrentGame.Reports, std::vector<std::string>{"feb_1.rep"});
    SaveFile(Folder("G") + "/mar_1.rep", SmallReport(3)); // moved in, the list not saved
    const std::vector<std::string> left = {"game.dat.hexquire-tmp-a1b2c3", "game.map.tmp123456",
                                           "orders/mar_1.ord.hexquire-tmp-zz99zz"};
    const std::vector<std::string> players = {"notes.txt", "game.map.tmp12345", "jan.rep",
                                              "mar_1.txt", "orders/mine.ord"};
    for (const auto& f : left)
        SaveFile(Folder("G") + "/" + f, "half");
    for (const auto& f : players)
        SaveFile(Folder("G") + "/" + f, "mine");

    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "listed" : "declined");
        TCurrentGameConfig settings; // a No stands (see below): asked afresh here
        ASSERT_EQ(settings.Load(Folder("G")).Error, "");
        settings.LeftOut.clear();
        ASSERT_TRUE(settings.Save(Folder("G")));
        const auto next = Reopen({yes});
        const std::vector<std::string>& asked = next->prompts.questions;
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0],
                  "The folder of game \"G\" holds reports that its list does not name: "
                  "mar_1.rep. An add that was stopped halfway, or a disk that was full, may have "
                  "left them there. Add them to the list?");
        ASSERT_TRUE(next->manager.OpenGame());
        EXPECT_EQ(next->manager.OpenGame()->CurTurn().Num, yes ? 3 : 2);
        for (const auto& f : left)
            EXPECT_FALSE(Exists(Folder("G") + "/" + f)) << f;
        for (const auto& f : players)
            EXPECT_TRUE(Exists(Folder("G") + "/" + f)) << f;
    }
}
