/*
 * Checks that a TConfig written as ini lines reads back equal, and pins down what reading does
 * with missing sections, missing keys, bad numbers and files that cannot be written. Filled
 * supplies a config with values that differ enough to show a mix-up. The ConfigFileTest cases go
 * through Save and Load in a temporary folder, for which Home must be set first, while the others
 * work on lines in memory through Read, ReadLines and WriteLines. Reading changes an existing
 * config in place, so several cases set a value beforehand to see whether it is kept or reset.
 */
#include "settings/Config.h"

#include "HostileTexts.h"
#include "TempDir.h"
#include "text/TextFile.h"

#include <functional>
#include <gtest/gtest.h>

using namespace hq;

namespace {

// Every stored field set, flags mixed so that a key found inside a longer one shows.
TConfig Filled() {
    TConfig c;
    // The file holds only entries 1 to 5 of these two arrays. Entry 0 therefore keeps the value of
    // a fresh TConfig, or the comparison after loading would fail.
    c.Attitudes.Colors = {0, 255, 33023, 9226440, 9498256, 45056};
    c.Attitudes.OverDefault = {false, true, false, false, true, false};
    c.ItemEdit.Filters = {1, 0, 1, 0, 0, 1, 0, 0, 1};
    c.StructEdit.Filters = {0, 1, 1, 0};
    // The braces fill the members in the order they are declared, so a member added in the middle
    // of the struct shifts the values after it.
    c.MainWin = {true, false, true, false, 1, 2, 3, 240, true, false, true};
    // The quotes inside the folder name make the writer double them. The index 1 selects "Be ta"
    // and is in range only because two games follow.
    c.Manager = {true, "/home/p/mail \"in\"/", true, 5, true, false, true, 1, {"Alpha", "Be ta"}};
    c.Map = {2, 3, 1, 4, false, true, true, false, true, 2, false, true, false, true, true};
    c.MiniMap.Visible = true;
    c.MiniMap.X = -20;
    c.MiniMap.Y = 30;
    c.MiniMap.Width = 300;
    c.MiniMap.Height = 250;
    // Each entry differs, so a list read one place off shows: entry 3 is 3007, entry 4 is 4007.
    for (int i = 0; i < 12; ++i)
        c.MiniMap.TerrainColors[i] = 1000 * i + 7;
    c.UnitGrid.LongITs = true;
    c.UnitGrid.RepeatingOrders = false;
    return c;
}

// Settings of a home folder of the test's own.
class ConfigFileTest : public ::testing::Test {
protected:
    TempDir dir;
    // Home ends in a slash. It is set on both the saved and the loaded config, which lets the two
    // be compared as a whole.
    TConfig InHome(TConfig c = {}) const {
        c.Home = dir.path().string() + "/";
        return c;
    }
};

// Takes the starting config by value: the caller's copy stays as it was, and whatever the text
// does not touch comes back with its starting value.
TConfig Read(const std::string& text, TConfig c = {}) {
    c.ReadLines(SplitLines(text));
    return c;
}

} // namespace

TEST_F(ConfigFileTest, EveryStoredFieldSurvivesTheFile) {
    const TConfig saved = InHome(Filled());
    ASSERT_TRUE(saved.Save());
    TConfig loaded = InHome();
    EXPECT_EQ(loaded.Load().Error, "");
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(loaded.Manager.LastDir, "/home/p/mail \"in\"/");

    const std::string text = *LoadFile(dir.file("hexquire.ini"));
    // The 30 characters are 11 for the header line, 17 for the version line and 2 for the blank
    // one, each with its CR LF.
    EXPECT_EQ(text.substr(0, 30), "[Program]\r\nVersion=\"2.3.2\"\r\n\r\n");
}

TEST(ConfigTest, SectionsAndKeysStandInFileOrder) {
    const TStringList lines = Filled().WriteLines();
    TStringList headers;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] == '[') {
            headers.push_back(lines[i]);
            // Each header but the first must follow a blank line, as a blank line is what ends a
            // section.
            EXPECT_TRUE(i == 0 || lines[i - 1].empty()) << lines[i];
        }
    EXPECT_EQ(headers, (TStringList{"[Program]", "[Attitudes]", "[ItemEdit]", "[Main Window]",
                                    "[Map]", "[Game Manager]", "[MiniMap]", "[StructEdit]",
                                    "[Struct Grid]", "[Unit Grid]"}));
    EXPECT_TRUE(lines.back().empty());

    // Returns the lines after the header up to the next blank one. The header must be among the
    // lines, because the step past it is not checked.
    auto section = [&](const std::string& header) {
        auto it = std::find(lines.begin(), lines.end(), header);
        return TStringList(it + 1, std::find(it, lines.end(), std::string()));
    };
    // The file order is not the member order: Filled gives false and then true after DelOldReps,
    // yet PromptRemWrong=1 is written before WarnRemDup=0.
    EXPECT_EQ(section("[Game Manager]"),
              (TStringList{"Details=1", "LastDir=\"/home/p/mail \"\"in\"\"/\"", "MoveReps=1",
                           "KeepReps=5", "DelOldReps=1", "PromptRemWrong=1", "WarnRemDup=0",
                           "GameIndex=1", "Games=\"Alpha\", \"Be ta\""}));
    EXPECT_EQ(section("[MiniMap]"),
              (TStringList{"Visible=1", "X=-20", "Y=30", "Width=300", "Height=250",
                           "TerrainColors=7,1007,2007,3007,4007,5007,6007,7007,8007,9007,"
                           "10007,11007"}));
    EXPECT_EQ(section("[Attitudes]"),
              (TStringList{"Colors=255,33023,9226440,9498256,45056", "OverDefault=1,0,0,1,0"}));
}

TEST(ConfigTest, SectionSearchAndReadRules) {
    const struct {
        const char* name;
        std::string text;
        std::function<void(TConfig&)> before;
        std::function<void(const TConfig&)> check;
    } cases[] = {
        {"map without FogType", "[Map]\nList=2\n", [](TConfig& c) { c.Map.FogType = 2; },
         [](const TConfig& c) {
             // The section is there but the key is not, so the earlier 2 is reset to 0. In the
             // next case the whole section is missing, and the 2 stays.
             EXPECT_EQ(c.Map.FogType, 0);
             EXPECT_EQ(c.Map.List, 2);
         }},
        {"no map section", "[Main Window]\nMainTab=1\n", [](TConfig& c) { c.Map.FogType = 2; },
         [](const TConfig& c) { EXPECT_EQ(c.Map.FogType, 2); }},
        {"three colours", "[Attitudes]\nColors=255,0,65280\n",
         [](TConfig& c) { c.Attitudes.Colors.fill(9); },
         [](const TConfig& c) {
             // Three numbers go to entries 1 to 3. Entry 0 is not stored and keeps its 9, while
             // entries 4 and 5, which the short list does not reach, become 0.
             EXPECT_EQ(c.Attitudes.Colors, (std::array<int, 6>{9, 255, 0, 65280, 0, 0}));
             EXPECT_EQ(c.Attitudes.OverDefault, (std::array<bool, 6>{}));
         }},
        {"mini map minimum size", "[MiniMap]\nWidth=100\nTerrainColors=1,2\n",
         [](TConfig& c) { c.MiniMap.TerrainColors.fill(9); },
         [](const TConfig& c) {
             // A width of 100 is raised to the minimum of 150, and the missing height becomes 160,
             // not 0. With no section at all, as in the next case, the width stays at 0.
             EXPECT_EQ(c.MiniMap.Width, 150);
             EXPECT_EQ(c.MiniMap.Height, 160);
             EXPECT_EQ(c.MiniMap.TerrainColors,
                       (std::array<int, 12>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
         }},
        {"no mini map section", "[Map]\n", nullptr,
         [](const TConfig& c) { EXPECT_EQ(c.MiniMap.Width, 0); }},
        {"no games", "[Game Manager]\nGameIndex=2\nGames=\n", nullptr,
         [](const TConfig& c) {
             EXPECT_TRUE(c.Manager.Games.empty());
             // With no games there is nothing for index 2 to point to, so it becomes -1, which
             // stands for no selection.
             EXPECT_EQ(c.Manager.GameIndex, -1);
         }},
        {"manager before map", "[Game Manager]\nKeepReps=4\n\n[Map]\nFogType=1\n", nullptr,
         [](const TConfig& c) {
             // Sections are searched forward in file order, Map before Game Manager. Once Map is
             // found, a Game Manager above it is no longer seen. In the next case Map is absent,
             // the search does not move on, and KeepReps is read.
             EXPECT_EQ(c.Manager.KeepReps, 0);
             EXPECT_EQ(c.Map.FogType, 1);
         }},
        {"manager without map", "[Game Manager]\nKeepReps=4\n", nullptr,
         [](const TConfig& c) { EXPECT_EQ(c.Manager.KeepReps, 4); }},
        {"grids before struct edit",
         "[Unit Grid]\nLongITs=1\n\n[StructEdit]\nFilters=1\n\n[Struct Grid]\n\n", nullptr,
         [](const TConfig& c) {
             // The same forward search: StructEdit is looked for before the grids, so the Unit
             // Grid section above it is passed over.
             EXPECT_FALSE(c.UnitGrid.LongITs);
             EXPECT_EQ(c.StructEdit.Filters[0], 1);
         }},
        {"unit grid after struct grid", "[StructEdit]\n\n[Struct Grid]\n\n[Unit Grid]\nLongITs=1\n",
         nullptr, [](const TConfig& c) { EXPECT_TRUE(c.UnitGrid.LongITs); }},
        {"confirm yes", "[Main Window]\nConfirmSave=yes\n", nullptr,
         [](const TConfig& c) { EXPECT_TRUE(c.MainWin.ConfirmSave); }},
        {"confirm 0", "[Main Window]\nConfirmSave=0\n",
         [](TConfig& c) { c.MainWin.ConfirmSave = true; },
         [](const TConfig& c) { EXPECT_FALSE(c.MainWin.ConfirmSave); }},
        {"confirm empty", "[Main Window]\nConfirmSave=\n",
         [](TConfig& c) { c.MainWin.ConfirmSave = true; },
         [](const TConfig& c) { EXPECT_FALSE(c.MainWin.ConfirmSave); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TConfig config;
        // Cases that need no preparation give nullptr, and calling an empty std::function would
        // throw.
        if (c.before) c.before(config);
        c.check(Read(c.text, config));
    }
}

// The folder and the game names are the file's free texts; "Version" is written, not read.
TEST(ConfigTest, HostileTextsReadBackAsThemselves) {
    const std::vector<std::string> texts = hq::test::HostileTexts();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        TConfig c = Filled();
        c.Manager.LastDir = text;
        c.Manager.Games = texts;
        // An empty name has to come back as an entry of its own. At index 1 it is also the game
        // that Filled selects, so the index must survive with it.
        c.Manager.Games.insert(c.Manager.Games.begin() + 1, "");
        EXPECT_EQ(Read(JoinLines(c.WriteLines())), c);
    }
}

// A missing file gives the shipped settings without a word. A bad number is told with its
// file and line and keeps its setting; every other line is read.
TEST_F(ConfigFileTest, MissingFileGivesTheShippedSettingsAndABadLineOnlyItself) {
    TConfig c = InHome();
    const TSettingsLoad missing = c.Load();
    // The two texts are joined so that one comparison proves both empty.
    EXPECT_EQ(missing.Error + missing.Warning, "");
    // A fresh TConfig has 0 here, so the 3 can only come from the shipped settings.
    EXPECT_EQ(c.Manager.KeepReps, 3);
    EXPECT_NE(c.Attitudes.Colors[1], 0);

    const std::string ini = dir.file("hexquire.ini");
    SaveLines(ini, {"[Attitudes]", "Colors=255", "", "[Main Window]", "Toolbar=1", "MainTab=first",
                    "SplitterPos=7,", "RegionTab=x", "", "[Map]", "FogType=2"});
    c = InHome();
    // Set beforehand to tell a bad number, which keeps the 2, from a reset to 0.
    c.MainWin.MainTab = 2;
    const TSettingsLoad bad = c.Load();
    EXPECT_EQ(bad.Error, "Reading \"" + ini +
                             "\": line 6: Number expected, but not found in \"MainTab=first\"; "
                             "line 8: Number expected, but not found in \"RegionTab=x\". The rest "
                             "of the file was read. The file is kept as \"hexquire.ini.bak\" when "
                             "the settings are saved.");
    EXPECT_EQ(bad.Warning, "");
    EXPECT_EQ(c.Attitudes.Colors[1], 255);
    EXPECT_TRUE(c.MainWin.Toolbar);
    EXPECT_EQ(c.MainWin.MainTab, 2);
    EXPECT_EQ(c.MainWin.SplitterPos, 7);
    EXPECT_EQ(c.Map.FogType, 2);
}

TEST_F(ConfigFileTest, SaveFailureSaysWhy) {
    TConfig c;
    // The folder does not exist and Save does not make it, so the write fails and the error must
    // name the full path.
    c.Home = dir.file("missing") + "/";
    const TResult<> saved = c.Save();
    EXPECT_NE(saved.Error().find(dir.file("missing/hexquire.ini")), std::string::npos)
        << saved.Error();
}

TEST(ConfigTest, ShippedSettingsReadBackAsWritten) {
    const auto lines = LoadLines(HEXQUIRE_DATA_DIR "/hexquire.ini");
    ASSERT_TRUE(lines);
    TConfig c;
    c.ReadLines(*lines);
    EXPECT_EQ(c.Manager.GameIndex, -1);
    EXPECT_EQ(c.Manager.KeepReps, 3);
    EXPECT_TRUE(c.MainWin.ConfirmSave);
    EXPECT_NE(c.Attitudes.Colors[1], 0);
    EXPECT_NE(c.MiniMap.TerrainColors[11], 0);
    // Without grid sections the grids keep the layout they were made with.
    TStringList written = c.WriteLines();
    // What is written goes on with the grid sections, which stand last in file order. Cutting it
    // to the shipped length compares just the part both have.
    written.resize(lines->size());
    EXPECT_EQ(written, *lines);
}
