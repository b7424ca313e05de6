#include "settings/Config.h"

#include "settings/ConfigFields.h"
#include "settings/ShippedFiles.h"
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
void TGridConfig::LoadLayout(const TIniReader& ini, TIniRead& found) {
    if (!Grid) {
        Layout.clear();
        for (const auto key :
             {SortedKey, SortByKey, SortOrderKey, ColWidthsKey, ImgColsKey, EnabledKey})
            if (std::string line = ini.KeyLine(key); !line.empty()) {
                Layout.push_back(std::move(line));
                ++found.Settings;
            }
        return;
    }
    IGridLayout& g = *Grid;
    const int n = g.DataColumnCount();
    // Each list is read over what the grid has; a bad number is told and costs only its list.
    const auto list = [&](std::string_view key, const std::function<int(int)>& get,
                          std::vector<int>& v) {
        bool read = false;
        ReadSetting(ini, found, [&] {
            v.assign(n, 0);
            for (int c = 0; c < n; ++c)
                v[c] = get(c);
            return read = ini.ReadIntList(key, v);
        });
        return read;
    };
    std::vector<int> widths, positions, visible;
    if (list(ColWidthsKey, [&](int c) { return g.ColumnWidth(c); }, widths))
        for (int c = 0; c < n; ++c) {
            const int width = std::clamp(widths[c], 0, MaxColWidth);
            g.SetColumnWidth(c, width != 0 ? width : g.DefaultColWidth());
        }
    const bool hasPositions = list(ImgColsKey, [&](int c) { return g.ColumnPosition(c); }, positions);
    const bool hasVisible =
        list(EnabledKey, [&](int c) { return BoolToInt(g.ColumnVisible(c)); }, visible);
    if (!hasVisible) {
        visible.assign(n, 0);
        for (int c = 0; c < n; ++c)
            visible[c] = BoolToInt(g.ColumnVisible(c));
    }
    std::vector<int> order;
    if (hasPositions && SavedOrder(positions, visible, order))
        RestoreOrder(g, order, visible);
    else
        ApplyInTurn(g, hasPositions ? &positions : nullptr, hasVisible ? &visible : nullptr);
    const auto key = [&](std::string_view k, const std::function<void()>& apply) {
        ReadSetting(ini, found, [&] {
            if (!ini.HasKey(k)) return false;
            apply();
            return true;
        });
    };
    key(SortedKey, [&] { g.SetSorted(ini.ReadFlag(SortedKey)); });
    key(SortByKey, [&] { g.SetSortBy(std::clamp(ini.ReadInt(SortByKey), 0, std::max(n - 1, 0))); });
    key(SortOrderKey, [&] { g.SetSortAscending(ini.ReadInt(SortOrderKey) == 1); });
}

// A section is its header, its keys and an empty line; a grid's layout follows its keys.
template <class S> static void SaveSection(TStringList& lines, const S& section) {
    lines.emplace_back(S::Header);
    WriteFields(lines, section);
    if constexpr (std::is_base_of_v<TGridConfig, S>) section.SaveLayout(lines);
    lines.emplace_back();
}

// Reads a section whose header the reader has found.
template <class S> static void LoadSection(const TIniReader& ini, S& section, TIniRead& found) {
    ReadFields(ini, section, found);
    if constexpr (std::is_base_of_v<TGridConfig, S>) section.LoadLayout(ini, found);
}

static void LoadSection(const TIniReader& ini, TManagerConfig& manager, TIniRead& found) {
    ReadFields(ini, manager, found);
    if (manager.GameIndex >= 0 && static_cast<size_t>(manager.GameIndex) >= manager.Games.size())
        manager.GameIndex = -1;
}

TStringList TConfig::WriteLines() const {
    TStringList lines{std::string(ProgramHeader), WriteStr("Version", Version), ""};
    ForEachSection(*this, [&lines](const auto& section, bool) { SaveSection(lines, section); });
    return lines;
}

TIniRead TConfig::ReadLines(const TStringList& lines) {
    // "[Program]" is written but nothing of it is read.
    TIniReader ini(lines);
    TIniRead found;
    ForEachSection(*this, [&](auto& section, bool fromTop) {
        if (fromTop) ini.SectionIndex = 0;
        if (ini.FindSection(section.Header)) LoadSection(ini, section, found);
    });
    return found;
}

TSettingsLoad TConfig::Load() {
    const TSettingsKind kind{
        [this](const TStringList& lines) { return ReadLines(lines); },
        [this] { (void)ReadLines(SplitLines(ShippedFile("hexquire.ini").value_or(""))); },
        "the shipped settings are used instead"};
    return LoadSettingsFile(Home + "hexquire.ini", kind, Unread);
}

TResult<> TConfig::Save() const {
    const auto probe = [](const TStringList& lines) { return TConfig().ReadLines(lines); };
    return SaveSettingsFile(Home + "hexquire.ini", WriteLines(), probe, Unread);
}

} // namespace hq
