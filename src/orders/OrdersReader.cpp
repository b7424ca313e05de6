#include "orders/OrdersReader.h"

#include "model/Game.h"

#include <algorithm>
#include <utility>

namespace hq {

int ReadOrdersLines(TGame& game, const std::vector<std::string_view>& lines) {
    TFaction* own = game.PlayerFaction();
    size_t i = 0;
    while (i < lines.size() && !Contains(lines[i], "#atlantis"))
        ++i;
    if (i < lines.size()) {
        TTrace t(lines[i]);
        t.Before("#atlantis ");
        t.Before(" \"");
        if (!t.Ends())
            game.Password = t.Before("\"");
        ++i;
    }
    if (!own)
        return 0;
    std::vector<std::pair<int, TUnit*>> byNum;
    byNum.reserve(own->Units.size());
    for (auto& u : own->Units)
        byNum.emplace_back(u->Num, u.get());
    std::stable_sort(byNum.begin(), byNum.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int replaced = 0;
    TUnit* current = nullptr;
    for (; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (Contains(line, "#end"))
            break;
        if (StartsWith(line, "unit")) {
            TLineCursor t(line);
            t.Before("unit ");
            const int num = t.Number();
            auto it = std::lower_bound(byNum.begin(), byNum.end(), num,
                                       [](const auto& entry, int n) { return entry.first < n; });
            current = it != byNum.end() && it->first == num ? it->second : nullptr;
            if (current) {
                current->Orders.clear();
                ++replaced;
            }
        } else if (current && !IsBlank(StripComment(line))) {
            current->Orders.push_back(TrimLeftView(line));
        }
    }
    return replaced;
}

int ReadOrdersText(TGame& game, std::string_view text) {
    return ReadOrdersLines(game, SplitLineViews(text));
}

} // namespace hq
