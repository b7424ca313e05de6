#include "report/ReportReader.h"

#include <algorithm>

namespace hq {

void TReportReader::ReadTemplate() {
    {
        TTrace t(GetLine());
        t.Before("#atlantis ");
        t.Before(" \"");
        if (!t.Ends())
            Game.Password = t.Before("\"");
    }
    // The player's units by number; the first of a number wins, as a search would find it.
    std::vector<std::pair<int, TUnit*>> own;
    own.reserve(Player->Units.size());
    for (auto& u : Player->Units)
        own.emplace_back(u->Num, u.get());
    std::stable_sort(own.begin(), own.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    TUnit* current = nullptr;
    for (NextLine(); LinesRemain(); NextLine()) {
        const std::string_view line = GetLine();
        if (Contains(line, "#end"))
            break;
        if (StartsWith(line, "unit")) {
            TLineCursor t(line);
            t.Before("unit ");
            const int num = t.Number();
            auto it = std::lower_bound(own.begin(), own.end(), num,
                                       [](const auto& entry, int n) { return entry.first < n; });
            current = it != own.end() && it->first == num ? it->second : nullptr;
            if (current)
                current->Orders.clear();
        } else if (current && !IsBlank(StripComment(line))) {
            current->Orders.push_back(TrimLeftView(line));
        }
    }
    for (auto& [num, unit] : own)
        unit->Orders.shrink_to_fit();
}

} // namespace hq
