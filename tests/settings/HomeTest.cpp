/*
 * Checks where the program keeps its files and how that folder is filled. ResolveProgramDir picks
 * the folder from an option and the environment, ShippedFiles holds the data folder's contents
 * inside the program, and PrepareHome writes those contents into a home folder. TEnvGuard lets the
 * first test change environment variables without affecting others.
 */
#include "settings/Home.h"

#include "TempDir.h"
#include "settings/ShippedFiles.h"
#include "text/TextFile.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace hq;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts the old values back.
class TEnvGuard {
public:
    ~TEnvGuard() {
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    void Set(const std::string& name, const char* value) {
        // Remembers the value just before the first change; a second Set of the same name must not
        // overwrite it. nullopt records that the variable was not set, so that it is removed
        // again.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // A null value removes the variable, while "" sets it to empty; the cases below need both.
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

} // namespace

// An empty option or HEXQUIRE_HOME counts as not given, and a relative XDG_DATA_HOME is passed
// over for HOME. A relative option is completed with the current folder, and results end in one
// slash.
TEST(HomeTest, OptionThenEnvironmentThenXdg) {
    const std::string cwd = fs::current_path().string();
    const struct {
        std::optional<std::string> option;
        const char *home, *xdg, *userHome;
        std::string want;
    } cases[] = {
        {"/opt/hq", "/env/hq", "/xdg", "/home/p", "/opt/hq/"},
        {"/opt/hq/", nullptr, nullptr, nullptr, "/opt/hq/"},
        {"rel/hq", nullptr, nullptr, "/home/p", cwd + "/rel/hq/"},
        {"", "/env/hq", "/xdg", "/home/p", "/env/hq/"},
        {std::nullopt, "/env/hq", "/xdg", "/home/p", "/env/hq/"},
        {std::nullopt, "", "/xdg", "/home/p", "/xdg/hexquire/"},
        {std::nullopt, nullptr, "relative", "/home/p", "/home/p/.local/share/hexquire/"},
        {std::nullopt, nullptr, nullptr, "/home/p", "/home/p/.local/share/hexquire/"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the old values return before the next one starts.
        TEnvGuard env;
        env.Set("HEXQUIRE_HOME", c.home);
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.userHome);
        EXPECT_EQ(ResolveProgramDir(c.option), c.want) << c.want;
    }
}

TEST(HomeTest, ShippedFilesAreTheDataFolderByteForByte) {
    size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(HEXQUIRE_DATA_DIR)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = entry.path().lexically_relative(HEXQUIRE_DATA_DIR).string();
        if (rel.starts_with("desktop/")) continue; // the desktop's files are installed, not carried
        const auto shipped = ShippedFile(rel);
        ASSERT_TRUE(shipped) << rel;
        EXPECT_TRUE(*shipped == *LoadFile(entry.path().string())) << rel;
        ++count;
    }
    // The loop finds files that are not carried; equal counts also rule out carried files that the
    // folder lacks.
    EXPECT_EQ(ShippedFiles().size(), count);
    EXPECT_FALSE(ShippedFile("no such file"));
    EXPECT_NE(ShippedFile("hexquire.ini")->find("\r\n"), std::string_view::npos);
}

TEST(HomeTest, PrepareHomeAddsMissingFilesAndKeepsThePlayers) {
    TempDir dir;
    // Neither level exists yet, so PrepareHome has to create both.
    const std::string home = dir.file("deep/home") + "/";
    PrepareHome(home);
    for (const auto& f : ShippedFiles())
        EXPECT_TRUE(LoadFile(home + std::string(f.Path)) == std::string(f.Contents)) << f.Path;

    // One file changed and another removed: the second call must keep the first and bring back the
    // second.
    SaveFile(home + "hexquire.ini", "mine");
    const std::string other = std::string(ShippedFiles().back().Path);
    if (other != "hexquire.ini") fs::remove(home + other);
    PrepareHome(home);
    EXPECT_EQ(*LoadFile(home + "hexquire.ini"), "mine");
    EXPECT_TRUE(fs::exists(home + other));
    size_t files = 0; // and no temporary file left behind
    for (const auto& entry : fs::recursive_directory_iterator(home))
        files += entry.is_regular_file();
    EXPECT_EQ(files, ShippedFiles().size());
}
