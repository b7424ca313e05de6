#include "settings/Config.h"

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
    const TIniReader ini(lines);
    Server = ini.ReadStr("Server");
    FixedMap = ini.ReadFlag("FixedMap");
    MaxX = ini.ReadInt("MaxX");
    MaxY = ini.ReadInt("MaxY");
    Selected = ini.ReadPoint("Selected");
    ini.ReadStrList("Reports", Reports);
    ini.ReadStrList("ExportPacks", ExportPacks);
}

TStringList TCurrentGameConfig::WriteLines(const std::string& gameFolder) const {
    std::vector<std::string> reports;
    reports.reserve(Reports.size());
    for (const auto& r : Reports)
        reports.push_back(MakeRelativePath(gameFolder, r));
    return {
        "[Game]",
        std::string("Version=") + ProgramVersion,
        WriteStr("Server", Server),
        WriteFlag("FixedMap", FixedMap),
        WriteInt("MaxX", MaxX),
        WriteInt("MaxY", MaxY),
        WritePoint("Selected", Selected),
        WriteStrList("Reports", reports),
        WriteStrList("ExportPacks", ExportPacks),
    };
}

void TCurrentGameConfig::Load(const std::string& gameName) {
    Clear();
    const auto lines = LoadLines(GameIniPath(gameName));
    if (!lines)
        return; // a game that was never saved has no settings yet
    ReadLines(*lines);
}

void TCurrentGameConfig::Save(const std::string& gameName) const {
    SaveLines(GameIniPath(gameName), WriteLines(GameFolder(gameName)));
}

} // namespace hq
