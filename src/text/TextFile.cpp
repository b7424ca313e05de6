#include "text/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace hq {

// Reads the whole file into text, which offers size(), data() and resize(); false when
// the file cannot be opened.
template <class Text> static bool ReadWhole(const std::string& path, Text& text) {
    std::error_code ec;
    // On POSIX systems a directory may open like a file and fail only when read, so it is turned
    // away first and counts as one that cannot be opened.
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Straight into the text when the size is known; a file that grows meanwhile is read on.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        // A file that shrank since its size was taken gives fewer bytes; the text is cut to what
        // really arrived.
        text.resize(static_cast<size_t>(in.gcount()));
    }
    char buffer[1 << 16];
    // A last short block sets the fail state yet still has a count, so it is appended before the
    // loop ends. With a size of 100 and 150 bytes present, this adds the other 50.
    while (in && (in.read(buffer, sizeof buffer) || in.gcount() > 0)) {
        const size_t had = text.size();
        text.resize(had + static_cast<size_t>(in.gcount()));
        std::memcpy(text.data() + had, buffer, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) throw EFileError("Cannot read file \"" + path + "\".");
    return true;
}

std::optional<std::string> LoadFile(const std::string& path) {
    std::string text;
    if (!ReadWhole(path, text)) return std::nullopt;
    return text;
}

// Shrinking keeps the buffer; bytes gained by growing are indeterminate until written.
void TFileBytes::resize(size_t size) {
    if (size > capacity_) {
        // Room that the file's bytes fill at once: nothing clears it first.
        auto more = std::make_unique_for_overwrite<char[]>(size);
        if (size_ > 0) std::memcpy(more.get(), data_.get(), size_);
        data_ = std::move(more);
        capacity_ = size;
    }
    size_ = size;
}

std::optional<TFileBytes> LoadFileBytes(const std::string& path) {
    TFileBytes bytes;
    if (!ReadWhole(path, bytes)) return std::nullopt;
    return bytes;
}

std::optional<TStringList> LoadLines(const std::string& path) {
    auto text = LoadFile(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

std::string JoinLines(const TStringList& lines) {
    // Two more per line for CR LF: "ab" and "c" make 4 + 3 = 7, reserved at once.
    size_t size = 0;
    for (const auto& l : lines)
        size += l.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& l : lines) {
        text += l;
        text += "\r\n";
    }
    return text;
}

// What may follow a double quote inside a value, and what it stands for.
static constexpr std::string_view EscapeChars = "\"rn[";
static constexpr std::string_view EscapedChars = "\"\r\n[";

std::string EscapeText(std::string_view text, bool openBracket) {
    auto special = [openBracket](char c) {
        return c == '"' || c == '\r' || c == '\n' || (openBracket && c == '[');
    };
    std::string result;
    result.reserve(text.size());
    // Most values hold nothing to escape: the runs between are copied whole.
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!special(text[i])) continue;
        result.append(text.substr(from, i - from));
        result += '"';
        result += EscapeChars[EscapedChars.find(text[i])];
        from = i + 1;
    }
    result.append(text.substr(from));
    return result;
}

std::string QuoteText(std::string_view text) {
    return '"' + EscapeText(text) + '"';
}

size_t QuotedTextEnd(std::string_view text) {
    for (size_t i = text.find('"', 1); i != std::string_view::npos; i = text.find('"', i + 2)) {
        if (i + 1 == text.size() || EscapeChars.find(text[i + 1]) == std::string_view::npos)
            return i;
    }
    return std::string_view::npos;
}

std::string UnescapeText(std::string_view inside) {
    std::string result;
    result.reserve(inside.size());
    for (size_t from = 0;;) {
        const size_t at = inside.find('"', from);
        if (at == std::string_view::npos || at + 1 == inside.size()) {
            result.append(inside.substr(from));
            return result;
        }
        const size_t e = EscapeChars.find(inside[at + 1]);
        result.append(inside.substr(from, at - from));
        if (e == std::string_view::npos) {
            result += '"';
            from = at + 1;
        } else {
            result += EscapedChars[e];
            from = at + 2;
        }
    }
}

std::string QuotedField(TTrace& trace) {
    const std::string_view rest = trace.RestView();
    if (rest.empty() || rest[0] != '"') return trace.Item();
    const size_t close = QuotedTextEnd(rest);
    if (close == std::string_view::npos) {
        std::string value = UnescapeText(rest.substr(1));
        trace.StartPos = trace.EndPos + 1;
        return value;
    }
    std::string value = UnescapeText(rest.substr(1, close - 1));
    trace.StartPos += static_cast<int>(close + 1);
    trace.Item(); // on past the ", " after it
    return value;
}

static std::string ErrorText(int err) {
    return std::strerror(err);
}

namespace fs = std::filesystem;

// What a file that saving writes first is called after the file it replaces.
static constexpr std::string_view LeftoverMark = ".hexquire-tmp-";
static constexpr std::string_view LeftoverChars = "0123456789abcdefghijklmnopqrstuvwxyz";
static constexpr size_t LeftoverTagSize = 6;

bool IsSaveLeftover(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    const size_t mark = name.rfind(LeftoverMark);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string_view tag = std::string_view(name).substr(mark + LeftoverMark.size());
    return tag.size() == LeftoverTagSize &&
           tag.find_first_not_of(LeftoverChars) == std::string_view::npos;
}

// The file that the path names through any symbolic links, which the link keeps naming.
static fs::path LinkTarget(const std::string& path) {
    fs::path p(path);
    for (int hops = 0; hops < 40; ++hops) { // as many as the system follows
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return p;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    throw EFileError("Cannot write file \"" + path + "\". " + ErrorText(ELOOP));
}

// A new file beside the target, which no other save uses; -1 and errno when none can be
// made.
static int CreateLeftover(const fs::path& target, fs::path& temp) {
    // Seeded once: the system's random device costs some 25 us of each save, and O_EXCL
    // below settles the rare name that another process drew too.
    thread_local std::mt19937 random = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), static_cast<unsigned>(::getpid())};
        return std::mt19937(seed);
    }();
    for (int tries = 0; tries < 100; ++tries) {
        std::string tag(LeftoverTagSize, ' ');
        for (char& c : tag)
            c = LeftoverChars[random() % LeftoverChars.size()];
        temp = target;
        temp += std::string(LeftoverMark) + tag;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The new text takes over the old file's mode, and its owner and group where the process
// may give them; a new file is made as any other.
static void KeepModeAndOwner(int fd, const fs::path& target) {
    struct stat old;
    if (::stat(target.c_str(), &old) != 0) return;
    // Before the mode: a change of owner clears the set-id bits.
    [[maybe_unused]] const bool owned = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                                        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    ::fchmod(fd, old.st_mode & 07777);
}

TFileFaults& FileFaultsForTests() {
    static TFileFaults faults;
    return faults;
}

static ssize_t WriteSome(int fd, const char* data, size_t size) {
    TFileFaults& faults = FileFaultsForTests();
    if (faults.WriteRoom == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t n = ::write(fd, data, std::min(size, faults.WriteRoom));
    if (n > 0 && faults.WriteRoom != static_cast<size_t>(-1))
        faults.WriteRoom -= static_cast<size_t>(n);
    return n;
}

static int WriteAll(int fd, std::string_view text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = WriteSome(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<size_t>(n);
    }
    return 0;
}

void SaveFile(const std::string& path, const std::string& text) {
    const fs::path target = LinkTarget(path);
    fs::path temp;
    const int fd = CreateLeftover(target, temp);
    if (fd < 0) throw EFileError("Cannot create file \"" + path + "\". " + ErrorText(errno));
    KeepModeAndOwner(fd, target);
    int err = WriteAll(fd, text);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && std::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw EFileFailed("Cannot write file \"" + path + "\". " + ErrorText(err), err);
    }
    SyncFolder(target.parent_path().string());
}

void SyncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return; // nothing to sync where nothing was written
    ::fsync(fd);
    ::close(fd);
}

void RenameFile(const std::string& from, const std::string& to) {
    int err = 0;
    if (FileFaultsForTests().CrossDevice)
        err = EXDEV;
    else if (std::rename(from.c_str(), to.c_str()) != 0)
        err = errno;
    if (err)
        throw EFileFailed("Cannot move file \"" + from + "\" to \"" + to + "\". " + ErrorText(err),
                          err);
    SyncFolder(fs::path(to).parent_path().string());
}

void CopyToNewFile(const std::string& from, const std::string& to) {
    const auto fail = [&](int err) {
        throw EFileFailed("Cannot copy file \"" + from + "\" to \"" + to + "\". " + ErrorText(err),
                          err);
    };
    std::error_code ec;
    if (fs::exists(to, ec)) fail(EEXIST);
    const std::optional<std::string> text = LoadFile(from);
    if (!text) fail(errno ? errno : ENOENT);
    fs::path temp;
    const int fd = CreateLeftover(fs::path(to), temp);
    if (fd < 0) fail(errno);
    int err = WriteAll(fd, *text);
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    // A link takes the name only when no file has it.
    if (!err && ::link(temp.c_str(), to.c_str()) != 0) err = errno;
    // Where the file system has no links, the check above stands for it.
    if ((err == EPERM || err == ENOTSUP || err == EOPNOTSUPP) && !fs::exists(to, ec))
        err = std::rename(temp.c_str(), to.c_str()) != 0 ? errno : 0;
    std::error_code ignored;
    fs::remove(temp, ignored);
    if (err) fail(err);
    SyncFolder(fs::path(to).parent_path().string());
}

void SaveLines(const std::string& path, const TStringList& lines) {
    SaveFile(path, JoinLines(lines));
}

} // namespace hq
