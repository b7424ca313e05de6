#pragma once

#include "text/Result.h"

#include <memory>
#include <string>

namespace hq {

// An advisory lock on a folder, so that one process at a time works in it: flock on the
// file "hexquire.lock" inside, which holds the holder's pid. The system lets go of it with
// the process, also after a crash; a holder that ends removes the file.
class TFolderLock {
public:
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;
    ~TFolderLock();

    const std::string& Folder() const { return folder_; }

    static inline const std::string FileName = "hexquire.lock";

private:
    friend TResult<std::shared_ptr<TFolderLock>> LockFolder(const std::string& folder);
    friend void MoveFolderLock(const std::string& from, const std::string& to);
    TFolderLock(std::string folder, int fd, long pid)
        : folder_(std::move(folder)), pid_(pid), fd_(fd) {}

    std::string folder_;
    long pid_; // of the process that took it: a child made by fork holds nothing
    int fd_;   // -1: a folder that is missing or read-only, where nothing is locked
};

// The lock of the folder; every holder in this process shares the one lock, and it goes
// with the last of them. When another process holds it, the failure names its pid:
// "The game is open in another Hexquire (pid 1234)." A folder where no lock file can be
// made (missing, read-only) gets a lock that holds nothing: nothing can be changed there.
TResult<std::shared_ptr<TFolderLock>> LockFolder(const std::string& folder);
// The lock of a folder that was renamed follows it.
void MoveFolderLock(const std::string& from, const std::string& to);

} // namespace hq
