// hexquire-cli on settings files that do not read: what could be read is kept, a file
// that cannot be read is never written over, and every error fails the command.
#include "CliRun.h"
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SettingsCliTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Run({"game", "new", "G"}), 0) << err; }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home});
        const hq::test::TCliRun run = hq::test::RunProgram(HEXQUIRE_CLI, args, dir);
        err = run.Err;
        return run.Status;
    }
    std::string Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Report() {
        return Write(dir.file("report.txt"), "Atlantis Report For:\nWanderers (27)\n"
                                             "March, Year 3\n\n");
    }
    static std::string Slurp(const std::string& path) { return hq::test::Slurp(path); }
    bool Has(const std::string& part) const { return err.find(part) != std::string::npos; }
    // The command that would save over file fails, saying why, and leaves it alone.
    void ExpectRefusedOver(const std::string& file, const std::vector<std::string>& command) {
        EXPECT_EQ(Run(command), 1);
        EXPECT_TRUE(Has("Error: Reading \"" + file + "\": the file exists but cannot be read"))
            << err;
        EXPECT_TRUE(Has("The file \"" + file + "\" could not be read, so it is not written over."))
            << err;
    }

    TempDir dir;
    const std::string home = dir.file("home");
    const std::string gameIni = home + "/G/game.ini";
    const std::string programIni = home + "/hexquire.ini";
    std::string err;
};

} // namespace

// One bad number no longer costs the report list: the line is told with its file, the
// rest is read and written back, and the file as it was is kept beside it.
TEST_F(SettingsCliTest, ABadLineIsToldAndTheRestOfTheFileIsKept) {
    const std::string text = "[Game]\r\nVersion=2.3.2\r\nServer=\"\"\r\nFixedMap=0\r\nMaxX=0\r\n"
                             "MaxY=0\r\nSelected=a,b\r\nReports=\"x.rep\"\r\nExportPacks=\r\n";
    Write(gameIni, text);
    EXPECT_EQ(Run({"game", "list"}), 1);
    EXPECT_TRUE(Has("Error: Reading \"" + gameIni +
                    "\": line 7: Number expected, but not found in \"Selected=a,b\". The rest "
                    "of the file was read."))
        << err;
    EXPECT_NE(Slurp(gameIni).find("Reports=\"x.rep\""), std::string::npos) << Slurp(gameIni);
    EXPECT_EQ(Slurp(gameIni + ".bak"), text);
}

// Root reads any file, whatever its permissions: a folder in the file's place stands for
// one that cannot be read, and the permission test is skipped when it reads all the same.
TEST_F(SettingsCliTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string report = Report();
    struct TCase {
        std::string File;
        std::vector<std::string> Command;
    } cases[] = {
        {gameIni, {"game", "add", "G", report}},
        {programIni, {"game", "new", "H"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string kept = dir.file("kept");
        fs::rename(c.File, kept);
        fs::create_directory(c.File);
        ExpectRefusedOver(c.File, c.Command);
        EXPECT_TRUE(fs::is_directory(c.File));
        fs::remove(c.File);
        fs::rename(kept, c.File);
    }
}

TEST_F(SettingsCliTest, AFileWithoutPermissionsIsNeverWrittenOver) {
    const std::string text = "[Game]\r\nReports=\"old.rep\"\r\n";
    Write(gameIni, text);
    ::chmod(gameIni.c_str(), 0);
    const bool readable = std::ifstream(gameIni).is_open();
    if (!readable) ExpectRefusedOver(gameIni, {"game", "add", "G", Report()});
    ::chmod(gameIni.c_str(), 0644);
    if (readable) GTEST_SKIP() << "this user reads a file without permissions (root)";
    EXPECT_EQ(Slurp(gameIni), text);
}

// An empty or wholly unreadable file is damaged: the player is warned, the defaults take
// its place, and it is kept beside the new one.
TEST_F(SettingsCliTest, ADamagedFileIsKeptAndTheDefaultsTakeItsPlace) {
    struct TCase {
        const char* Name;
        std::string File;
        std::string Text;
        std::string Warning;
        std::string Written; // a line of the file written in its place
    } cases[] = {
        {"empty hexquire.ini", programIni, "",
         "the file is empty, so the shipped settings are used",
         "Colors=255,33023,9226440,9498256,45056"},
        {"hexquire.ini of another program", programIni,
         "\x7f"
         "ELF\x02\x01\x01\n\n\x03",
         "the file holds no setting that can be read, so the shipped settings are used",
         "KeepReps=3"},
        {"empty game.ini", gameIni, "\r\n",
         "the file is empty, so the game starts without settings", "Reports="},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string kept = dir.file("kept");
        fs::copy_file(c.File, kept, fs::copy_options::overwrite_existing);
        Write(c.File, c.Text);
        EXPECT_EQ(Run({"game", "list"}), 0) << err;
        EXPECT_TRUE(Has("Warning: Reading \"" + c.File + "\": " + c.Warning)) << err;
        EXPECT_TRUE(Has("The file is kept as \"" + fs::path(c.File).filename().string() +
                        ".bak\" when the settings are saved."))
            << err;
        EXPECT_EQ(Slurp(c.File + ".bak"), c.Text);
        EXPECT_NE(Slurp(c.File).find(c.Written + "\r\n"), std::string::npos) << Slurp(c.File);
        fs::remove(c.File + ".bak");
        fs::copy_file(kept, c.File, fs::copy_options::overwrite_existing);
    }
}
