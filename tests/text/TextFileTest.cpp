#include "text/TextFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace hq;

TEST(TextFileTest, SavesCrLfAndReadsAnyLineEnd) {
    TempDir dir;
    const std::string path = dir.file("a.txt");
    SaveLines(path, {"one", "", "three"});
    EXPECT_EQ(*LoadFile(path), "one\r\n\r\nthree\r\n");
    EXPECT_EQ(*LoadLines(path), (TStringList{"one", "", "three"}));
    EXPECT_FALSE(LoadLines(dir.file("missing.txt")));
    EXPECT_FALSE(LoadLines(dir.path().string()));
}

TEST(TextFileTest, FailedSaveReportsAndLeavesNothingBehind) {
    TempDir dir;
    // A folder in the file's place: the new text can be written but cannot replace it.
    const std::string path = dir.file("taken");
    std::filesystem::create_directory(path);
    SaveFile(path + "/inner.txt", "old");
    EXPECT_THROW(SaveFile(path, "new"), EFileError);
    EXPECT_EQ(*LoadFile(path + "/inner.txt"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_THROW(SaveFile(dir.file("no/such/folder.txt"), "x"), EFileError);
}
