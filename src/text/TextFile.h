#pragma once

#include "text/Errors.h"
#include "text/MyStrings.h"

#include <memory>
#include <optional>
#include <string>

namespace hq {

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> LoadFile(const std::string& path);
// A file's bytes in a buffer that is not cleared before they fill it: for the reports,
// which are large and read once.
class TFileBytes {
public:
    size_t size() const { return size_; }
    char* data() { return data_.get(); }
    const char* data() const { return data_.get(); }
    void resize(size_t size);
    std::string_view view() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};
// The same as LoadFile, into such a buffer.
std::optional<TFileBytes> LoadFileBytes(const std::string& path);
// The file's lines, whatever their line ends; nothing when it cannot be opened.
std::optional<TStringList> LoadLines(const std::string& path);

// Replaces the file as a whole: the text goes to a temporary file beside it,
// which then takes the old file's place, so a failed write keeps the old file. A
// symbolic link stays and its target is replaced so, in the target's folder. The file
// keeps its mode, and its owner and group where the process may give them.
void SaveFile(const std::string& path, const std::string& text);
// Whether a file is such a temporary one, which a save that did not end left behind:
// "NAME.hexquire-tmp-" and six lower-case letters or digits, beside the file NAME.
bool IsSaveLeftover(const std::string& path);
// Copies a file to a new file, which it never puts over an existing one: the copy is
// written whole and synced under a temporary name beside it first, then takes its name.
// Throws EFileFailed (and leaves nothing of the copy) when it fails, e.g. on a full disk,
// or with EEXIST when the file exists.
void CopyToNewFile(const std::string& from, const std::string& to);
// Renames a file, which replaces a file of the new name; then syncs the folder, so that
// the new name is on disk before anything that counts on it. Throws EFileFailed.
void RenameFile(const std::string& from, const std::string& to);
// Makes what was written into the folder's entries (new names, renames) durable.
void SyncFolder(const std::string& folder);

// What a file operation failed with: its errno.
class EFileFailed : public EFileError {
public:
    EFileFailed(const std::string& message, int err) : EFileError(message), Errno(err) {}
    int Errno;
};

// Test seam: faults of the file system that the file helpers meet, as a full disk or
// another file system would give them. Tests set them and put them back.
struct TFileFaults {
    size_t WriteRoom = static_cast<size_t>(-1); // bytes that fit before ENOSPC
    bool CrossDevice = false;                   // every RenameFile fails with EXDEV
};
TFileFaults& FileFaultsForTests();

// Writes the lines with CR LF after each.
void SaveLines(const std::string& path, const TStringList& lines);
std::string JoinLines(const TStringList& lines);

// Free text inside a double-quoted value of the program's files. A double quote is
// written twice, a CR as «"r» and a LF as «"n», and with openBracket also "[" as «"[»:
// the value stays on its line and ends at its own closing quote, and a text without
// these characters is written as it is. No older file holds a double quote inside a
// value but so doubled, so older files read as they always did.
std::string EscapeText(std::string_view text, bool openBracket = false);
// The text so escaped, between double quotes.
std::string QuoteText(std::string_view text);
// The index of the quote that closes the value opened by the quote at text[0]; npos
// when the text ends first.
size_t QuotedTextEnd(std::string_view text);
// A value's inside with its escapes resolved; a double quote before any other character
// stays as it is.
std::string UnescapeText(std::string_view inside);
// As TTrace::QuotedItem, but a quoted value is read as EscapeText wrote it.
std::string QuotedField(TTrace& trace);

} // namespace hq
