#include "report/ReportReader.h"

#include <unordered_map>

namespace hq {

void TReportReader::ReadTemplate() {
    {
        TTrace t(GetLine());
        t.Before("#atlantis ");
        t.Before(" \"");
        if (!t.Ends())
            Game.Password = t.Before("\"");
    }
    std::unordered_map<int, TUnit*> own;
    for (auto& u : Player->Units)
        own.emplace(u->Num, u.get());
    TUnit* current = nullptr;
    for (NextLine(); LinesRemain(); NextLine()) {
        const std::string_view line = GetLine();
        if (Contains(line, "#end"))
            break;
        if (StartsWith(line, "unit")) {
            TTrace t(line);
            t.Before("unit ");
            auto it = own.find(t.Number());
            current = it == own.end() ? nullptr : it->second;
            if (current)
                current->Orders.clear();
        } else if (current && !IsBlank(StripComment(line))) {
            current->Orders.push_back(TrimLeft(line));
        }
    }
}

} // namespace hq
