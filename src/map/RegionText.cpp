/*
 * Builds the one-line title of a region and the longer tooltip that starts with it, joining lines
 * with breaks and leaving out whatever is not known.
 */
#include "map/RegionText.h"

#include "model/Region.h"
#include "model/WordTables.h"

namespace hq {

std::string RegionTitle(const TRegion& r) {
    std::string s = r.Terrain && !r.Terrain->Name.empty() ? r.Terrain->Name : "unknown";
    s += " (" + std::to_string(r.X) + "," + std::to_string(r.Y);
    if (r.Underworld) s += ",underworld";
    s += ")";
    if (!r.Name.empty()) s += " in " + r.Name;
    if (!r.TownName.empty()) s += ", " + r.TownName;
    return s;
}

std::string RegionSummary(const TRegion& r) {
    std::string s = RegionTitle(r);
    // A town type of 0 or beyond the name table adds no settlement line, which also keeps the
    // lookup below in range.
    if (!r.TownName.empty() && r.TownType > 0 &&
        r.TownType < static_cast<int>(TownTypeNames.size()))
        s += "\n" + r.TownName + " (" + TownTypeNames[r.TownType] + ")";
    if (!r.FullInfo) s += "\nnot described";
    for (const auto& lf : r.LocalFactions) {
        // Entries without a faction or units would give empty lines.
        if (!lf.Faction || lf.Units.empty()) continue;
        const size_t n = lf.Units.size();
        const std::string name = lf.Faction->Name.empty() ? "Unknown" : lf.Faction->Name;
        s += "\n" + std::to_string(n) + (n == 1 ? " unit of " : " units of ") + name + " (" +
             std::to_string(lf.Faction->Num) + ")";
    }
    return s;
}

} // namespace hq
