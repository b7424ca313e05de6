// hexquire-cli map: a picture of a game's map, drawn headless.
#include "CliRun.h"
#include "TempDir.h"
#include "repgen/RepGen.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// A small world of both levels, as the project's report generator writes it.
std::string SmallWorldReport() {
    // The fixed seed keeps the world the same from run to run. The surface is made twice as wide
    // and high as the underworld, and the comparison of the two pictures at the end relies on
    // that.
    hq::TRepGenOptions o;
    o.Seed = 3;
    o.Width = o.Height = 8;
    o.UnderWidth = o.UnderHeight = 4;
    o.UnitsPerRegion = 1;
    return hq::GenerateReport(o);
}

class MapCliTest : public ::testing::Test {
protected:
    // Runs the command line on the test's home folder; standard error goes to err.
    int Run(std::vector<std::string> args, std::string* out = nullptr) {
        // The option goes in front of the command, so the games of each test live in its own
        // temporary folder and not in the user's home.
        args.insert(args.begin(), {"--home", dir.file("home")});
        const hq::test::TCliRun run = hq::test::RunProgram(HEXQUIRE_CLI, args, dir);
        if (out) *out = run.Out;
        err = run.Err;
        return run.Status;
    }
    static std::string Slurp(const std::string& path) { return hq::test::Slurp(path); }
    // Creates the game first, since a report can only be added to one that exists. A fatal check
    // in here ends this helper alone, not the test that called it.
    void MakeGame() {
        const std::string report = dir.file("small.rep");
        std::ofstream(report, std::ios::binary) << SmallWorldReport();
        ASSERT_EQ(Run({"game", "new", "Wander"}), 0) << err;
        ASSERT_EQ(Run({"--yes", "game", "add", "Wander", report}), 0) << err;
    }
    // Width and height from a PNG file's header; 0, 0 for anything else.
    static std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
        const std::string bytes = Slurp(path);
        // The length is tested first, so the later reads stay inside the data. A PNG file has
        // "PNG" from byte 1, and its first chunk has the type IHDR at 12, the width at 16 and the
        // height at 20, four bytes each.
        if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 ||
            bytes.compare(12, 4, "IHDR") != 0)
            return {0, 0};
        auto be = [&](size_t at) {
            uint32_t v = 0;
            for (size_t i = 0; i < 4; ++i)
                v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
            return v;
        };
        return {be(16), be(20)};
    }

    TempDir dir;
    // Each Run overwrites it, so it has to be looked at before the next call.
    std::string err;
};

} // namespace

// No game is created here, yet the status is 2 and not the 1 of an unknown game: the arguments are
// judged before the game is looked for.
TEST_F(MapCliTest, WrongArgumentsAreUsageErrors) {
    const struct {
        std::vector<std::string> Args;
        const char* Says;
    } cases[] = {
        {{"map"}, "map needs --game NAME and --out FILE.png"},
        {{"map", "--game", "Wander"}, "map needs --game NAME and --out FILE.png"},
        {{"map", "--game", "Wander", "--out", "x.png", "--level", "2"}, "--level is 0"},
        {{"map", "--game", "Wander", "--out", "x.png", "--layers", "terrain,clouds"},
         "unknown layer \"clouds\""},
        {{"map", "--game", "Wander", "--out", "x.png", "--zoom", "2"}, "unknown option --zoom"},
        {{"map", "--game", "Wander", "--out"}, "--out needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Says);
        EXPECT_EQ(Run(c.Args), 2);
        EXPECT_NE(err.find(c.Says), std::string::npos) << err;
        EXPECT_NE(err.find("Usage:"), std::string::npos);
    }
}

#ifdef HQ_CLI_DRAWS
// Failures with proper arguments, such as an unknown game or a folder that does not exist, give 1
// and not 2.
TEST_F(MapCliTest, DrawsEachLevelOfAGameIntoAPicture) {
    MakeGame();
    struct TCase {
        std::vector<std::string> Args;
        int Status;
        const char* Says; // part of standard error, for a failure
    };
    const std::string surface = dir.file("surface.png"), under = dir.file("under.png");
    const TCase cases[] = {
        {{"map", "--game", "Wander", "--out", surface}, 0, ""},
        {{"map", "--game", "Wander", "--out", surface, "--layers", "all"}, 0, ""},
        {{"map", "--game", "Wander", "--level", "1", "--layers", "terrain", "--out", under}, 0, ""},
        {{"map", "--game", "Nobody", "--out", surface}, 1, "there is no game \"Nobody\""},
        {{"map", "--game", "Wander", "--out", dir.file("no/folder/x.png")}, 1, "cannot write"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Args.back());
        std::string out;
        ASSERT_EQ(Run(c.Args, &out), c.Status) << err;
        if (c.Status != 0) {
            EXPECT_NE(err.find(c.Says), std::string::npos) << err;
            continue;
        }
        // It prints the file and the picture's size, which the file has.
        const std::string& file = c.Args.back() == under ? under : surface;
        const auto [w, h] = PngSize(file);
        EXPECT_GT(w, 0u);
        // Comparing the whole output makes sure that nothing else is printed: one line with the
        // path, a tab and the size.
        EXPECT_EQ(out, file + "\t" + std::to_string(w) + "x" + std::to_string(h) + "\n");
    }
    // The underworld is smaller than the surface.
    EXPECT_LT(PngSize(under).first, PngSize(surface).first);
}
#else
TEST_F(MapCliTest, ABuildWithoutQtSaysItCannotDraw) {
    // With the game in place, the missing drawing code is the only reason left for the failure.
    MakeGame();
    EXPECT_EQ(Run({"map", "--game", "Wander", "--out", dir.file("x.png")}), 1);
    EXPECT_NE(err.find("this build cannot draw pictures"), std::string::npos) << err;
}
#endif

// The commands that only look leave the home folder as it was, byte for byte: not the
// game list's choice of game (the one the program opens next), not a game's settings.
TEST_F(MapCliTest, LookingChangesNothingOnDisk) {
    MakeGame();
    ASSERT_EQ(Run({"game", "new", "Other"}), 0) << err; // the selected game now
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.file("home")))
            files[e.path().string()] = e.is_regular_file() ? Slurp(e.path().string()) : "(folder)";
        return files;
    };
    const auto before = snapshot();
    const std::vector<std::vector<std::string>> looks = {
#ifdef HQ_CLI_DRAWS
        {"map", "--game", "Wander", "--out", dir.file("x.png")},
#endif
        {"dump", "--game", "Wander"},
        {"orders", "--game", "Wander", "--out", "-"},
        {"check", "--game", "Wander"},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look[0]);
        std::string out;
        Run(look, &out);
        EXPECT_FALSE(out.empty()) << err;
        EXPECT_EQ(snapshot(), before);
    }
}
