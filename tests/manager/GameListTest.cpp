#include "ManagerFixture.h"

using namespace hq;
using namespace hq::test;

TEST_F(ManagerTest, NewGameMakesItsFolderAndSelectsIt) {
    ASSERT_TRUE(manager.NewGame(std::string("Wanderers")));
    EXPECT_EQ(Config.Manager.Games, (std::vector<std::string>{"Wanderers"}));
    EXPECT_EQ(manager.SelectedGame(), "Wanderers");
    EXPECT_TRUE(Exists(Folder("Wanderers") + "/orders"));
    EXPECT_EQ(*LoadFile(Folder("Wanderers") + "/game.dat"), *LoadFile(ProgramDir + "hexquire.dat"));

    // A cancelled name dialog still makes the game, under the default name.
    ASSERT_TRUE(manager.NewGame(std::nullopt));
    EXPECT_EQ(manager.SelectedGame(), "new game");
    EXPECT_TRUE(Exists(Folder("new game")));
}

TEST_F(ManagerTest, NewGameRefusesAnExistingFolder) {
    std::filesystem::create_directory(Folder("Old"));
    EXPECT_FALSE(manager.NewGame(std::string("Old")));
    ASSERT_EQ(prompts.warnings.size(), 1u);
    EXPECT_EQ(prompts.warnings[0], "Game folder \"" + Folder("Old") + "\" already exists. Please rename it first.");
    EXPECT_TRUE(Config.Manager.Games.empty());
}

TEST_F(ManagerTest, NamesThatAreNoFolderNamesAreRefused) {
    ASSERT_TRUE(manager.NewGame(std::string("Good")));
    for (const std::string bad : {"", " ", ".", "..", "a/b", "../escape", "a\\b"}) {
        prompts.errors.clear();
        EXPECT_FALSE(manager.NewGame(bad)) << bad;
        EXPECT_FALSE(manager.Rename(bad)) << bad;
        EXPECT_EQ(prompts.errors.size(), 2u) << bad;
    }
    EXPECT_EQ(Config.Manager.Games, (std::vector<std::string>{"Good"}));
    EXPECT_FALSE(Exists(home.path().parent_path().string() + "/escape"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 2); // Good, hexquire.dat
}

TEST_F(ManagerTest, RenameMovesTheFolderAndTheOpenGame) {
    ASSERT_TRUE(manager.NewGame(std::string("Before")));
    game = std::make_unique<TGame>("Before");
    ASSERT_TRUE(manager.Rename("After"));
    EXPECT_EQ(Config.Manager.Games[0], "After");
    EXPECT_EQ(game->Name, "After");
    EXPECT_TRUE(Exists(Folder("After") + "/game.dat"));
    EXPECT_FALSE(Exists(Folder("Before")));

    std::filesystem::create_directory(Folder("Taken"));
    EXPECT_FALSE(manager.Rename("Taken"));
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0], "Cannot rename game folder " + Folder("After") + ". Possibly folder " +
                                     Folder("Taken") + " already exists.");
    EXPECT_EQ(Config.Manager.Games[0], "After");
}

TEST_F(ManagerTest, KillGameAsksAndKeepsTheFolder) {
    ASSERT_TRUE(manager.NewGame(std::string("Doomed")));
    EXPECT_FALSE(manager.KillGame());
    EXPECT_EQ(prompts.questions.back(), "Are you sure want to remove Doomed from gamelist?");
    EXPECT_EQ(Config.Manager.Games.size(), 1u);
    prompts.answers = {true};
    EXPECT_TRUE(manager.KillGame());
    EXPECT_TRUE(Config.Manager.Games.empty());
    EXPECT_EQ(Config.Manager.GameIndex, -1);
    EXPECT_FALSE(manager.HasSelection());
    EXPECT_TRUE(Exists(Folder("Doomed")));
}

TEST_F(ManagerTest, ChangingGamesSavesAndLoadsTheirSettings) {
    ASSERT_TRUE(manager.NewGame(std::string("A")));
    manager.AddReports({WriteReport("a.rep", 5)});
    ASSERT_TRUE(manager.NewGame(std::string("B"))); // saves A's settings on the way
    EXPECT_TRUE(Config.CurrentGame.Reports.empty());
    manager.SelectGame(0);
    ASSERT_EQ(Config.CurrentGame.Reports.size(), 1u);
    EXPECT_EQ(manager.Rows()[0].Date, "may 1");
}
