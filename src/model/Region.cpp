#include "model/Region.h"

namespace hq {

const TLocalFaction* TRegion::FindLocalFaction(int factionNum) const {
    for (const TLocalFaction& lf : LocalFactions)
        if (lf.Faction->Num == factionNum)
            return &lf;
    return nullptr;
}

TLocalFaction* TRegion::FindLocalFaction(int factionNum) {
    for (TLocalFaction& lf : LocalFactions)
        if (lf.Faction->Num == factionNum)
            return &lf;
    return nullptr;
}

TLocalFaction* TRegion::LocalFaction(TFaction& faction) {
    if (TLocalFaction* lf = FindLocalFaction(faction.Num))
        return lf;
    return &LocalFactions.emplace_back(TLocalFaction{&faction, {}});
}

} // namespace hq
