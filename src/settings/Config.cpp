#include "settings/Config.h"

#include "text/TextFile.h"

#include <algorithm>

namespace hq {

TConfig Config;
std::string ProgramDir;

static constexpr std::string_view ProgramHeader = "[Program]";

static void AddHeader(TStringList& lines, std::string_view header) {
    lines.emplace_back(header);
}

void TAttitudeConfig::Load(const TIniReader& ini) {
    std::array<int, 5> v{};
    ini.ReadIntList("Colors", v);
    std::copy(v.begin(), v.end(), Colors.begin() + 1);
    v = {};
    ini.ReadIntList("OverDefault", v);
    for (size_t i = 0; i < v.size(); ++i)
        OverDefault[i + 1] = v[i] != 0;
}

void TAttitudeConfig::Save(TStringList& lines) const {
    AddHeader(lines, Header);
    lines.push_back(WriteIntList("Colors", std::span(Colors).subspan(1)));
    std::array<int, 5> v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = BoolToInt(OverDefault[i + 1]);
    lines.push_back(WriteIntList("OverDefault", v));
    lines.emplace_back();
}

void TItemEditConfig::Load(const TIniReader& ini) { ini.ReadIntList("Filters", Filters); }

void TItemEditConfig::Save(TStringList& lines) const {
    AddHeader(lines, Header);
    lines.push_back(WriteIntList("Filters", Filters));
    lines.emplace_back();
}

void TStructEditConfig::Load(const TIniReader& ini) { ini.ReadIntList("Filters", Filters); }

void TStructEditConfig::Save(TStringList& lines) const {
    AddHeader(lines, Header);
    lines.push_back(WriteIntList("Filters", Filters));
    lines.emplace_back();
}

void TMainWinConfig::Load(const TIniReader& ini) {
    Toolbar = ini.ReadFlag("Toolbar");
    MapTools = ini.ReadFlag("MapTools");
    UnitTools = ini.ReadFlag("UnitTools");
    InfoPanel = ini.ReadFlag("InfoPanel");
    MainTab = ini.ReadInt("MainTab");
    RegionTab = ini.ReadInt("RegionTab");
    UnitTab = ini.ReadInt("UnitTab");
    SplitterPos = ini.ReadInt("SplitterPos");
    ConfirmSave = ini.ReadFlag("ConfirmSave");
    ShowWrongAvatars = ini.ReadFlag("ShowWrongAvatars");
    MarkAvUnits = ini.ReadFlag("MarkAvUnits");
}

void TMainWinConfig::Save(TStringList& lines) const {
    AddHeader(lines, Header);
    lines.push_back(WriteFlag("Toolbar", Toolbar));
    lines.push_back(WriteFlag("MapTools", MapTools));
    lines.push_back(WriteFlag("UnitTools", UnitTools));
    lines.push_back(WriteFlag("InfoPanel", InfoPanel));
    lines.push_back(WriteInt("MainTab", MainTab));
    lines.push_back(WriteInt("RegionTab", RegionTab));
    lines.push_back(WriteInt("UnitTab", UnitTab));
    lines.push_back(WriteInt("SplitterPos", SplitterPos));
    lines.push_back(WriteFlag("ConfirmSave", ConfirmSave));
    lines.push_back(WriteFlag("ShowWrongAvatars", ShowWrongAvatars));
    lines.push_back(WriteFlag("MarkAvUnits", MarkAvUnits));
    lines.emplace_back();
}

void TManagerConfig::Load(const TIniReader& ini) {
    Details = ini.ReadFlag("Details");
    LastDir = ini.ReadStr("LastDir");
    MoveReps = ini.ReadFlag("MoveReps");
    KeepReps = ini.ReadInt("KeepReps");
    DelOldReps = ini.ReadFlag("DelOldReps");
    PromptRemWrong = ini.ReadFlag("PromptRemWrong");
    WarnRemDup = ini.ReadFlag("WarnRemDup");
    GameIndex = ini.ReadInt("GameIndex");
    ini.ReadStrList("Games", Games);
    if (Games.empty())
        GameIndex = -1;
}

void TManagerConfig::Save(TStringList& lines) const {
    AddHeader(lines, Header);
    lines.push_back(WriteFlag("Details", Details));
    lines.push_back(WriteStr("LastDir", LastDir));
    lines.push_back(WriteFlag("MoveReps", MoveReps));
    lines.push_back(WriteInt("KeepReps", KeepReps));
    lines.push_back(WriteFlag("DelOldReps", DelOldReps));
    lines.push_back(WriteFlag("PromptRemWrong", PromptRemWrong));
    lines.push_back(WriteFlag("WarnRemDup", WarnRemDup));
    lines.push_back(WriteInt("GameIndex", GameIndex));
    lines.push_back(WriteStrList("Games", Games));
    lines.emplace_back();
}

void TMapConfig::Load(const TIniReader& ini) {
    Level = 0;
    FogType = ini.ReadInt("FogType");
    List = ini.ReadInt("List");
    SettlIcon = ini.ReadInt("SettlIcon");
    SettlText = ini.ReadInt("SettlText");
    Flags = ini.ReadFlag("Flags");
    SelfFlag = ini.ReadFlag("SelfFlag");
    OtherFlags = ini.ReadFlag("OtherFlags");
    OldFlags = ini.ReadFlag("OldFlags");
    ScoutFlags = ini.ReadFlag("ScoutFlags");
    Scouts = ini.ReadInt("Scouts");
    MICs = ini.ReadFlag("MICs");
    MicMonster = ini.ReadFlag("MicMonster");
    MicGate = ini.ReadFlag("MicGate");
    MicBattle = ini.ReadFlag("MicBattle");
    Structs = ini.ReadFlag("Structs");
}

void TMapConfig::Save(TStringList& lines) const {
    AddHeader(lines, Header);
    lines.push_back(WriteInt("FogType", FogType));
    lines.push_back(WriteInt("List", List));
    lines.push_back(WriteInt("SettlIcon", SettlIcon));
    lines.push_back(WriteInt("SettlText", SettlText));
    // "Flags" must come before the keys that contain it: keys are found by containment.
    lines.push_back(WriteFlag("Flags", Flags));
    lines.push_back(WriteFlag("SelfFlag", SelfFlag));
    lines.push_back(WriteFlag("OtherFlags", OtherFlags));
    lines.push_back(WriteFlag("OldFlags", OldFlags));
    lines.push_back(WriteFlag("ScoutFlags", ScoutFlags));
    lines.push_back(WriteInt("Scouts", Scouts));
    lines.push_back(WriteFlag("MICs", MICs));
    lines.push_back(WriteFlag("MicMonster", MicMonster));
    lines.push_back(WriteFlag("MicGate", MicGate));
    lines.push_back(WriteFlag("MicBattle", MicBattle));
    lines.push_back(WriteFlag("Structs", Structs));
    lines.emplace_back();
}

void TMiniMapConfig::Load(const TIniReader& ini) {
    Visible = ini.ReadFlag("Visible");
    X = ini.ReadInt("X");
    Y = ini.ReadInt("Y");
    Width = std::max(ini.ReadInt("Width"), 150);
    Height = std::max(ini.ReadInt("Height"), 160);
    std::array<int, 12> v{};
    ini.ReadIntList("TerrainColors", v);
    TerrainColors = v;
}

void TMiniMapConfig::Save(TStringList& lines) const {
    AddHeader(lines, Header);
    lines.push_back(WriteFlag("Visible", Visible));
    lines.push_back(WriteInt("X", X));
    lines.push_back(WriteInt("Y", Y));
    lines.push_back(WriteInt("Width", Width));
    lines.push_back(WriteInt("Height", Height));
    lines.push_back(WriteIntList("TerrainColors", TerrainColors));
    lines.emplace_back();
}

void TGridConfig::SaveLayout(TStringList& lines) const {
    if (!Grid)
        return;
    const IGridLayout& g = *Grid;
    lines.push_back(WriteFlag("Sorted", g.Sorted()));
    lines.push_back(WriteInt("SortBy", g.SortBy()));
    lines.push_back(WriteInt("SortOrder", g.SortAscending() ? 1 : 0));
    const int n = g.DataColumnCount();
    std::vector<int> v(n);
    for (int c = 0; c < n; ++c)
        v[c] = g.ColumnWidth(c);
    lines.push_back(WriteIntList("ColWidths", v));
    for (int c = 0; c < n; ++c)
        v[c] = g.ColumnPosition(c);
    lines.push_back(WriteIntList("ImgCols", v));
    for (int c = 0; c < n; ++c)
        v[c] = BoolToInt(g.ColumnVisible(c));
    lines.push_back(WriteIntList("Enabled", v));
}

void TGridConfig::LoadLayout(const TIniReader& ini) const {
    if (!Grid)
        return;
    IGridLayout& g = *Grid;
    const int n = g.DataColumnCount();
    // One array serves the three lists, so a missing list repeats the one before.
    std::vector<int> v(n);
    ini.ReadIntList("ColWidths", v);
    for (int c = 0; c < n; ++c)
        g.SetColumnWidth(c, v[c] != 0 ? v[c] : g.DefaultColWidth());
    ini.ReadIntList("ImgCols", v);
    for (int c = 0; c < n; ++c)
        g.MoveColumnTo(c, v[c]);
    ini.ReadIntList("Enabled", v);
    for (int c = 0; c < n; ++c)
        g.SetColumnVisible(c, v[c] != 0);
    g.SetSorted(ini.ReadFlag("Sorted"));
    g.SetSortBy(ini.ReadInt("SortBy"));
    g.SetSortAscending(ini.ReadInt("SortOrder") == 1);
}

void TStructGridConfig::Load(const TIniReader& ini) { LoadLayout(ini); }

void TStructGridConfig::Save(TStringList& lines) const {
    AddHeader(lines, Header);
    SaveLayout(lines);
    lines.emplace_back();
}

void TUnitGridConfig::Load(const TIniReader& ini) {
    LongITs = ini.ReadFlag("LongITs");
    RepeatingOrders = ini.ReadFlag("RepeatingOrders");
    LoadLayout(ini);
}

void TUnitGridConfig::Save(TStringList& lines) const {
    AddHeader(lines, Header);
    lines.push_back(WriteFlag("LongITs", LongITs));
    lines.push_back(WriteFlag("RepeatingOrders", RepeatingOrders));
    SaveLayout(lines);
    lines.emplace_back();
}

TStringList TConfig::WriteLines() const {
    TStringList lines;
    AddHeader(lines, ProgramHeader);
    lines.push_back(WriteStr("Version", Version));
    lines.emplace_back();
    Attitudes.Save(lines);
    ItemEdit.Save(lines);
    MainWin.Save(lines);
    Map.Save(lines);
    Manager.Save(lines);
    MiniMap.Save(lines);
    StructEdit.Save(lines);
    StructGrid.Save(lines);
    UnitGrid.Save(lines);
    return lines;
}

void TConfig::ReadLines(const TStringList& lines) {
    TIniReader ini(lines);
    // Most sections are searched from the top; a few only after the section before them.
    auto found = [&ini](std::string_view header, bool fromTop) {
        if (fromTop)
            ini.SectionIndex = 0;
        return ini.FindSection(header);
    };
    found(ProgramHeader, true); // nothing of it is read
    if (found(TAttitudeConfig::Header, true))
        Attitudes.Load(ini);
    if (found(TItemEditConfig::Header, true))
        ItemEdit.Load(ini);
    if (found(TMainWinConfig::Header, true))
        MainWin.Load(ini);
    if (found(TMapConfig::Header, true))
        Map.Load(ini);
    if (found(TManagerConfig::Header, false))
        Manager.Load(ini);
    if (found(TMiniMapConfig::Header, true))
        MiniMap.Load(ini);
    if (found(TStructEditConfig::Header, true))
        StructEdit.Load(ini);
    if (found(TStructGridConfig::Header, false))
        StructGrid.Load(ini);
    if (found(TUnitGridConfig::Header, false))
        UnitGrid.Load(ini);
}

static std::string SettingsPath() { return ProgramDir + "hexquire.ini"; }

void TConfig::Load() {
    const std::string path = SettingsPath();
    const auto lines = LoadLines(path);
    if (!lines)
        throw EFileError("Cannot open file \"" + path + "\".");
    ReadLines(*lines);
}

void TConfig::Save() const { SaveLines(SettingsPath(), WriteLines()); }

} // namespace hq
