/*
 * Checks saving and loading of text files, and the quoting of values kept on one line, against
 * real files in a TempDir made anew for each test that needs one. The first tests cover contents
 * and line ends, the middle ones the escapes and their readers, and the later ones what a save
 * does to links, modes, owners and the folder around the file. Those list the folder afterwards
 * with Names, so a stray temporary file shows up as an extra entry.
 */
#include "text/TextFile.h"

#include "TempDir.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace hq;

TEST(TextFileTest, SavesCrLfAndReadsAnyLineEnd) {
    TempDir dir;
    const std::string path = dir.file("a.txt");
    SaveLines(path, {"one", "", "three"});
    // The last line gets its CR LF too, and the empty one shows as a bare CR LF between its
    // neighbours.
    EXPECT_EQ(*LoadFile(path), "one\r\n\r\nthree\r\n");
    EXPECT_EQ(*LoadLines(path), (TStringList{"one", "", "three"}));
    EXPECT_FALSE(LoadLines(dir.file("missing.txt")));
    EXPECT_FALSE(LoadLines(dir.path().string()));
}

// The reports' loader gives the bytes LoadFile gives, of any size, and nothing where
// LoadFile gives nothing.
TEST(TextFileTest, BytesAreWhatLoadFileReads) {
    TempDir dir;
    std::string big;
    // One line in three, where i % 3 is 0, ends in LF alone, so the big text mixes both line ends
    // and any conversion would change its size.
    for (int i = 0; big.size() < 300000; ++i)
        big += "line " + std::to_string(i) + (i % 3 ? "\r\n" : "\n");
    // The length 3 keeps the zero byte and the b after it; without it the string would end at "a".
    // The empty text must still give a value, since having none means the file could not be read.
    for (const std::string& text :
         {std::string(), std::string("one\r\ntwo"), std::string("a\0b", 3), big}) {
        const std::string path = dir.file("f.txt");
        SaveFile(path, text);
        const std::optional<TFileBytes> bytes = LoadFileBytes(path);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->view(), *LoadFile(path));
        EXPECT_EQ(bytes->size(), text.size());
    }
    EXPECT_FALSE(LoadFileBytes(dir.file("missing.txt")));
    EXPECT_FALSE(LoadFileBytes(dir.path().string()));
}

TEST(TextFileTest, FailedSaveReportsAndLeavesNothingBehind) {
    TempDir dir;
    // A folder in the file's place: the new text can be written but cannot replace it.
    const std::string path = dir.file("taken");
    std::filesystem::create_directory(path);
    // The inner file is there to show that the failed save leaves the folder's contents alone.
    SaveFile(path + "/inner.txt", "old");
    EXPECT_THROW(SaveFile(path, "new"), EFileError);
    EXPECT_EQ(*LoadFile(path + "/inner.txt"), "old");
    // The one entry allowed is the folder itself; a temporary file left by the failed save would
    // make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_THROW(SaveFile(dir.file("no/such/folder.txt"), "x"), EFileError);
}

TEST(TextFileTest, EscapesKeepAValueOnItsLineAndPlainTextAsItIs) {
    const struct {
        std::string text;
        // When set, a text that starts with '[' gets a single quote mark before it, so it cannot
        // pass for a section heading; other texts are escaped as usual.
        bool bracket;
        // A quote mark is doubled, CR becomes a quote mark and r, LF a quote mark and n. The text
        // "r therefore has to become ""r, or it would read back as a CR.
        std::string escaped;
    } cases[] = {
        {"plain, text. with; 'quotes' and C:\\back\\slashes\\", false,
         "plain, text. with; 'quotes' and C:\\back\\slashes\\"},
        {"[x] : y", false, "[x] : y"},
        {"[x] : y", true, "\"[x] : y"},
        {"say \"hi\"", false, "say \"\"hi\"\""},
        {"a\r\nb\rc\nd", false, "a\"r\"nb\"rc\"nd"},
        {"\"r", true, "\"\"r"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EscapeText(c.text, c.bracket), c.escaped);
        // UnescapeText is not told about the bracket flag: it has to drop the mark before '[' by
        // itself.
        EXPECT_EQ(UnescapeText(c.escaped), c.text);
        const std::string quoted = QuoteText(c.text);
        // The result is the index of the closing quote mark, here the last character of quoted,
        // and the field after it must not be taken for part of the text.
        EXPECT_EQ(QuotedTextEnd(quoted + ", \"next\""), quoted.size() - 1);
    }
    // The two marks at the end are an escaped quote, so nothing closes the text.
    EXPECT_EQ(QuotedTextEnd("\"unclosed \"\""), std::string_view::npos);
    // A quote before any other character stays, as hand-made files may have it.
    EXPECT_EQ(UnescapeText("a\"b\""), "a\"b\"");
}

TEST(TextFileTest, QuotedFieldsReadEscapedAndOlderValues) {
    // Fields end at a comma or a full stop, but not at one inside quote marks, as "of. all" shows.
    // The last field lacks its closing mark and runs to the end of the text.
    TTrace t("\"The \"\"Best\"\", of. all\", plain. \"two\"r\"nlines\", \"older 'one'\", \"open");
    EXPECT_EQ(QuotedField(t), "The \"Best\", of. all");
    EXPECT_EQ(QuotedField(t), "plain");
    EXPECT_EQ(QuotedField(t), "two\r\nlines");
    EXPECT_EQ(QuotedField(t), "older 'one'");
    EXPECT_EQ(QuotedField(t), "open");
    EXPECT_TRUE(t.Ends());
}

namespace {

namespace fs = std::filesystem;

// Sorted, because a directory_iterator gives entries in no fixed order and the callers compare
// whole lists and positions.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// A game folder's file may be a link to one kept elsewhere: saving writes the file it
// names, beside that file, and the link stays as it was.
TEST(TextFileTest, SavingThroughALinkWritesItsTarget) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it names
        // False leaves the link pointing at nothing, and the save then has to create the file it
        // names.
        bool targetExists = true;
    } cases[] = {
        {"relative", {{"game/game.map", "../kept/game.map"}}},
        {"absolute", {{"game/game.map", "@kept/game.map"}}},
        {"chain", {{"game/game.map", "../game/middle"}, {"game/middle", "../kept/game.map"}}},
        {"dangling", {{"game/game.map", "../kept/game.map"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directories(dir.path() / "game");
        fs::create_directories(dir.path() / "kept");
        const fs::path target = dir.path() / "kept" / "game.map";
        if (c.targetExists) SaveFile(target.string(), "old");
        // A leading '@' stands for the temporary folder, whose path is known only at run time, and
        // gives an absolute link. Other targets stay relative to the link's own folder:
        // ../kept/game.map in game leads to kept/game.map. A link may be made before its target,
        // as the chain does.
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to[0] == '@' ? (dir.path() / to.substr(1)).string() : to,
                               dir.path() / link);
        // The first link of a case is the one saved through; in the chain it leads to the second.
        const fs::path link = dir.path() / c.links[0].first;
        SaveFile(link.string(), "new");
        EXPECT_EQ(*LoadFile(target.string()), "new");
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::canonical(link), fs::canonical(target));
        EXPECT_EQ(Names(dir.path() / "kept"), (std::vector<std::string>{"game.map"}));
        // The links alone may be in this folder, two for the chain and one otherwise, so a
        // temporary file made beside the link would be noticed.
        EXPECT_EQ(Names(dir.path() / "game").size(), c.links.size());
    }
}

TEST(TextFileTest, SavingKeepsTheFilesModeAndOwner) {
    TempDir dir;
    // Mode 0444 has no write bit, so a save that simply opened the old file for writing would fail
    // for an ordinary user.
    for (const fs::perms mode :
         {fs::perms(0600), fs::perms(0640), fs::perms(0664), fs::perms(0755), fs::perms(0444)}) {
        // The trace prints the mode in decimal: 0600 shows as 384.
        SCOPED_TRACE(static_cast<int>(mode));
        const std::string path = dir.file("game.ini");
        SaveFile(path, "old");
        fs::permissions(path, mode);
        SaveFile(path, "new");
        EXPECT_EQ(fs::status(path).permissions(), mode);
        EXPECT_EQ(*LoadFile(path), "new");
    }
    // Another user's file stays that user's where the process may give it away.
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
    const std::string path = dir.file("theirs.ini");
    SaveFile(path, "old");
    // The ids need no account behind them, and they differ so that a mixed-up user and group would
    // show.
    ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    SaveFile(path, "new");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

// A save that dies half-way (here on a file size limit) leaves its temporary file beside
// the link's target, under a name that tells what it is; the file itself is untouched.
TEST(TextFileTest, ACrashLeavesATemporaryFileTheProgramRecognises) {
    TempDir dir;
    fs::create_directories(dir.path() / "game");
    fs::create_directories(dir.path() / "kept");
    const std::string target = (dir.path() / "kept" / "game.map").string();
    SaveFile(target, "old");
    fs::create_symlink("../kept/game.map", dir.path() / "game" / "game.map");
    // The signal kills the process that gets it, so a child does the saving and the parent lives
    // to look at the folders.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The text is 65536 bytes against a limit of 4096, so the write cannot finish. The zero
        // core limit keeps the crash from dropping a core file.
        const rlimit noCore{0, 0}, small{4096, 4096};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        // The default action ends the process. Were the signal ignored, the write would return an
        // error instead and the save could tidy up after itself.
        std::signal(SIGXFSZ, SIG_DFL);
        // Nothing may escape from here, or the child would run on into the test runner. A save
        // that returns or throws ends in _exit(0), which the parent's WIFSIGNALED check then
        // reports.
        try {
            SaveFile((dir.path() / "game" / "game.map").string(), std::string(1 << 16, 'x'));
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

    EXPECT_EQ(*LoadFile(target), "old");
    EXPECT_EQ(Names(dir.path() / "game"), (std::vector<std::string>{"game.map"}));
    const std::vector<std::string> kept = Names(dir.path() / "kept");
    ASSERT_EQ(kept.size(), 2u);
    // The plain name sorts first because it is the beginning of the other one.
    EXPECT_EQ(kept[0], "game.map");
    EXPECT_TRUE(kept[1].starts_with("game.map.")) << kept[1];
    EXPECT_TRUE(IsSaveLeftover((dir.path() / "kept" / kept[1]).string())) << kept[1];
    // Near misses: another extension, another mark, a tail of five characters, no file name before
    // the mark, and capitals in the tail.
    for (const char* other :
         {"game.map", "game.map.bak", "game.map.tmp123456", "game.map.hexquire-tmp-abc12",
          ".hexquire-tmp-abc123", "game.map.hexquire-tmp-ABC123"})
        EXPECT_FALSE(IsSaveLeftover(other)) << other;
}
