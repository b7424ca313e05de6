// hexquire-cli game read: what the command reads is what it keeps.
#include "CliRun.h"
#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const char* const Months[] = {"January", "February", "March", "April", "May"};

// Five reports, one a month, read with --keep 4: four stay listed and apart, the oldest is
// folded, and closing the game does not read it again with the settings' own KeepReps (3).
TEST(GameCliTest, ReadKeepsAsManyReportsAsItWasAsked) {
    TempDir dir;
    const std::string home = dir.file("home");
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home});
        return hq::test::RunProgram(HEXQUIRE_CLI, args, dir);
    };
    ASSERT_EQ(run({"game", "new", "G"}).Status, 0);
    std::vector<std::string> add = {"game", "add", "G"};
    for (const char* month : Months) {
        add.push_back(dir.file(std::string(month) + ".rep"));
        std::ofstream(add.back(), std::ios::binary) << "Atlantis Report For:\nWanderers (27)\n"
                                                    << month << ", Year 1\n\n";
    }
    ASSERT_EQ(run(add).Status, 0);
    const hq::test::TCliRun read = run({"game", "read", "G", "--keep", "4"});
    ASSERT_EQ(read.Status, 0) << read.Err;
    const std::string ini = hq::test::Slurp(home + "/G/game.ini");
    EXPECT_NE(ini.find("Reports=\"feb_1.rep\", \"mar_1.rep\", \"apr_1.rep\", \"may_1.rep\""),
              std::string::npos)
        << ini;
}

} // namespace
