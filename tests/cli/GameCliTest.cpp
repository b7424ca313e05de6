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

namespace {

// A double quote in a game's name or a report's file name reads back from the settings
// files as itself, from one command to the next.
TEST(GameCliTest, QuotesInNamesReadBack) {
    TempDir dir;
    const std::string home = dir.file("home");
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home});
        return hq::test::RunProgram(HEXQUIRE_CLI, args, dir);
    };
    const std::string game = "my \"game\", \"2\"";
    ASSERT_EQ(run({"game", "new", game}).Status, 0);
    const std::string ini = home + "/hexquire.ini";
    std::string text = hq::test::Slurp(ini);
    text.replace(text.find("MoveReps=1"), 10, "MoveReps=0");
    std::ofstream(ini, std::ios::binary) << text;
    const std::string report = dir.file("re\"port, \"1\".rep");
    std::ofstream(report, std::ios::binary) << "Atlantis Report For:\nWanderers (27)\n"
                                               "March, Year 1\n\n";
    ASSERT_EQ(run({"game", "add", game, report}).Status, 0);
    const hq::test::TCliRun list = run({"game", "list"});
    EXPECT_EQ(list.Out, "* " + game + "\n");
    const hq::test::TCliRun read = run({"game", "read", game});
    EXPECT_EQ(read.Status, 0) << read.Err;
    EXPECT_NE(read.Out.find("\tmar 1\t" + report + "\n"), std::string::npos) << read.Out;
}

} // namespace
