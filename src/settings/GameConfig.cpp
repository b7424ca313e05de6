/*
 * Loads and saves one game's settings as game.ini in the game's folder under home, and turns
 * report paths into entries relative to that folder and back. Load clears the settings, reads the
 * file into them and leaves in Unread the path of a file it could not read. Save passes that same
 * Unread on, which is how it learns what the last Load met.
 */
#include "settings/Config.h"
#include "settings/ConfigFields.h"
#include "text/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace hq {

std::string GameFolder(const std::string& home, const std::string& gameName) {
    return (std::filesystem::path(home) / gameName).string();
}

std::string ReportEntry(const std::string& home, const std::string& gameName,
                        const std::string& path) {
    return MakeRelativePath(GameFolder(home, gameName), path);
}

std::string ReportPath(const std::string& home, const std::string& gameName,
                       const std::string& entry) {
    return MakeFullPath(GameFolder(home, gameName), entry);
}

std::vector<std::string> ReportPaths(const std::string& home, const std::string& gameName,
                                     const std::vector<std::string>& entries) {
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const std::string& entry : entries)
        paths.push_back(ReportPath(home, gameName, entry));
    return paths;
}

// Load and Save both take the path from here, because a save is refused by comparing this text
// with Unread character by character.
static std::string GameIniPath(const std::string& gameFolder) {
    return (std::filesystem::path(gameFolder) / "game.ini").string();
}

TIniRead TCurrentGameConfig::ReadLines(const TStringList& lines) {
    // No header search: the keys are looked up from the first line.
    TIniRead found;
    const TIniReader ini(lines);
    ReadFields(ini, *this, found);
    // Read by this program alone: older ones skip the key.
    if (ini.HasKey("PlayerFaction")) {
        // A missing key would read as 0 and still count as a setting, hence the HasKey test
        // before. "PlayerFaction=-3" gives 0 and counts.
        ReadSetting(ini, found, [&] {
            PlayerFaction = std::max(0, ini.ReadInt("PlayerFaction"));
            return true;
        });
    }
    if (ini.HasKey("LeftOut")) {
        ReadSetting(ini, found, [&] {
            ini.ReadStrList("LeftOut", LeftOut);
            return true;
        });
    }
    return found;
}

TStringList TCurrentGameConfig::WriteLines(const std::string& gameFolder) const {
    TCurrentGameConfig written = *this;
    for (auto& r : written.Reports)
        r = MakeRelativePath(gameFolder, r);
    TStringList lines{"[Game]", std::string("Version=") + ProgramVersion};
    WriteFields(lines, written);
    // No blank line may come before these two, since the reader stops looking for keys at the
    // first one.
    if (PlayerFaction > 0) lines.push_back("PlayerFaction=" + std::to_string(PlayerFaction));
    if (!LeftOut.empty()) lines.push_back(WriteStrList("LeftOut", LeftOut));
    return lines;
}

// A game that was never saved has no settings yet: a missing file leaves them cleared.
TSettingsLoad TCurrentGameConfig::Load(const std::string& gameFolder) {
    // A missing PlayerFaction or LeftOut leaves its field alone, so without this the value of an
    // earlier game could stay.
    Clear();
    const TSettingsKind kind{[this](const TStringList& lines) { return ReadLines(lines); },
                             [this] { Clear(); }, "the game starts without settings"};
    return LoadSettingsFile(GameIniPath(gameFolder), kind, Unread);
}

TResult<> TCurrentGameConfig::Save(const std::string& gameFolder) const {
    // Reads into a fresh config, so that testing the old file does not touch the settings being
    // saved.
    const auto probe = [](const TStringList& lines) {
        return TCurrentGameConfig().ReadLines(lines);
    };
    return SaveSettingsFile(GameIniPath(gameFolder), WriteLines(gameFolder), probe, Unread);
}

} // namespace hq
