/*
 * Checks the list of games from making a game to removing it, against three things at once: the
 * settings in memory, the files on disk and the messages given to the player. The tests act on the
 * selected game, which NewGame sets to the one just made and SelectGame changes; renaming,
 * removing and adding reports all work on that selection. Answers to questions are queued in the
 * fake prompts before the call that asks.
 */
#include "ManagerFixture.h"

#include <set>

using namespace hq;
using namespace hq::test;

TEST_F(ManagerTest, NewGameMakesItsFolderAndSelectsIt) {
    ASSERT_TRUE(manager.NewGame(std::string("Wanderers")));
    EXPECT_EQ(config.Manager.Games, (std::vector<std::string>{"Wanderers"}));
    EXPECT_EQ(manager.SelectedGame(), "Wanderers");
    EXPECT_TRUE(Exists(Folder("Wanderers") + "/orders"));
    // A new game starts with a copy of the common data file from the program's home.
    EXPECT_EQ(*LoadFile(Folder("Wanderers") + "/game.dat"),
              *LoadFile(config.Home + "hexquire.dat"));

    // A cancelled name dialog makes nothing.
    EXPECT_FALSE(manager.NewGame(std::nullopt));
    EXPECT_EQ(config.Manager.Games.size(), 1u);
    EXPECT_EQ(manager.SelectedGame(), "Wanderers");
    EXPECT_FALSE(Exists(Folder("new game")));
}

// Whatever happens to the other settings at exit, a game made, renamed or removed, or a
// report moved into its folder, is on disk at once; the settings file keeps its other lines.
TEST_F(ManagerTest, TheGameListIsSavedWhenItChanges) {
    const std::string ini = config.Home + "hexquire.ini";
    // Sections stand before and after the one that is rewritten, so that a save which drops or
    // reorders other lines shows up in the comparison below.
    SaveFile(ini, "[Main Window]\r\nSplitterPos=5\r\n\r\n[Map]\r\nFlags=1\r\n\r\n[Game Manager]\r\n"
                  "KeepReps=3\r\nGameIndex=-1\r\nGames=\r\n\r\n[MiniMap]\r\nVisible=1\r\n");
    // Loads the settings afresh on each call, so the answer comes from the file and not from the
    // manager's memory.
    const auto onDisk = [&] {
        TConfig c;
        c.Home = config.Home;
        EXPECT_EQ(c.Load().Error, "");
        return c.Manager;
    };
    ASSERT_TRUE(manager.NewGame(std::string("A")));
    ASSERT_TRUE(manager.NewGame(std::string("B")));
    EXPECT_EQ(onDisk().Games, (std::vector<std::string>{"A", "B"}));
    // B was made last and is selected, the second entry counted from 0.
    EXPECT_EQ(onDisk().GameIndex, 1);
    EXPECT_EQ(*LoadFile(ini),
              "[Main Window]\r\nSplitterPos=5\r\n\r\n[Map]\r\nFlags=1\r\n\r\n[Game Manager]\r\n"
              "KeepReps=3\r\nGameIndex=1\r\nGames=\"A\", \"B\"\r\n\r\n[MiniMap]\r\nVisible=1\r\n");
    ASSERT_TRUE(manager.Rename("C"));
    EXPECT_EQ(onDisk().Games, (std::vector<std::string>{"A", "C"}));
    // KillGame asks first; this is the Yes it will take.
    prompts.answers = {true};
    ASSERT_TRUE(manager.KillGame());
    EXPECT_EQ(onDisk().Games, (std::vector<std::string>{"A"}));
    EXPECT_EQ(onDisk().GameIndex, -1);

    // Removing C left nothing selected, so A has to be chosen before a report can be added to it.
    manager.SelectGame(0);
    config.Manager.MoveReps = true;
    manager.AddReports({WriteReport("a.rep", 5)});
    TCurrentGameConfig a;
    EXPECT_EQ(a.Load(Folder("A")).Error, "");
    // Turn 5 is May of year 1, and the file moved in is named for that, not a.rep.
    EXPECT_EQ(a.Reports, (std::vector<std::string>{"may_1.rep"}));
    manager.DelReport("may_1.rep");
    EXPECT_EQ(a.Load(Folder("A")).Error, "");
    EXPECT_TRUE(a.Reports.empty());
}

TEST_F(ManagerTest, NewGameRefusesAnExistingFolder) {
    std::filesystem::create_directory(Folder("Old"));
    EXPECT_FALSE(manager.NewGame(std::string("Old")));
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_EQ(prompts.warnings[0],
              "Game folder \"" + Folder("Old") + "\" already exists. Please rename it first.");
    EXPECT_TRUE(config.Manager.Games.empty());
}

TEST_F(ManagerTest, NamesThatAreNoFolderNamesAreRefused) {
    ASSERT_TRUE(manager.NewGame(std::string("Good")));
    for (const std::string bad : {"", " ", ".", "..", "a/b", "../escape", "a\\b"}) {
        prompts.errors.clear();
        EXPECT_FALSE(manager.NewGame(bad)) << bad;
        // Renaming needs a selected game, which is why "Good" is made first. Each bad name thus
        // gives two errors, one from each call.
        EXPECT_FALSE(manager.Rename(bad)) << bad;
        EXPECT_EQ(prompts.errors.size(), 2u) << bad;
    }
    EXPECT_EQ(config.Manager.Games, (std::vector<std::string>{"Good"}));
    // The name "../escape" would land beside the home folder, where the listing below would not
    // see it.
    EXPECT_FALSE(Exists(home.path().parent_path().string() + "/escape"));
    std::set<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(home.path()))
        made.insert(entry.path().filename().string());
    EXPECT_EQ(made, (std::set<std::string>{"Good", "hexquire.dat", "hexquire.ini"}));
}

TEST_F(ManagerTest, RenameMovesTheFolderAndTheOpenGame) {
    ASSERT_TRUE(manager.NewGame(std::string("Before")));
    // The game is also open in memory, so renaming has to change its name there along with the
    // folder and the list.
    Open(std::make_unique<TGame>("Before"));
    ASSERT_TRUE(manager.Rename("After"));
    EXPECT_EQ(config.Manager.Games[0], "After");
    EXPECT_EQ(game->Name, "After");
    EXPECT_TRUE(Exists(Folder("After") + "/game.dat"));
    EXPECT_FALSE(Exists(Folder("Before")));

    std::filesystem::create_directory(Folder("Taken"));
    EXPECT_FALSE(manager.Rename("Taken"));
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0], "Cannot rename game folder " + Folder("After") +
                                     ". Possibly folder " + Folder("Taken") + " already exists.");
    // A failed rename leaves the list as it was, in step with the folder.
    EXPECT_EQ(config.Manager.Games[0], "After");
}

TEST_F(ManagerTest, KillGameAsksAndKeepsTheFolder) {
    ASSERT_TRUE(manager.NewGame(std::string("Doomed")));
    // With no answer queued the question counts as refused, and the game stays.
    EXPECT_FALSE(manager.KillGame());
    EXPECT_EQ(prompts.questions.back(), "Are you sure want to remove Doomed from gamelist?");
    EXPECT_EQ(config.Manager.Games.size(), 1u);
    prompts.answers = {true};
    EXPECT_TRUE(manager.KillGame());
    EXPECT_TRUE(config.Manager.Games.empty());
    EXPECT_EQ(config.Manager.GameIndex, -1);
    EXPECT_FALSE(manager.HasSelection());
    // Only the entry in the list goes; the player's files remain.
    EXPECT_TRUE(Exists(Folder("Doomed")));
}

TEST_F(ManagerTest, ChangingGamesSavesAndLoadsTheirSettings) {
    ASSERT_TRUE(manager.NewGame(std::string("A")));
    manager.AddReports({WriteReport("a.rep", 5)});
    ASSERT_TRUE(manager.NewGame(std::string("B"))); // saves A's settings on the way
    EXPECT_TRUE(config.CurrentGame.Reports.empty());
    manager.SelectGame(0);
    // A's report was not in memory while B was selected, so it can only have come back from A's
    // saved settings.
    ASSERT_EQ(config.CurrentGame.Reports.size(), 1u);
    EXPECT_EQ(manager.Rows()[0].Date, "may 1");
}
