// The lock of a game's folder: one process at a time, shared within one, gone with a crash.
#include "text/FolderLock.h"

#include "OtherProcess.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace hq;
using namespace hq::test;
namespace fs = std::filesystem;

TEST(FolderLockTest, OneProcessAtATimeSharedWithinOne) {
    TempDir dir;
    const std::string folder = dir.file("G");
    fs::create_directories(folder);
    {
        auto lock = LockFolder(folder);
        ASSERT_TRUE(lock) << lock.Error();
        // The same folder by another spelling is the same lock, not one that blocks itself.
        auto again = LockFolder(folder + "/./");
        ASSERT_TRUE(again) << again.Error();
        EXPECT_EQ(lock->get(), again->get());
        EXPECT_EQ(LockElsewhere(folder),
                  "The game is open in another Hexquire (pid " + std::to_string(::getpid()) + ").");
        EXPECT_TRUE(fs::exists(folder + "/" + TFolderLock::FileName));
    }
    // Let go of, it is free, and its file is gone.
    EXPECT_FALSE(fs::exists(folder + "/" + TFolderLock::FileName));
    EXPECT_EQ(LockElsewhere(folder), "");
}

TEST(FolderLockTest, GoneWithAProcessThatCrashed) {
    TempDir dir;
    const std::string folder = dir.file("G");
    fs::create_directories(folder);
    TOtherHolder other(folder);
    ASSERT_TRUE(other.Held());
    const auto refused = LockFolder(folder);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Error(),
              "The game is open in another Hexquire (pid " + std::to_string(other.Pid()) + ").");
    other.Kill();
    EXPECT_TRUE(fs::exists(folder + "/" + TFolderLock::FileName));
    const auto lock = LockFolder(folder);
    EXPECT_TRUE(lock) << lock.Error();
}

// A renamed folder keeps its lock; a folder where no lock file can be made locks nothing
// and refuses no one.
TEST(FolderLockTest, FollowsARenameAndIgnoresAMissingFolder) {
    TempDir dir;
    fs::create_directories(dir.file("Before"));
    auto lock = LockFolder(dir.file("Before"));
    ASSERT_TRUE(lock);
    fs::rename(dir.file("Before"), dir.file("After"));
    MoveFolderLock(dir.file("Before"), dir.file("After"));
    auto after = LockFolder(dir.file("After"));
    ASSERT_TRUE(after);
    EXPECT_EQ(lock->get(), after->get());
    EXPECT_NE(LockElsewhere(dir.file("After")), "");
    lock = Failure("let go");
    after = Failure("let go");
    EXPECT_FALSE(fs::exists(dir.file("After") + "/" + TFolderLock::FileName));

    EXPECT_TRUE(LockFolder(dir.file("missing")));
    EXPECT_FALSE(fs::exists(dir.file("missing")));
}
