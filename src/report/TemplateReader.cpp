/*
 * Takes the password and the units' orders out of an orders template and puts them into the game
 * and one faction's units. The header line gives the password; one pass over the lines after it
 * hands each order to the unit of the latest "unit" line.
 */
#include "model/Faction.h"
#include "model/Game.h"
#include "report/RepRead.h"

#include <algorithm>
#include <utility>

namespace hq {

int ReadTemplateLines(TGame& game, TFaction* own, const std::vector<std::string_view>& lines,
                      size_t header) {
    if (header >= lines.size()) return 0;
    {
        TTrace t(lines[header]);
        t.Before("#atlantis ");
        t.Before(" \"");
        if (!t.Ends()) game.Password = t.Before("\"");
    }
    if (!own) return 0;
    // The units by number; the first of a number wins, as a search would find it.
    std::vector<std::pair<int, TUnit*>> byNum;
    byNum.reserve(own->Units.size());
    for (auto& u : own->Units)
        byNum.emplace_back(u->Num, u.get());
    // A stable sort keeps units of equal number in list order, so lower_bound lands on the first
    // of them.
    std::stable_sort(byNum.begin(), byNum.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TUnit*> replaced;
    TUnit* current = nullptr;
    for (size_t i = header + 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (Contains(line, "#end")) break;
        if (StartsWith(line, "unit")) {
            TLineCursor t(line);
            t.Before("unit ");
            const int num = t.Number();
            auto it = std::lower_bound(byNum.begin(), byNum.end(), num,
                                       [](const auto& entry, int n) { return entry.first < n; });
            // An unknown number gives null here, so the orders below it are dropped instead of
            // joining the previous unit's.
            current = it != byNum.end() && it->first == num ? it->second : nullptr;
            if (current) {
                // A repeated unit line starts the orders afresh, yet counts again in the result.
                current->Orders.clear();
                replaced.push_back(current);
            }
        } else if (current && !IsBlank(StripComment(line))) {
            current->Orders.push_back(TrimLeftView(line));
        }
    }
    // Kept turns hold every unit's orders: no spare capacity.
    for (TUnit* unit : replaced)
        unit->Orders.shrink_to_fit();
    return static_cast<int>(replaced.size());
}

} // namespace hq
