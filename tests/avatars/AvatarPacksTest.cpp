// The packs of the "Avatars" folder.
#include "avatars/AvatarPacks.h"

#include "TempDir.h"
#include "text/TextFile.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace hq {
namespace {

namespace fs = std::filesystem;

TEST(PackInfo, TheFirstLineNamesThePackItsKeyAndAuthor) {
    struct TCase {
        const char* Line;
        const char* Name;
        const char* Key;
        const char* Author;
    };
    const TCase cases[] = {
        {"Forest Folk [ff] by Ann Smith", "Forest Folk", "ff", "Ann Smith"},
        {"Forest Folk [ff] by ", "Forest Folk", "ff", ""},
        {"Forest Folk [ff]", "Forest Folk", "ff]", ""},
        {"Just a name", "Just a name", "folder", ""},
        {"", "", "folder", ""},
    };
    for (const TCase& c : cases) {
        TAvPack pack;
        // Starting both fields at "folder" shows which of them the line replaces: "Just a name"
        // changes the name and leaves the key, and an empty line empties the name but still leaves
        // the key.
        pack.Name = pack.Key = "folder";
        ReadPackInfo(c.Line, pack);
        EXPECT_EQ(pack.Name, c.Name) << c.Line;
        EXPECT_EQ(pack.Key, c.Key) << c.Line;
        EXPECT_EQ(pack.Author, c.Author) << c.Line;
    }
}

// Expects the built-in pack first and the folders' packs after it in sorted order: empty, forest,
// zoo. The forest pack goes by the key ff from its pack.nfo, of which only the first line counts.
TEST(AvatarPacks, EachSubFolderIsAPackOfItsPngAndBmpFiles) {
    TempDir home;
    const fs::path root = home.path() / "Avatars";
    fs::create_directories(root / "zoo");
    fs::create_directories(root / "forest");
    fs::create_directories(root / "empty");
    SaveLines((root / "forest" / "pack.nfo").string(), {"Forest Folk [ff] by Ann", "ignored"});
    // The content is no real picture, so the listing goes by file names alone. Druid.BMP shows
    // that the extension's case is ignored; notes.txt and noext must not appear.
    for (const char* f : {"archer.png", "Druid.BMP", "notes.txt", "elf.old.png", "noext"})
        SaveFile((root / "forest" / f).string(), "x");
    SaveFile((root / "zoo" / "bear.bmp").string(), "x");
    SaveFile((root / "loose.png").string(), "x"); // not in a pack

    const TAvPackList packs = LoadAvatarPacks(root.string());
    ASSERT_EQ(packs.size(), 4u);
    EXPECT_EQ(packs[0].Key, "bin");
    EXPECT_EQ(packs[0].Name, "Built-In");
    EXPECT_EQ(packs[0].Author, "Tobrin");
    ASSERT_EQ(packs[0].Avatars.size(), 3u);
    EXPECT_EQ(packs[0].Avatars[1].Name, "builtin2");
    // BuiltIn counts from 0, so builtin2 has 1.
    EXPECT_EQ(packs[0].Avatars[1].BuiltIn, 1);
    // A folder with no pictures is listed all the same, under its folder name.
    EXPECT_EQ(packs[1].Key, "empty");
    EXPECT_EQ(packs[1].Name, "empty");
    EXPECT_TRUE(packs[1].Avatars.empty());
    EXPECT_EQ(packs[2].Key, "ff");
    EXPECT_EQ(packs[2].Name, "Forest Folk");
    EXPECT_EQ(packs[2].Author, "Ann");
    std::vector<std::string> names;
    for (const TAvatar& a : packs[2].Avatars)
        names.push_back(a.Name);
    // Capitals sort before small letters, which puts Druid ahead of archer. A picture's name ends
    // at the first dot, so elf.old.png is called "elf".
    EXPECT_EQ(names, (std::vector<std::string>{"Druid", "archer", "elf"}));
    EXPECT_EQ(packs[3].Key, "zoo");
    // The shortened name is only for lookup; File keeps the full path that is needed to open the
    // picture.
    EXPECT_EQ(FindAvatarImage(packs, "ff", "elf")->File,
              (root / "forest" / "elf.old.png").string());
    EXPECT_EQ(FindAvatarImage(packs, "ff", "notes"), nullptr);
    EXPECT_EQ(FindAvatarImage(packs, "forest", "archer"), nullptr); // the key, not the folder
    EXPECT_NE(FindAvatarImage(packs, "bin", "builtin3"), nullptr);
}

// A folder that does not exist is no error: the call returns normally, and the built-in pictures
// remain usable.
TEST(AvatarPacks, AMissingFolderLeavesTheBuiltInPackAlone) {
    const TAvPackList packs = LoadAvatarPacks("/no/such/folder/Avatars");
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].Key, "bin");
}

} // namespace
} // namespace hq
