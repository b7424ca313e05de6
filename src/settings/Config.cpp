#include "settings/Config.h"

#include "settings/ConfigFields.h"
#include "text/TextFile.h"

#include <algorithm>
#include <type_traits>

namespace hq {

static constexpr std::string_view ProgramHeader = "[Program]";

// The grid's layout keys, in the order they are written.
static constexpr std::string_view SortedKey = "Sorted", SortByKey = "SortBy",
                                  SortOrderKey = "SortOrder", ColWidthsKey = "ColWidths",
                                  ImgColsKey = "ImgCols", EnabledKey = "Enabled";

void TGridConfig::SaveLayout(TStringList& lines) const {
    if (!Grid) {
        lines.insert(lines.end(), Layout.begin(), Layout.end());
        return;
    }
    const IGridLayout& g = *Grid;
    lines.push_back(WriteFlag(SortedKey, g.Sorted()));
    lines.push_back(WriteInt(SortByKey, g.SortBy()));
    lines.push_back(WriteInt(SortOrderKey, g.SortAscending() ? 1 : 0));
    const int n = g.DataColumnCount();
    std::vector<int> v(n);
    for (int c = 0; c < n; ++c)
        v[c] = g.ColumnWidth(c);
    lines.push_back(WriteIntList(ColWidthsKey, v));
    for (int c = 0; c < n; ++c)
        v[c] = g.ColumnPosition(c);
    lines.push_back(WriteIntList(ImgColsKey, v));
    for (int c = 0; c < n; ++c)
        v[c] = BoolToInt(g.ColumnVisible(c));
    lines.push_back(WriteIntList(EnabledKey, v));
}

namespace {

// The visible columns in view order, when the lists describe a layout that SaveLayout
// writes: the visible columns at distinct positions 0..k-1 (k >= 1), the hidden ones at -1.
// Positions count visible columns only, so they cannot be applied one by one to a grid
// whose hidden columns still show.
bool SavedOrder(const std::vector<int>& positions, const std::vector<int>& visible,
                std::vector<int>& order) {
    const int n = static_cast<int>(positions.size());
    const int k = static_cast<int>(
        std::count_if(visible.begin(), visible.end(), [](int v) { return v != 0; }));
    order.assign(k, -1);
    for (int c = 0; c < n; ++c) {
        const int p = positions[c];
        if (visible[c] == 0) {
            if (p != -1) return false;
        } else if (p < 0 || p >= k || order[p] >= 0) {
            return false;
        } else {
            order[p] = c;
        }
    }
    return k > 0;
}

// Shows the columns to show, puts them in front in their order, then hides the rest, which
// all stand behind them by then.
void RestoreOrder(IGridLayout& g, const std::vector<int>& order, const std::vector<int>& visible) {
    const int n = static_cast<int>(visible.size());
    for (int c = 0; c < n; ++c)
        if (visible[c] != 0) g.SetColumnVisible(c, true);
    for (int p = 0; p < static_cast<int>(order.size()); ++p)
        g.MoveColumnTo(order[p], p);
    for (int c = 0; c < n; ++c)
        if (visible[c] == 0) g.SetColumnVisible(c, false);
}

// Lists that SaveLayout never writes (edited by hand, or for another number of columns) are
// applied as they always were: moves in data order, then the visibility.
void ApplyInTurn(IGridLayout& g, const std::vector<int>* positions,
                 const std::vector<int>* visible) {
    const int n = g.DataColumnCount();
    if (positions)
        for (int c = 0; c < n; ++c) {
            const int p = (*positions)[c];
            g.MoveColumnTo(c, p >= -1 && p <= n ? p : -1); // -1 is refused
        }
    if (visible)
        for (int c = 0; c < n; ++c)
            g.SetColumnVisible(c, (*visible)[c] != 0);
}

} // namespace

// The lists come first so that the sort column is chosen among the columns as restored.
// Each list starts from the grid as it stands: a section without layout lines (as the
// command line writes it) must not hide every column.
void TGridConfig::LoadLayout(const TIniReader& ini) {
    if (!Grid) {
        Layout.clear();
        for (const auto key :
             {SortedKey, SortByKey, SortOrderKey, ColWidthsKey, ImgColsKey, EnabledKey})
            if (std::string line = ini.KeyLine(key); !line.empty())
                Layout.push_back(std::move(line));
        return;
    }
    IGridLayout& g = *Grid;
    const int n = g.DataColumnCount();
    std::vector<int> v(n);
    for (int c = 0; c < n; ++c)
        v[c] = g.ColumnWidth(c);
    if (ini.ReadIntList(ColWidthsKey, v))
        for (int c = 0; c < n; ++c) {
            const int width = std::clamp(v[c], 0, MaxColWidth);
            g.SetColumnWidth(c, width != 0 ? width : g.DefaultColWidth());
        }
    std::vector<int> positions(n), visible(n);
    for (int c = 0; c < n; ++c) {
        positions[c] = g.ColumnPosition(c);
        visible[c] = BoolToInt(g.ColumnVisible(c));
    }
    const bool hasPositions = ini.ReadIntList(ImgColsKey, positions);
    const bool hasVisible = ini.ReadIntList(EnabledKey, visible);
    std::vector<int> order;
    if (hasPositions && SavedOrder(positions, visible, order))
        RestoreOrder(g, order, visible);
    else
        ApplyInTurn(g, hasPositions ? &positions : nullptr, hasVisible ? &visible : nullptr);
    if (ini.HasKey(SortedKey)) g.SetSorted(ini.ReadFlag(SortedKey));
    if (ini.HasKey(SortByKey))
        g.SetSortBy(std::clamp(ini.ReadInt(SortByKey), 0, std::max(n - 1, 0)));
    if (ini.HasKey(SortOrderKey)) g.SetSortAscending(ini.ReadInt(SortOrderKey) == 1);
}

// A section is its header, its keys and an empty line; a grid's layout follows its keys.
template <class S> static void SaveSection(TStringList& lines, const S& section) {
    lines.emplace_back(S::Header);
    WriteFields(lines, section);
    if constexpr (std::is_base_of_v<TGridConfig, S>) section.SaveLayout(lines);
    lines.emplace_back();
}

// Reads a section whose header the reader has found.
template <class S> static void LoadSection(const TIniReader& ini, S& section) {
    ReadFields(ini, section);
    if constexpr (std::is_base_of_v<TGridConfig, S>) section.LoadLayout(ini);
}

static void LoadSection(const TIniReader& ini, TMapConfig& map) {
    map.Level = 0;
    ReadFields(ini, map);
}

static void LoadSection(const TIniReader& ini, TManagerConfig& manager) {
    ReadFields(ini, manager);
    if (manager.GameIndex >= 0 && static_cast<size_t>(manager.GameIndex) >= manager.Games.size())
        manager.GameIndex = -1;
}

TStringList TConfig::WriteLines() const {
    TStringList lines{std::string(ProgramHeader), WriteStr("Version", Version), ""};
    ForEachSection(*this, [&lines](const auto& section, bool) { SaveSection(lines, section); });
    return lines;
}

void TConfig::ReadLines(const TStringList& lines) {
    // "[Program]" is written but nothing of it is read.
    TIniReader ini(lines);
    ForEachSection(*this, [&ini](auto& section, bool fromTop) {
        if (fromTop) ini.SectionIndex = 0;
        if (ini.FindSection(section.Header)) LoadSection(ini, section);
    });
}

void TConfig::Load() {
    const std::string path = Home + "hexquire.ini";
    const auto lines = LoadLines(path);
    if (!lines) throw EFileError("Cannot open file \"" + path + "\".");
    ReadLines(*lines);
}

void TConfig::Save() const {
    SaveLines(Home + "hexquire.ini", WriteLines());
}

} // namespace hq
