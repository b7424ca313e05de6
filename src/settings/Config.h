#pragma once

#include "settings/GridLayout.h"

#include <array>
#include <string>
#include <vector>

namespace hq {

// Every field starts at zero; the settings file supplies the real values.
// Arrays indexed from 1 keep an unused slot 0.

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TAttitudeConfig {
    std::array<int, 6> Colors{};       // 1..5, Hostile..Ally
    std::array<bool, 6> OverDefault{}; // 1..5
};

struct TCurrentGameConfig {
    std::string Server;
    bool FixedMap = false;
    int MaxX = 0;
    int MaxY = 0;
    TPoint Selected;
    std::vector<std::string> Reports;
    std::vector<std::string> ExportPacks;

    // MaxX, MaxY and Selected survive: they belong to the map shown, not to the file.
    void Clear() {
        Server.clear();
        FixedMap = false;
        Reports.clear();
        ExportPacks.clear();
    }
};

struct TItemEditConfig {
    std::array<int, 9> Filters{};
};

struct TStructEditConfig {
    std::array<int, 4> Filters{};
};

struct TMainWinConfig {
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
};

struct TManagerConfig {
    bool Details = false;
    std::string LastDir;
    bool MoveReps = false;
    int KeepReps = 0;
    bool DelOldReps = false;
    bool WarnRemDup = false;
    bool PromptRemWrong = false;
    int GameIndex = 0;
    std::vector<std::string> Games;
};

struct TMapConfig {
    int Level = 0; // not stored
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
};

struct TMiniMapConfig {
    bool Visible = false;
    bool MiniMapShown = false; // not stored
    int X = 0;
    int Y = 0;
    std::array<int, 12> TerrainColors{};
    int Width = 0;
    int Height = 0;
};

struct TGridConfig {
    IGridLayout* Grid = nullptr; // not owned; attached by the window that shows the grid
};

struct TStructGridConfig : TGridConfig {};

struct TUnitGridConfig : TGridConfig {
    bool LongITs = false;
    bool RepeatingOrders = false;
};

inline constexpr const char* ProgramVersion = "2.3.2";

struct TConfig {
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
};

// The program's settings, read at start-up and written at exit.
extern TConfig Config;
// The program's home folder, with a trailing separator.
extern std::string ProgramDir;

} // namespace hq
