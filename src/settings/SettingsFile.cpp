/*
 * Reads and replaces settings files, keeping a copy of one that did not read whole. A load tells
 * apart a missing, unreadable, damaged, partly read or whole file, falls back on the defaults
 * where nothing was read, and words the message. A save reads the file on disk again, refuses when
 * that or the last load failed, and makes the copy before it writes the new lines. The caller
 * carries the unread path from load to save.
 */
#include "settings/SettingsFile.h"

#include "text/TextFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace hq {

// No one keeps that many damaged copies; past them the save is refused.
static constexpr int MaxBackups = 1000;

static std::string Quoted(const std::string& path) {
    return '"' + path + '"';
}

// Why a file that is there cannot be opened; empty when it can.
static std::string WhyUnopened(const std::string& path) {
    std::error_code ec;
    // Asked first, because opening a directory for reading can succeed with fopen.
    if (fs::is_directory(path, ec)) return std::strerror(EISDIR);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::strerror(errno);
    std::fclose(file);
    return {};
}

TResult<std::optional<std::string>> ReadSettingsFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, which a missing file may set too: that case is an empty result and no
    // failure.
    if (status.type() == fs::file_type::not_found) return std::optional<std::string>();
    const std::string why = ec ? ec.message() : WhyUnopened(path);
    if (!why.empty()) return Failure(why);
    TResult<std::optional<std::string>> text = Catching([&] { return LoadFile(path); });
    if (!text) return Failure(std::strerror(EIO));        // it opened, but its reading broke off
    if (!*text) return Failure("it could not be opened"); // it changed meanwhile
    return text;
}

// The first of NAME.bak, NAME.bak1, ... that is free or already holds text; empty when
// there is none.
static std::string BackupName(const std::string& path, const std::string& text) {
    // Tries path.bak, then path.bak1 up to path.bak999. When .bak holds other text and .bak1 holds
    // this one, .bak1 is the answer and no new copy is made.
    for (int n = 0; n < MaxBackups; ++n) {
        const std::string name = path + ".bak" + (n == 0 ? std::string() : std::to_string(n));
        std::error_code ec;
        // A name whose check fails is not taken for free.
        if (!fs::exists(name, ec) && !ec) return name;
        const TResult<bool> same = Catching([&] { return LoadFile(name) == text; });
        if (same && *same) return name;
    }
    return {};
}

static TResult<> KeepBeside(const std::string& path, const std::string& text) {
    const std::string name = BackupName(path, text);
    if (name.empty())
        return Failure("There are too many copies of " + Quoted(path) +
                       " beside it already. The file was not replaced.");
    std::error_code ec;
    // A name that exists was just found to hold this text. With copy_options::none the copy fails
    // rather than replace a file that appeared in between.
    if (fs::exists(name, ec) || fs::copy_file(path, name, fs::copy_options::none, ec)) return {};
    return Failure("Cannot keep " + Quoted(path) + " as " + Quoted(name) + ": " + ec.message() +
                   ". The file was not replaced.");
}

static std::string Capitalised(std::string_view text) {
    std::string s(text);
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

static std::string BadLinesText(const std::vector<TBadLine>& bad) {
    std::string text;
    for (const TBadLine& b : bad)
        text += (text.empty() ? "line " : "; line ") + std::to_string(b.Line) + ": " + b.Message;
    return text;
}

// Having no bad line is not enough: a file that gave no setting at all is not whole either.
static bool Reads(const TIniRead& read) {
    return read.Settings > 0 && read.BadLines.empty();
}

TSettingsLoad LoadSettingsFile(const std::string& path, const TSettingsKind& kind,
                               std::string& unread) {
    unread.clear();
    const std::string doing = "Reading " + Quoted(path);
    const TResult<std::optional<std::string>> file = ReadSettingsFile(path);
    if (!file) {
        kind.UseDefaults();
        // Set after UseDefaults, so the mark stays even if that callback resets the object holding
        // this string.
        unread = path;
        return {DoingText(doing, "the file exists but cannot be read (" + file.Error() + ")",
                          Capitalised(kind.DefaultsUsed) + ", and the file is not written over."),
                {}};
    }
    if (!*file) {
        kind.UseDefaults();
        return {};
    }
    const std::string& text = **file;
    const TIniRead read = kind.Read(SplitLines(text));
    if (Reads(read)) return {};
    // Nothing is copied here: the name is worked out for the message only, and the save works it
    // out again.
    const std::string kept = "The file is kept as " +
                             Quoted(fs::path(BackupName(path, text)).filename().string()) +
                             " when the settings are saved.";
    if (read.Settings > 0)
        return {
            DoingText(doing, BadLinesText(read.BadLines), "The rest of the file was read. " + kept),
            {}};
    kind.UseDefaults();
    std::string damage =
        IsBlank(text) ? "the file is empty" : "the file holds no setting that can be read";
    if (!read.BadLines.empty()) damage += " (" + BadLinesText(read.BadLines) + ")";
    return {{}, DoingText(doing, damage + ", so " + std::string(kind.DefaultsUsed), kept)};
}

TResult<> SaveSettingsFile(const std::string& path, const TStringList& lines,
                           const std::function<TIniRead(const TStringList&)>& probe,
                           const std::string& unread) {
    static constexpr std::string_view refused = ", so it is not written over.";
    // Holds even if the file can be read by now: the settings in memory started from the defaults,
    // not from its content.
    if (unread == path)
        return Failure("The file " + Quoted(path) + " could not be read" + std::string(refused));
    const TResult<std::optional<std::string>> file = ReadSettingsFile(path);
    if (!file)
        return Failure("The file " + Quoted(path) + " exists but cannot be read (" + file.Error() +
                       ")" + std::string(refused));
    // The copy has to succeed before SaveLines runs; a failure returns here with the old file
    // still in place. A missing file, or one that reads whole, goes straight to the write.
    if (*file && !Reads(probe(SplitLines(**file))))
        if (TResult<> kept = KeepBeside(path, **file); !kept) return kept;
    return Catching([&] { SaveLines(path, lines); });
}

} // namespace hq
