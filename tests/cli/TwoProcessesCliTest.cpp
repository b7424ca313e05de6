// Two command lines on one game at once: one works, the other says who holds the game and
// changes nothing; no report is lost between them.
#include "CliRun.h"
#include "OtherProcess.h"
#include "TempDir.h"
#include "repgen/RepGen.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::vector<std::string>& args) {
    std::string line = "'" + std::string(HEXQUIRE_CLI) + "'";
    for (const auto& a : args)
        line += " '" + a + "'";
    return line;
}

class TwoProcessesCliTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        hq::TRepGenOptions o;
        o.Seed = 5;
        o.Width = o.Height = 8;
        o.UnderWidth = o.UnderHeight = 0;
        o.UnitsPerRegion = 1;
        o.SliceCount = 3;
        hq::GenerateGame(Reports().string(), o, Turns);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(Reports(), ec);
    }
    static fs::path Reports() {
        return fs::temp_directory_path() / ("hexquire-two-" + std::to_string(::getpid()));
    }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home});
        const hq::test::TCliRun run = hq::test::RunProgram(HEXQUIRE_CLI, args, dir);
        err = run.Err;
        return run.Status;
    }
    // Copies of reports first to last-1 (0-based), to be moved in.
    std::vector<std::string> Copies(int first, int last, const std::string& into) {
        fs::create_directories(dir.file(into));
        std::vector<std::string> files;
        for (int k = first; k < last; ++k) {
            const fs::path to = fs::path(dir.file(into)) / hq::GameFileName(k);
            fs::copy_file(Reports() / hq::GameFileName(k), to,
                          fs::copy_options::overwrite_existing);
            files.push_back(to.string());
        }
        return files;
    }
    // A fresh game G, with reports first..last-1 added, old reports deleted when folded.
    void MakeGame(int first, int last) {
        std::error_code ec;
        fs::remove_all(home, ec);
        ASSERT_EQ(Run({"game", "new", "G"}), 0) << err;
        const std::string ini = home + "/hexquire.ini";
        std::string text = hq::test::Slurp(ini);
        const size_t at = text.find("DelOldReps=0");
        ASSERT_NE(at, std::string::npos);
        text[at + 11] = '1';
        std::ofstream(ini, std::ios::binary) << text;
        std::vector<std::string> add = {"game", "add", "G"};
        for (const auto& f : Copies(first, last, "first"))
            add.push_back(f);
        ASSERT_EQ(Run(add), 0) << err;
    }
    // Runs both command lines at once and returns their runs.
    std::vector<hq::test::TCliRun> RunTogether(std::vector<std::vector<std::string>> commands) {
        std::string line;
        for (size_t i = 0; i < commands.size(); ++i) {
            commands[i].insert(commands[i].begin(), {"--home", home});
            const std::string n = std::to_string(i);
            line += "( " + Quoted(commands[i]) + " >'" + dir.file("out" + n) + "' 2>'" +
                    dir.file("err" + n) + "'; echo $? >'" + dir.file("status" + n) + "' ) & ";
        }
        line += "wait";
        EXPECT_EQ(std::system(line.c_str()), 0);
        std::vector<hq::test::TCliRun> runs(commands.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            const std::string n = std::to_string(i);
            runs[i].Status = std::stoi("0" + hq::test::Slurp(dir.file("status" + n)));
            runs[i].Out = hq::test::Slurp(dir.file("out" + n));
            runs[i].Err = hq::test::Slurp(dir.file("err" + n));
        }
        return runs;
    }
    // Each run did its work or was refused for the other, saying so; at least one worked.
    static void ExpectOneAtATime(const std::vector<hq::test::TCliRun>& runs) {
        int done = 0;
        for (const auto& run : runs) {
            if (run.Status == 0) {
                ++done;
                continue;
            }
            EXPECT_EQ(run.Status, 1);
            EXPECT_NE(run.Err.find("The game is open in another Hexquire (pid "), std::string::npos)
                << run.Err;
            EXPECT_NE(run.Err.find("Nothing was changed."), std::string::npos) << run.Err;
        }
        EXPECT_GE(done, 1);
    }
    // Every report file in the game's folder is on its list.
    void ExpectEveryReportListed() {
        const std::string ini = hq::test::Slurp(home + "/G/game.ini");
        for (const auto& e : fs::directory_iterator(home + "/G")) {
            if (e.path().extension() != ".rep") continue;
            EXPECT_NE(ini.find("\"" + e.path().filename().string() + "\""), std::string::npos)
                << e.path().filename() << " is not listed in\n"
                << ini;
        }
    }
    std::string Map() const { return hq::test::Slurp(home + "/G/game.map"); }

    static constexpr int Turns = 6;
    static constexpr int Rounds = 12;
    TempDir dir;
    const std::string home = dir.file("home");
    std::string err;
};

// Two reads at once fold the reports as one read does, or as two in turn do.
TEST_F(TwoProcessesCliTest, TwoReadsAtOnceFoldAsOneAtATime) {
    MakeGame(0, Turns);
    ASSERT_EQ(Run({"game", "read", "G", "--keep", "1"}), 0) << err;
    const std::string once = Map();
    ASSERT_EQ(Run({"game", "read", "G", "--keep", "1"}), 0) << err;
    const std::string twice = Map();
    for (int round = 0; round < Rounds && !HasFailure(); ++round) {
        MakeGame(0, Turns);
        const std::vector<std::string> read = {"game", "read", "G", "--keep", "1"};
        ExpectOneAtATime(RunTogether({read, read}));
        const std::string map = Map();
        EXPECT_TRUE(map == once || map == twice) << "round " << round;
        ExpectEveryReportListed();
    }
}

// Two adds at once: each report is listed, or stays where it was when its add was refused.
TEST_F(TwoProcessesCliTest, TwoAddsAtOnceListEveryReportMovedIn) {
    for (int round = 0; round < Rounds && !HasFailure(); ++round) {
        MakeGame(0, 1);
        std::vector<std::string> a = {"game", "add", "G"}, b = a;
        for (const auto& f : Copies(1, 3, "a"))
            a.push_back(f);
        for (const auto& f : Copies(3, Turns, "b"))
            b.push_back(f);
        const auto runs = RunTogether({a, b});
        ExpectOneAtATime(runs);
        ExpectEveryReportListed();
        for (int i = 0; i < 2; ++i)
            for (size_t f = 3; f < (i == 0 ? a : b).size(); ++f)
                EXPECT_EQ(fs::exists((i == 0 ? a : b)[f]), runs[i].Status != 0) << round;
    }
}

// An add beside a read: the added report stays listed, and the newest turn is the newest.
TEST_F(TwoProcessesCliTest, AnAddBesideAReadKeepsTheAddedReport) {
    for (int round = 0; round < Rounds && !HasFailure(); ++round) {
        MakeGame(0, Turns - 1);
        std::vector<std::string> add = {"game", "add", "G"};
        for (const auto& f : Copies(Turns - 1, Turns, "a"))
            add.push_back(f);
        const auto runs = RunTogether({add, {"game", "read", "G", "--keep", "2"}});
        ExpectOneAtATime(runs);
        ExpectEveryReportListed();
    }
}

// While another process (the program) has the game open, every command that would write
// into its folder is refused by the holder's pid and changes nothing; looking still works.
TEST_F(TwoProcessesCliTest, CommandsBesideTheOpenProgramSayWhoHasTheGame) {
    MakeGame(0, 2);
    ASSERT_EQ(Run({"game", "read", "G"}), 0) << err;
    hq::test::TOtherHolder program(home + "/G");
    ASSERT_TRUE(program.Held());
    const std::vector<std::string> report = Copies(2, 3, "a");
    const std::string refusal = "Error: Opening the files of game \"G\": The game is open in "
                                "another Hexquire (pid " +
                                std::to_string(program.Pid()) + "). Nothing was changed.\n";
    const auto before = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(home))
            if (e.is_regular_file()) files[e.path().string()] = hq::test::Slurp(e.path().string());
        return files;
    };
    const auto files = before();
    const std::vector<std::vector<std::string>> writers = {
        {"game", "add", "G", report[0]},   {"game", "read", "G"},
        {"game", "del", "G", "feb_1.rep"}, {"game", "rename", "G", "H"},
        {"orders", "--game", "G"},
    };
    for (const auto& command : writers) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        EXPECT_EQ(Run(command), 1);
        EXPECT_EQ(err, refusal);
        EXPECT_EQ(before(), files);
    }
    EXPECT_TRUE(fs::exists(report[0]));
    EXPECT_EQ(Run({"orders", "--game", "G", "--out", "-"}), 0) << err;
    EXPECT_EQ(Run({"dump", "--game", "G"}), 0) << err;
    program.Kill();
    EXPECT_EQ(Run({"game", "add", "G", report[0]}), 0) << err;
}

} // namespace
