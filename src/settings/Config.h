#pragma once

#include "settings/GridLayout.h"
#include "settings/IniLines.h"
#include "settings/SettingsFile.h"
#include "text/Result.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

// Every field starts at zero; the settings file supplies the real values.
// Arrays indexed from 1 keep an unused slot 0. Each section's keys and the range of each
// number read are listed once, in ConfigFields.h.

struct TAttitudeConfig {
    static constexpr std::string_view Header = "[Attitudes]";
    std::array<int, 6> Colors{};       // 1..5, Hostile..Ally
    std::array<bool, 6> OverDefault{}; // 1..5
    friend bool operator==(const TAttitudeConfig&, const TAttitudeConfig&) = default;
};

// The settings of the game selected in the game manager, kept in the game's own folder.
struct TCurrentGameConfig {
    std::string Server;
    bool FixedMap = false;
    int MaxX = 0;
    int MaxY = 0;
    TPoint Selected;
    // Bare names for files in the game folder, full paths otherwise (see ReportEntry).
    std::vector<std::string> Reports;
    std::vector<std::string> ExportPacks;
    // The level shown last: 0 the surface, 1 the underworld; the game opens on it again.
    int Level = 0;
    // The player's faction of a game that holds reports of several factions (its allies');
    // 0, and not stored, while all its reports are of one faction.
    int PlayerFaction = 0;
    // Reports in the game folder that the player took off the list or chose not to list
    // again: never offered back. Stored only when there are any.
    std::vector<std::string> LeftOut;
    // Not stored: the "game.ini" that the last Load could not read, which Save never writes
    // over.
    std::string Unread;
    friend bool operator==(const TCurrentGameConfig&, const TCurrentGameConfig&) = default;

    // MaxX, MaxY and Selected survive: they belong to the map shown, not to the file.
    void Clear() {
        Server.clear();
        FixedMap = false;
        Reports.clear();
        LeftOut.clear();
        ExportPacks.clear();
        Level = 0;
        PlayerFaction = 0;
        Unread.clear();
    }

    // Clears, then reads "game.ini" of the game's folder (see GameFolder), as
    // LoadSettingsFile tells: a missing file is no error, a bad line keeps its setting.
    TSettingsLoad Load(const std::string& gameFolder);
    // Replaces the game's "game.ini", as SaveSettingsFile does; fails e.g. when the folder
    // is missing.
    TResult<> Save(const std::string& gameFolder) const;

    // Reads what the lines hold; a line that cannot be read leaves its setting as it was.
    TIniRead ReadLines(const TStringList& lines);
    // Report entries inside gameFolder are written as bare names.
    TStringList WriteLines(const std::string& gameFolder) const;
};

struct TItemEditConfig {
    static constexpr std::string_view Header = "[ItemEdit]";
    std::array<int, 9> Filters{};
    friend bool operator==(const TItemEditConfig&, const TItemEditConfig&) = default;
};

struct TStructEditConfig {
    static constexpr std::string_view Header = "[StructEdit]";
    std::array<int, 4> Filters{};
    friend bool operator==(const TStructEditConfig&, const TStructEditConfig&) = default;
};

struct TMainWinConfig {
    static constexpr std::string_view Header = "[Main Window]";
    bool Toolbar = false;
    bool MapTools = false;
    bool UnitTools = false;
    bool InfoPanel = false;
    int MainTab = 0;
    int RegionTab = 0;
    int UnitTab = 0;
    int SplitterPos = 0;
    bool ConfirmSave = false;
    bool ShowWrongAvatars = false;
    bool MarkAvUnits = false;
    // The unit list's share of the height under the map tools, per mille (0: none stored,
    // SplitterPos in pixels then), and the side panel's width in pixels (0: the usual).
    int UnitsShare = 0;
    int InfoWidth = 0;
    friend bool operator==(const TMainWinConfig&, const TMainWinConfig&) = default;
};

struct TManagerConfig {
    static constexpr std::string_view Header = "[Game Manager]";
    bool Details = false;
    std::string LastDir;
    bool MoveReps = false;
    int KeepReps = 0;
    bool DelOldReps = false;
    bool WarnRemDup = false;
    bool PromptRemWrong = false;
    int GameIndex = 0;
    std::vector<std::string> Games;
    friend bool operator==(const TManagerConfig&, const TManagerConfig&) = default;
};

struct TMapConfig {
    static constexpr std::string_view Header = "[Map]";
    int FogType = 0;
    int List = 0;
    int SettlIcon = 0;
    int SettlText = 0;
    bool Flags = false;
    bool SelfFlag = false;
    bool OtherFlags = false;
    bool OldFlags = false;
    bool ScoutFlags = false;
    int Scouts = 0;
    bool MICs = false;
    bool MicMonster = false;
    bool MicGate = false;
    bool MicBattle = false;
    bool Structs = false;
    int HexSize = 0; // the main map's zoom in pixels; 0 for the usual 48
    friend bool operator==(const TMapConfig&, const TMapConfig&) = default;
};

struct TMiniMapConfig {
    static constexpr std::string_view Header = "[MiniMap]";
    bool Visible = false;
    bool MiniMapShown = false; // not stored
    int X = 0;
    int Y = 0;
    std::array<int, 12> TerrainColors{};
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TMiniMapConfig&, const TMiniMapConfig&) = default;
};

struct TGridConfig {
    IGridLayout* Grid = nullptr; // not owned; attached by the window that shows the grid
    // The layout lines as read while no grid was attached (the command line has none),
    // written back unchanged so that the program's own layout survives.
    TStringList Layout;
    friend bool operator==(const TGridConfig&, const TGridConfig&) = default;

    void SaveLayout(TStringList& lines) const;
    // A missing key leaves the grid's own value; a short list, the columns it does not reach.
    void LoadLayout(const TIniReader& ini, TIniRead& found);
};

struct TStructGridConfig : TGridConfig {
    static constexpr std::string_view Header = "[Struct Grid]";
    friend bool operator==(const TStructGridConfig&, const TStructGridConfig&) = default;
};

struct TUnitGridConfig : TGridConfig {
    static constexpr std::string_view Header = "[Unit Grid]";
    bool LongITs = false;
    bool RepeatingOrders = false;
    friend bool operator==(const TUnitGridConfig&, const TUnitGridConfig&) = default;
};

inline constexpr const char* ProgramVersion = "2.3.2";

struct TConfig {
    // The program's home folder, with a trailing separator; not stored: whoever makes the
    // settings sets it.
    std::string Home;
    std::string Version = ProgramVersion;
    TAttitudeConfig Attitudes;
    TCurrentGameConfig CurrentGame;
    TItemEditConfig ItemEdit;
    TMainWinConfig MainWin;
    TManagerConfig Manager;
    TMapConfig Map;
    TMiniMapConfig MiniMap;
    TUnitGridConfig UnitGrid;
    TStructEditConfig StructEdit;
    TStructGridConfig StructGrid;
    // Not stored: the settings file when the last Load could not read it; Save never writes
    // over it then.
    std::string Unread;
    friend bool operator==(const TConfig&, const TConfig&) = default;

    // Reads Home + "hexquire.ini" as LoadSettingsFile tells; the shipped settings take the
    // place of a file that is missing, damaged or cannot be read. A bad line keeps its
    // setting, and the rest is read.
    TSettingsLoad Load();
    // Replaces Home + "hexquire.ini", as SaveSettingsFile does.
    TResult<> Save() const;

    // Reads what the lines hold; a line that cannot be read leaves its setting as it was.
    TIniRead ReadLines(const TStringList& lines);
    TStringList WriteLines() const;
};

// The home folder + the game's name, without a trailing separator.
std::string GameFolder(const std::string& home, const std::string& gameName);
// How a report file is listed in the game's settings: the bare name for a file directly
// in the game folder, the path as given otherwise; ReportPath turns it back into a path.
std::string ReportEntry(const std::string& home, const std::string& gameName,
                        const std::string& path);
std::string ReportPath(const std::string& home, const std::string& gameName,
                       const std::string& entry);
// ReportPath of each entry, in their order.
std::vector<std::string> ReportPaths(const std::string& home, const std::string& gameName,
                                     const std::vector<std::string>& entries);

} // namespace hq
