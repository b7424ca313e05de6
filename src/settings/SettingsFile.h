#pragma once

#include "settings/IniLines.h"
#include "text/Result.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hq {

// What loading a settings file has to tell the player: nothing when it was read whole or is
// missing; a warning when it was damaged (empty, or holding nothing that reads) and defaults
// took its place; an error when lines of it could not be read (the rest was), or when the
// file exists but cannot be read at all.
struct [[nodiscard]] TSettingsLoad {
    std::string Error;
    std::string Warning;
};

// How one kind of settings file is read, for LoadSettingsFile and SaveSettingsFile.
struct TSettingsKind {
    // Reads lines into the settings.
    std::function<TIniRead(const TStringList& lines)> Read;
    // Puts the defaults in place of a file that is damaged or cannot be read.
    std::function<void()> UseDefaults;
    // What the player is told of the defaults: "the shipped settings are used instead".
    std::string_view DefaultsUsed;
};

// The text of a settings file, none when it is missing; a file that exists but cannot be
// read fails, its message saying why ("Permission denied").
TResult<std::optional<std::string>> ReadSettingsFile(const std::string& path);

// Reads the file at path as kind tells. unread becomes path when the file cannot be read,
// else it is cleared: SaveSettingsFile never writes over such a file.
TSettingsLoad LoadSettingsFile(const std::string& path, const TSettingsKind& kind,
                               std::string& unread);

// Replaces the file at path with lines. A file that the last load could not read (unread),
// or that cannot be read now, is not written over. One that does not read whole (as
// probe reads it) is first kept beside itself, as the first free of "NAME.bak",
// "NAME.bak1", ..., unless one of them already holds its text.
TResult<> SaveSettingsFile(const std::string& path, const TStringList& lines,
                           const std::function<TIniRead(const TStringList&)>& probe,
                           const std::string& unread);

} // namespace hq
