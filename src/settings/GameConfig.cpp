/*
 * Keeps each game's settings in a game.ini inside its own folder under ProgramDir, which must
 * therefore be set before anything here is called. Load and Save turn the game's name into that
 * path and pass lines of text to ReadLines and from WriteLines, which both walk the field table in
 * ConfigFields.h.
 */
#include "settings/Config.h"
#include "settings/ConfigFields.h"
#include "text/TextFile.h"

#include <filesystem>

namespace hq {

std::string GameFolder(const std::string& gameName) {
    return (std::filesystem::path(ProgramDir) / gameName).string();
}

std::string ReportEntry(const std::string& gameName, const std::string& path) {
    return MakeRelativePath(GameFolder(gameName), path);
}

std::string ReportPath(const std::string& gameName, const std::string& entry) {
    return MakeFullPath(GameFolder(gameName), entry);
}

static std::string GameIniPath(const std::string& gameName) {
    return (std::filesystem::path(GameFolder(gameName)) / "game.ini").string();
}

void TCurrentGameConfig::ReadLines(const TStringList& lines) {
    // No header search: the keys are looked up from the first line.
    ReadFields(TIniReader(lines), *this);
}

TStringList TCurrentGameConfig::WriteLines(const std::string& gameFolder) const {
    // Works on a copy, so that shortening the report paths for the file leaves the entries in
    // memory as they were.
    TCurrentGameConfig written = *this;
    for (auto& r : written.Reports)
        r = MakeRelativePath(gameFolder, r);
    TStringList lines{"[Game]", std::string("Version=") + ProgramVersion};
    WriteFields(lines, written);
    return lines;
}

void TCurrentGameConfig::Load(const std::string& gameName) {
    // Comes before the file is looked for, so that a game without one does not inherit the
    // previous game's reports.
    Clear();
    const auto lines = LoadLines(GameIniPath(gameName));
    if (!lines) return; // a game that was never saved has no settings yet
    ReadLines(*lines);
}

void TCurrentGameConfig::Save(const std::string& gameName) const {
    SaveLines(GameIniPath(gameName), WriteLines(GameFolder(gameName)));
}

} // namespace hq
