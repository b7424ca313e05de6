#include "model/Region.h"

namespace hq {

TLocalFaction* TRegion::FindLocalFaction(int factionNum) const {
    for (auto& lf : LocalFactions)
        if (lf->Faction->Num == factionNum)
            return lf.get();
    return nullptr;
}

TLocalFaction* TRegion::LocalFaction(TFaction& faction) {
    if (TLocalFaction* lf = FindLocalFaction(faction.Num))
        return lf;
    auto lf = std::make_unique<TLocalFaction>();
    lf->Faction = &faction;
    LocalFactions.push_back(std::move(lf));
    return LocalFactions.back().get();
}

} // namespace hq
