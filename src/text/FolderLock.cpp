#include "text/FolderLock.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hq {

namespace {

// flock belongs to an open file, so a second open in this process would lock itself out:
// the process keeps one lock per folder, which its holders share.
std::mutex registryMutex;
std::map<std::string, std::weak_ptr<TFolderLock>> registry;

std::string KeyOf(const std::string& folder) {
    std::error_code ec;
    fs::path key = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) key = fs::path(folder).lexically_normal();
    std::string text = key.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string LockPath(const std::string& folder) {
    return (fs::path(folder) / TFolderLock::FileName).string();
}

// The pid the holder wrote into the lock file open as fd, or 0.
long HolderPid(int fd) {
    char text[32];
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    long pid = 0;
    if (n > 0) std::from_chars(text, text + n, pid);
    return pid;
}

// Whether fd is still the file that the path names: a holder that ended removed it, and a
// lock on the removed file would lock nothing.
bool StillNamed(int fd, const std::string& path) {
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

TFolderLock::~TFolderLock() {
    if (fd_ < 0 || pid_ != ::getpid()) return;
    // Removed while still held, so that no one locks the file that goes.
    if (StillNamed(fd_, LockPath(folder_))) ::unlink(LockPath(folder_).c_str());
    ::close(fd_);
    const std::lock_guard guard(registryMutex);
    const auto it = registry.find(folder_);
    if (it != registry.end() && it->second.expired()) registry.erase(it);
}

TResult<std::shared_ptr<TFolderLock>> LockFolder(const std::string& folder) {
    const std::string key = KeyOf(folder);
    const std::lock_guard guard(registryMutex);
    if (const auto it = registry.find(key); it != registry.end())
        if (std::shared_ptr<TFolderLock> held = it->second.lock(); held && held->pid_ == ::getpid())
            return held;
    const std::string path = LockPath(key);
    int fd = -1;
    for (int tries = 0; tries < 20; ++tries) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) break;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            if (err != EWOULDBLOCK) {
                ::close(fd);
                fd = -1;
                if (err == EINTR) continue;
                break;
            }
            // A holder that has just taken the lock writes its pid a moment later.
            long pid = HolderPid(fd);
            for (int wait = 0; pid == 0 && wait < 20; ++wait) {
                ::usleep(2000);
                pid = HolderPid(fd);
            }
            ::close(fd);
            return Failure("The game is open in another Hexquire" +
                           (pid > 0 ? " (pid " + std::to_string(pid) + ")" : std::string()) + ".");
        }
        if (StillNamed(fd, path)) break;
        ::close(fd);
        fd = -1;
    }
    if (fd >= 0) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) < 0) {
            // The pid is only for the message; the lock holds without it.
        }
    }
    std::shared_ptr<TFolderLock> lock(new TFolderLock(key, fd, ::getpid()));
    if (fd >= 0) registry[key] = lock;
    return lock;
}

void MoveFolderLock(const std::string& from, const std::string& to) {
    std::shared_ptr<TFolderLock> lock; // let go of after the registry: its end takes it
    const std::lock_guard guard(registryMutex);
    const auto it = registry.find(KeyOf(from));
    if (it == registry.end()) return;
    lock = it->second.lock();
    registry.erase(it);
    if (!lock) return;
    lock->folder_ = KeyOf(to);
    registry[lock->folder_] = lock;
}

} // namespace hq
