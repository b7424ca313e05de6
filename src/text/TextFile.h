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
// which then takes the old file's place, so a failed write keeps the old file.
void SaveFile(const std::string& path, const std::string& text);
// Writes the lines with CR LF after each.
void SaveLines(const std::string& path, const TStringList& lines);
std::string JoinLines(const TStringList& lines);

} // namespace hq
