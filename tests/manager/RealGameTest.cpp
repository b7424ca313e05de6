#include "ManagerFixture.h"
#include "ModelDump.h"
#include "history/GameData.h"
#include "history/MapHistory.h"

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
    const fs::path source = fs::path(shared ? shared : "") / "reports" / "neworigins-faction3";
    if (!shared || !fs::is_directory(source))
        GTEST_SKIP()
            << "the real reports are not at hand (HEXQUIRE_SHARED/reports/neworigins-faction3)";
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() != ".rep") continue;
        copies.push_back(mail.file(entry.path().filename().string()));
        fs::copy_file(entry.path(), copies.back());
    }
    ASSERT_EQ(copies.size(), 14u);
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

    manager.ReadGame();
    size_t archived = 0;
    for (const auto& row : manager.Rows())
        archived += row.Status == "archive";
    EXPECT_EQ(archived, 11u);
    EXPECT_EQ(game->Turns.size(), 4u);
    for (const auto& line : manager.Log)
        EXPECT_FALSE(StartsWith(line, "    ")) << line;
    const std::string before = DumpNow(*game);

    SaveGameData(*game, Folder("Real") + "/game.dat", ProgramVersion);
    SaveMapHistory(*game, Folder("Real") + "/game.map", ProgramVersion);
    ASSERT_TRUE(manager.Close());
    EXPECT_EQ(config.CurrentGame.Reports,
              (std::vector<std::string>{"dec_1.rep", "jan_2.rep", "feb_2.rep"}));
    EXPECT_FALSE(Exists(Folder("Real") + "/nov_1.rep"));

    manager.Open();
    manager.ReadGame();
    EXPECT_EQ(game->Turns.size(), 4u);
    EXPECT_EQ(DumpNow(*game), before);
}
