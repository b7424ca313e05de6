/*
 * Runs the game manager over real report files from a folder named by an environment variable, and
 * skips when that folder is absent. Each test copies the reports into the mail folder, lists them
 * in a new game and reads them, which folds older months into the history turn. One then closes
 * and reopens the game and compares text dumps of the current turn; the other adds an old month
 * again and compares the saved history files byte for byte.
 */
#include "ManagerFixture.h"
#include "ModelDump.h"
#include "history/GameData.h"
#include "history/MapHistory.h"
#include "model/Region.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

using namespace hq;
using namespace hq::test;
namespace fs = std::filesystem;

namespace {

std::string DumpNow(const TGame& game) {
    std::ostringstream out;
    DumpCurrentTurn(out, game, TReadResult::Read);
    return out.str();
}

} // namespace

// A whole game from real reports: moved in by turn, read with three kept, saved,
// and read again from the game folder alone.
TEST_F(ManagerTest, RealReportsSurviveTheirFolding) {
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    // A path must not be built from a null pointer, so an unset variable becomes an empty string
    // here and the next check skips the test.
    const fs::path source = fs::path(shared ? shared : "") / "reports" / "neworigins-faction3";
    if (!shared || !fs::is_directory(source))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/neworigins-faction3)";
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() != ".rep") continue;
        copies.push_back(mail.file(entry.path().filename().string()));
        // The manager gets copies because the settings below let it move and delete report files.
        fs::copy_file(entry.path(), copies.back());
    }
    ASSERT_EQ(copies.size(), 14u);
    // Directory iteration has no set order; sorting makes the listing order the same on each run.
    std::sort(copies.begin(), copies.end());

    config.Manager.MoveReps = true;
    config.Manager.DelOldReps = true;
    config.Manager.KeepReps = 3;
    ASSERT_TRUE(manager.NewGame(std::string("Real")));
    manager.AddReports(copies);
    std::vector<std::string> names;
    for (size_t i : manager.ShownOrder())
        names.push_back(manager.Rows()[i].File);
    EXPECT_EQ(names.front(), "feb_2.rep");
    EXPECT_EQ(names.back(), "jan_1.rep");
    EXPECT_EQ(names.size(), 14u);

    Read();
    size_t archived = 0;
    for (const auto& row : manager.Rows())
        archived += row.Status == "archive";
    // Of 14 reports the newest 3 stay turns, so 14 - 3 = 11 are folded; with the history turn that
    // leaves 3 + 1 = 4 turns.
    EXPECT_EQ(archived, 11u);
    EXPECT_EQ(game->Turns.size(), 4u);
    for (const auto& line : manager.Log)
        EXPECT_FALSE(StartsWith(line, "    ")) << line;
    // Taken now, since the second reading below replaces what game holds.
    const std::string before = DumpNow(*game);

    SaveGameData(*game, Folder("Real") + "/game.dat", ProgramVersion);
    SaveMapHistory(*game, Folder("Real") + "/game.map", ProgramVersion);
    ASSERT_TRUE(Close());
    EXPECT_EQ(config.CurrentGame.Reports,
              (std::vector<std::string>{"dec_1.rep", "jan_2.rep", "feb_2.rep"}));
    EXPECT_FALSE(Exists(Folder("Real") + "/nov_1.rep"));

    manager.Open();
    Read();
    EXPECT_EQ(game->Turns.size(), 4u);
    EXPECT_EQ(DumpNow(*game), before);
}

// A real game's turns 1 to 7 folded but the last, then turn 2 read once more: the tower
// that (0,18) had by then stays, and the history files are those of the first reading.
TEST_F(ManagerTest, RealReportReadAgainKeepsTheNewerHistory) {
    const char* shared = std::getenv("HEXQUIRE_SHARED");
    const fs::path source = fs::path(shared ? shared : "") / "reports" / "standard-faction3";
    if (!shared || !fs::is_directory(source))
        GTEST_SKIP() << "the real reports are not at hand (HEXQUIRE_SHARED/reports/"
                        "standard-faction3)";
    std::vector<std::string> copies;
    for (int turn = 1; turn <= 7; ++turn) {
        const std::string name = "turn0" + std::to_string(turn) + ".rep";
        copies.push_back(mail.file(name));
        fs::copy_file(source / name, copies.back());
    }
    // Looks the region up through game at each call, so the same check serves after both readings;
    // a missing region, structure or data gives false.
    auto tower = [&] {
        const TRegion* r = game->HistoryTurn().Map(false).FindRegion(0, 18);
        return r && !r->Structs.empty() && r->Structs[0]->Data &&
               r->Structs[0]->Data->Name == "Tower";
    };
    ASSERT_TRUE(manager.NewGame(std::string("Real")));
    manager.AddReports(copies);
    Read();
    ASSERT_EQ(game->Turns.size(), 2u);
    EXPECT_TRUE(tower());
    const std::string dat = Folder("Real") + "/game.dat", map = Folder("Real") + "/game.map";
    const std::optional<std::string> data = LoadFile(dat), regions = LoadFile(map);
    // Without this, two failed loads would compare equal at the end.
    ASSERT_TRUE(data && regions);

    const std::string again = mail.file("again.rep");
    fs::copy_file(source / "turn02.rep", again);
    manager.AddReports({again});
    Read();
    // Still the history and one report turn: the repeated month does not become a turn of its own.
    ASSERT_EQ(game->Turns.size(), 2u);
    EXPECT_TRUE(tower());
    EXPECT_EQ(LoadFile(map), regions);
    EXPECT_EQ(LoadFile(dat), data);
}
