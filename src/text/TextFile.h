#pragma once

#include "text/MyStrings.h"

#include <optional>
#include <string>

namespace hq {

// A file could not be read or written.
class EFileError : public EError {
public:
    using EError::EError;
};

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> LoadFile(const std::string& path);
// The file's lines, whatever their line ends; nothing when it cannot be opened.
std::optional<TStringList> LoadLines(const std::string& path);

// Replaces the file as a whole: the text goes to a temporary file beside it,
// which then takes the old file's place, so a failed write keeps the old file.
void SaveFile(const std::string& path, const std::string& text);
// Writes the lines with CR LF after each.
void SaveLines(const std::string& path, const TStringList& lines);
std::string JoinLines(const TStringList& lines);

} // namespace hq
