// Starts the built program headless, as a player's machine would, and lets it quit.
#include "TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct TRun {
    int Status = -1;
    std::string Output;
};

TRun RunProgram(const std::string& args) {
    const std::string command = "QT_QPA_PLATFORM=offscreen '" HQ_HEXQUIRE_BIN "' " + args + " 2>&1";
    TRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        run.Output.append(buffer, n);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(AppSmokeTest, StartsInAnEmptyHomeAndQuits) {
    TempDir home;
    const TRun run = RunProgram("--home '" + home.path().string() + "' --quit-after-start");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_TRUE(fs::exists(home.path() / "hexquire.ini"));
    EXPECT_TRUE(fs::exists(home.path() / "hexquire.dat"));
    EXPECT_FALSE(fs::exists(home.path() / "Sample")); // the offer was not taken
}

TEST(AppSmokeTest, OpensTheSampleGameAndQuits) {
    TempDir home;
    const TRun run =
        RunProgram("--home '" + home.path().string() + "' --sample --quit-after-start");
    EXPECT_EQ(run.Status, 0) << run.Output;
    const fs::path game = home.path() / "Sample";
    EXPECT_TRUE(fs::exists(game / "game.ini"));
    EXPECT_TRUE(fs::exists(game / "apr_1.rep"));
    // Four turns, three kept: reading folded the oldest and saved the history at once.
    EXPECT_TRUE(fs::exists(game / "game.map"));
    EXPECT_TRUE(fs::exists(game / "jan_1.rep")); // files are deleted only when asked for
}

TEST(AppSmokeTest, ExplainsItsOptionsAndRefusesUnknownOnes) {
    const TRun help = RunProgram("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Output.find("--home DIR"), std::string::npos) << help.Output;
    const TRun wrong = RunProgram("--colour blue");
    EXPECT_EQ(wrong.Status, 2);
    EXPECT_NE(wrong.Output.find("unknown option --colour"), std::string::npos) << wrong.Output;
}
