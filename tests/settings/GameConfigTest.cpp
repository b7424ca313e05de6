/*
 * Checks the settings of a single game, TCurrentGameConfig, as stored in the game.ini of that
 * game's folder. Save and Load are tried on a temporary home with one existing game folder, and
 * WriteLines with ReadLines on text alone. The cases also fix which values a missing file or key
 * clears, and how report paths are shortened for the file and restored by ReportPaths.
 */
#include "HostileTexts.h"
#include "TempDir.h"
#include "settings/Config.h"
#include "text/TextFile.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace hq;

namespace {

// A home folder holding the game "Old World".
class GameConfigTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and each of the next two uses the
    // one before it, so this order must stay.
    TempDir dir;
    const std::string home = dir.path().string() + "/";
    const std::string oldWorld = GameFolder(home, "Old World");
    // The folder has to exist before a test runs, since Save does not create it.
    void SetUp() override { std::filesystem::create_directory(oldWorld); }
};

} // namespace

TEST_F(GameConfigTest, EveryFieldSurvivesAndTheFileHasTenLines) {
    TCurrentGameConfig saved;
    saved.Server = "atlantis@example.org \"main\"";
    saved.FixedMap = true;
    saved.MaxX = 63;
    saved.MaxY = 31;
    saved.Selected = {23, 13};
    // One report lies inside the game's folder and one outside, because the two are stored
    // differently.
    saved.Reports = {oldWorld + "/jun_12.rep", "/mail/report.txt"};
    saved.ExportPacks = {"elves", "dwarves"};
    saved.Level = 1;
    ASSERT_TRUE(saved.Save(oldWorld));

    // The report inside the folder is stored by its bare name, the other with its full path.
    // LeftOut and PlayerFaction are not set and leave no line, which keeps the file at ten.
    EXPECT_EQ(*LoadFile(dir.file("Old World/game.ini")),
              "[Game]\r\nVersion=2.3.2\r\nServer=\"atlantis@example.org \"\"main\"\"\"\r\n"
              "FixedMap=1\r\nMaxX=63\r\nMaxY=31\r\nSelected=23,13\r\n"
              "Reports=\"jun_12.rep\", \"/mail/report.txt\"\r\n"
              "ExportPacks=\"elves\", \"dwarves\"\r\nLevel=1\r\n");

    TCurrentGameConfig loaded;
    EXPECT_EQ(loaded.Load(oldWorld).Error, "");
    TCurrentGameConfig want = saved;
    // Loading gives the entries as they stand in the file, not full paths. ReportPaths turns them
    // into paths, and ReportEntry goes the other way.
    want.Reports = {"jun_12.rep", "/mail/report.txt"};
    EXPECT_EQ(loaded, want);
    EXPECT_EQ(ReportPaths(home, "Old World", loaded.Reports),
              (std::vector<std::string>{dir.file("Old World/jun_12.rep"), "/mail/report.txt"}));
    EXPECT_EQ(ReportEntry(home, "Old World", dir.file("Old World/jun_12.rep")), "jun_12.rep");
}

TEST(GameConfigLinesTest, HostileTextsReadBackAsThemselves) {
    const std::vector<std::string> texts = hq::test::HostileTexts();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        TCurrentGameConfig c;
        c.Server = text;
        c.MaxX = 7;
        c.Reports = c.ExportPacks = c.LeftOut = texts;
        // An empty entry at the end of a list must not be dropped when read back.
        c.ExportPacks.push_back("");
        TCurrentGameConfig read;
        // Joining and splitting again would reveal a text that breaks its own line.
        read.ReadLines(SplitLines(JoinLines(c.WriteLines("/games/G"))));
        EXPECT_EQ(read, c);
    }
}

TEST_F(GameConfigTest, MissingFileOrKeysClearTheRest) {
    TCurrentGameConfig c;
    c.Server = "s";
    c.FixedMap = true;
    c.MaxX = 63;
    c.MaxY = 31;
    c.Selected = {4, 2};
    c.Reports = {"a.rep"};
    c.ExportPacks = {"p"};
    const TSettingsLoad none = c.Load(GameFolder(home, "New Game")); // no folder, no file
    EXPECT_EQ(none.Error + none.Warning, "");
    EXPECT_EQ(c.Server, "");
    EXPECT_FALSE(c.FixedMap);
    EXPECT_TRUE(c.Reports.empty());
    EXPECT_TRUE(c.ExportPacks.empty());
    // Without a file the texts, flag and lists are cleared, but the map size and selection stay.
    // With a file that lacks their keys, as below, MaxY and Selected are reset to zero.
    EXPECT_EQ(c.MaxX, 63);
    EXPECT_EQ(c.MaxY, 31);
    EXPECT_EQ(c.Selected, (TPoint{4, 2}));

    SaveLines(dir.file("Old World/game.ini"), {"[Game]", "Version=2.3.2", "MaxX=10"});
    // Filled again because the first load emptied it; otherwise the check below would prove
    // nothing.
    c.Reports = {"a.rep"};
    EXPECT_EQ(c.Load(oldWorld).Error, "");
    EXPECT_TRUE(c.Reports.empty());
    EXPECT_EQ(c.MaxX, 10);
    EXPECT_EQ(c.MaxY, 0);
    EXPECT_EQ(c.Selected, TPoint{});
}

// Only a game with allies' reports stores its player's faction, as a key older programs skip;
// their files, without it, load as before.
TEST_F(GameConfigTest, ThePlayersFactionIsStoredOnlyWhenAlliesReportsJoin) {
    TCurrentGameConfig c;
    c.Reports = {"dec_2.rep"};
    ASSERT_TRUE(c.Save(oldWorld));
    const std::string single = *LoadFile(dir.file("Old World/game.ini"));
    EXPECT_EQ(single.find("PlayerFaction"), std::string::npos);

    c.Reports.push_back("dec_2-4.rep");
    c.PlayerFaction = 3;
    ASSERT_TRUE(c.Save(oldWorld));
    const std::string allied = *LoadFile(dir.file("Old World/game.ini"));
    // The last 17 characters are the whole line with its CR LF, so the key must come last in the
    // file.
    EXPECT_EQ(allied.substr(allied.size() - 17), "PlayerFaction=3\r\n");
    TCurrentGameConfig loaded;
    EXPECT_EQ(loaded.Load(oldWorld).Error, "");
    EXPECT_EQ(loaded, c);

    SaveFile(dir.file("Old World/game.ini"), single);
    // A leftover 9 must give way to 0 when the file has no such key, or one game's faction would
    // carry over to the next.
    loaded.PlayerFaction = 9;
    EXPECT_EQ(loaded.Load(oldWorld).Error, "");
    EXPECT_EQ(loaded.PlayerFaction, 0);
    EXPECT_EQ(loaded.Reports, (std::vector<std::string>{"dec_2.rep"}));
}

TEST_F(GameConfigTest, SavingIntoAMissingFolderFails) {
    const TResult<> saved = TCurrentGameConfig{}.Save(GameFolder(home, "No Such Game"));
    EXPECT_NE(saved.Error().find("No Such Game/game.ini"), std::string::npos) << saved.Error();
    // A failed save must not leave a new folder behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "No Such Game"));
}
