/*
 * Checks what becomes of history files that are damaged, cut short or unreadable. Loading returns
 * the problems and also keeps them in the game; HistoryProblemText turns each into a message for
 * the player. The next save to the same path uses what the game remembers: it first keeps the old
 * file under a free ".bak" name, then writes the new one. The tests follow this path for the game
 * data and the map history, which share the rules for copies but differ in how much a bad line
 * costs.
 */
#include "HistoryFixture.h"
#include "history/GameData.h"
#include "history/HistoryProblems.h"
#include "history/MapHistory.h"
#include "model/Region.h"
#include "settings/Config.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace hq;
using hq::test::HistoryTest;

namespace {

// Every section of a game data file, the items' second line damaged (line 10).
const std::string DamagedData =
    "Data file: Version 1\r\n\r\n[Avatars]\r\n\r\n[Factions]\r\n"
    "0, \"\", 0, 0\r\n\r\n[Items]\r\n"
    "LEAD, \"l\", \"l\", 1, 10, 5, 1, \"\", 0, , 0\r\n"
    "HORS, \"h\", \"h\", 3, heavy, 70, 2, \"\", 1, , 0\r\n\r\n"
    "[Skills]\r\n\r\n[Structs]\r\n\r\n[Terrain]\r\n\r\n[Weather]\r\n\r\n";
// The surface's second region damaged (line 4).
const std::string DamagedMap = "Map file: Version 1\r\n[Overworld]\r\n"
                               "1, 1, 0, 0, \"plain\", \"A\", \"\", 0\r\n"
                               "3, 1, 0, 0, \"plain\", \"B\", \"\", 9\r\n\r\n"
                               "[Underworld]\r\n1, 1, 0, 0, \"cavern\", \"D\", \"\", 0\r\n\r\n";

// Turns problems into the messages the player sees, so that the tests compare whole sentences.
class HistoryProblemTest : public HistoryTest {
protected:
    std::vector<std::string> Texts(const std::vector<THistoryProblem>& problems) {
        std::vector<std::string> texts;
        for (const THistoryProblem& p : problems)
            texts.push_back(HistoryProblemText(p));
        return texts;
    }
    // Starts from a new game each time, so problems of an earlier text cannot mix with those of
    // this one.
    std::vector<std::string> MapTexts(const std::string& text) {
        NewGame();
        Write(Path("game.map"), text);
        return Texts(LoadMapHistory(*game, Path("game.map")));
    }
};

// Fixes the full wording, because the message has to say what was kept: it depends on the file
// kind, the number of lines before the damage and whether there is anything worth a copy.
TEST_F(HistoryProblemTest, ThePlayerReadsTheFileTheLineAndWhatWasKept) {
    Write(Path("game.dat"), DamagedData);
    EXPECT_EQ(Texts(LoadGameData(*game, Path("game.dat"))),
              std::vector<std::string>{
                  "\"game.dat\", line 10: The line cannot be read: 'heavy' is not a valid integer "
                  "value. The reading stopped at this line; the 9 lines before it were read. The "
                  "file is kept as \"game.dat.bak\" when the history is saved."});

    // Unlike the game data, a map file loses just the rest of the damaged section. The reading
    // goes on at [Underworld], whose region is still taken.
    EXPECT_EQ(MapTexts(DamagedMap),
              std::vector<std::string>{
                  "\"game.map\", line 4: The line cannot be read: the settlement type 9 is out of "
                  "range (0 to 3). The rest of the section [Overworld] was skipped; the 3 lines "
                  "before it were read, and the other section was read on its own. The file is "
                  "kept as \"game.map.bak\" when the history is saved."});
    // Cut inside a section, and cut between the sections.
    EXPECT_EQ(MapTexts("[Overworld]\n1, 1, 0, 0, \"plain\", \"A\", \"\", 0\n"),
              std::vector<std::string>{
                  "\"game.map\", line 2: The file ends after this line, inside the section "
                  "[Overworld] (the empty line that closes it is missing): it seems cut short. All "
                  "2 lines were read. The file is kept as \"game.map.bak\" when the history is "
                  "saved."});
    // The surface is closed properly here, so no line is at fault and the message names the
    // missing section without a line number.
    EXPECT_EQ(MapTexts("[Overworld]\n1, 1, 0, 0, \"plain\", \"A\", \"\", 0\n\n"),
              std::vector<std::string>{
                  "\"game.map\": The file has no section [Underworld]; it may have been cut short. "
                  "The rest of it was read. The file is kept as \"game.map.bak\" when the history "
                  "is saved."});
    // A bad line that ends the file: one problem, not one more for the missing level.
    EXPECT_EQ(MapTexts("[Overworld]\n1, 1, 0, 0, \"plain\", \"A\", \"\", x"),
              std::vector<std::string>{
                  "\"game.map\", line 2: The line cannot be read: 'x' is not a valid integer "
                  "value. The rest of the section [Overworld] was skipped; the line before it was "
                  "read, and the other section was read on its own. The file ends with this line: "
                  "it seems cut short. The file is kept as \"game.map.bak\" when the history is "
                  "saved."});
    // Nothing in it to keep.
    EXPECT_EQ(MapTexts(""), std::vector<std::string>{"\"game.map\": The file is empty, so the "
                                                     "history starts without it."});
}

// Each load adds to the list and does not clear it, so the problems stand in the order of loading.
// File holds the full path, while the message shows the name alone.
TEST_F(HistoryProblemTest, TheGameRemembersEveryProblemOfBothFiles) {
    Write(Path("game.dat"), DamagedData);
    Write(Path("game.map"), DamagedMap);
    LoadGameData(*game, Path("game.dat"));
    LoadMapHistory(*game, Path("game.map"));
    ASSERT_EQ(game->HistoryProblems.size(), 2u);
    EXPECT_EQ(game->HistoryProblems[0].File, Path("game.dat"));
    EXPECT_EQ(game->HistoryProblems[0].Line, 10);
    EXPECT_EQ(game->HistoryProblems[1].File, Path("game.map"));
    EXPECT_EQ(game->HistoryProblems[1].Line, 4);
}

TEST_F(HistoryProblemTest, AFileThatCannotBeReadIsNeverReplaced) {
    std::filesystem::create_directory(Path("game.map"));
    const std::vector<THistoryProblem> problems = LoadMapHistory(*game, Path("game.map"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line, 0);
    EXPECT_NE(HistoryProblemText(problems[0]).find("cannot be read"), std::string::npos);
    EXPECT_THROW(SaveMapHistory(*game, Path("game.map"), ProgramVersion), EFileError);
    EXPECT_TRUE(std::filesystem::is_directory(Path("game.map")));
}

// The same for both history files: how the old file is kept beside the new one.
struct TFileKind {
    const char* Name;
    // Both loaders and both savers have the same signature, which lets one test body run over the
    // two kinds.
    std::vector<THistoryProblem> (*Load)(TGame&, const std::string&);
    void (*Save)(const TGame&, const std::string&, std::string_view);
    const std::string* Damaged;
};

const TFileKind FileKinds[] = {
    {"game.dat", LoadGameData, SaveGameData, &DamagedData},
    {"game.map", LoadMapHistory, SaveMapHistory, &DamagedMap},
};

// Follows one damaged file through load, save, second save and a fresh load. The copy must hold
// the old file byte for byte, and it must be made once, not at each save.
TEST_F(HistoryProblemTest, AnIncompleteHistoryIsKeptOnceBesideTheNewFile) {
    for (const TFileKind& kind : FileKinds) {
        SCOPED_TRACE(kind.Name);
        const std::string path = Path(kind.Name), bak = path + ".bak";
        Write(path, *kind.Damaged);
        NewGame();
        kind.Load(*game, path);
        kind.Save(*game, path, ProgramVersion);
        EXPECT_EQ(Text(bak), *kind.Damaged);
        // What the game read is written whole, and read whole again.
        const std::string written = Text(path);
        EXPECT_NE(written, *kind.Damaged);
        // Saved once more: the file is the game's own now, nothing more to keep.
        kind.Save(*game, path, ProgramVersion);
        // The name ".bak" is taken by now, so a second copy would appear as ".bak1".
        EXPECT_FALSE(std::filesystem::exists(path + ".bak1"));
        NewGame();
        EXPECT_TRUE(kind.Load(*game, path).empty());
        kind.Save(*game, path, ProgramVersion);
        EXPECT_EQ(Text(path), written);
        EXPECT_FALSE(std::filesystem::exists(path + ".bak1"));
        std::filesystem::remove(bak);
    }
}

// With ".bak" already there, the copy goes to the next free name, ".bak1". The message must give
// that name right after loading, before the copy exists.
TEST_F(HistoryProblemTest, AnOlderCopyIsNeverOverwritten) {
    for (const TFileKind& kind : FileKinds) {
        SCOPED_TRACE(kind.Name);
        const std::string path = Path(kind.Name), bak = path + ".bak";
        // The only whole copy of an older history, from an earlier incomplete load.
        Write(bak, "older");
        Write(path, *kind.Damaged);
        NewGame();
        const std::vector<THistoryProblem> problems = kind.Load(*game, path);
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(
            HistoryProblemText(problems[0]).find("kept as \"" + std::string(kind.Name) + ".bak1\""),
            std::string::npos);
        kind.Save(*game, path, ProgramVersion);
        EXPECT_EQ(Text(bak), "older");
        EXPECT_EQ(Text(path + ".bak1"), *kind.Damaged);

        // A save that failed after the copy was made makes no second copy.
        Write(path, *kind.Damaged);
        // The damaged file is on disk again and its copy already stands in ".bak1", as after a
        // save that broke off between the two steps.
        kind.Save(*game, path, ProgramVersion);
        EXPECT_FALSE(std::filesystem::exists(path + ".bak2"));
        for (const char* n : {"", "1"})
            std::filesystem::remove(bak + n);
    }
}

// Copies are for files that were read with problems, and a whole history is replaced without one.
TEST_F(HistoryProblemTest, AWholeHistoryOrAnotherFileIsJustReplaced) {
    for (const TFileKind& kind : FileKinds) {
        SCOPED_TRACE(kind.Name);
        const std::string path = Path(kind.Name);
        NewGame();
        kind.Save(*game, path, ProgramVersion);
        ASSERT_TRUE(kind.Load(*game, path).empty());
        kind.Save(*game, path, ProgramVersion);
        // The damaged file read is not the one written.
        Write(Path("damaged"), *kind.Damaged);
        kind.Load(*game, Path("damaged"));
        // The game now remembers a problem, but of the file "damaged". Saving to another path must
        // compare the paths and make no copy.
        kind.Save(*game, path, ProgramVersion);
        // Looks at the whole folder, since a wrong copy could lie beside either file. The
        // extension of "game.dat.bak1" is ".bak1", so testing its start finds numbered copies too.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().extension().string().rfind(".bak", 0), std::string::npos)
                << entry.path();
        std::filesystem::remove(Path("damaged"));
    }
}

} // namespace
