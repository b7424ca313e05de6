#pragma once

#include "text/FolderLock.h"

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace hq::test {

// What another process is told when it asks for the lock of folder: empty when it got it.
inline std::string LockElsewhere(const std::string& folder) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const auto lock = LockFolder(folder);
        const std::string told = lock ? std::string() : lock.Error();
        [[maybe_unused]] const ssize_t n = ::write(pipe[1], told.data(), told.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string told;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<size_t>(n));
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return told;
}

// Another process that holds the lock of a folder until it is killed.
class TOtherHolder {
public:
    explicit TOtherHolder(const std::string& folder) {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipe[0]);
            const auto lock = LockFolder(folder);
            [[maybe_unused]] const ssize_t n = ::write(pipe[1], lock ? "y" : "n", 1);
            for (;;)
                ::pause();
        }
        ::close(pipe[1]);
        char c = 'n';
        held_ = ::read(pipe[0], &c, 1) == 1 && c == 'y';
        ::close(pipe[0]);
    }
    ~TOtherHolder() { Kill(); }
    TOtherHolder(const TOtherHolder&) = delete;
    TOtherHolder& operator=(const TOtherHolder&) = delete;

    bool Held() const { return held_; }
    pid_t Pid() const { return pid_; }
    // As a crash ends it: the lock goes with the process, its file stays.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

} // namespace hq::test
