#include "model/Region.h"

#include "model/Game.h"

namespace hq {

TLocalFaction* TRegion::LocalFaction(int factionNum) {
    for (auto& lf : LocalFactions)
        if (lf->Faction->Num == factionNum)
            return lf.get();
    auto lf = std::make_unique<TLocalFaction>();
    lf->Faction = CurTurn->FindOrAddFaction(factionNum);
    LocalFactions.push_back(std::move(lf));
    return LocalFactions.back().get();
}

} // namespace hq
