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

void TRegion::CopyKnowledge(const TRegion& older) {
    Underworld = older.Underworld;
    Terrain = older.Terrain;
    Name = older.Name;
    TownName = older.TownName;
    TownType = older.TownType;
    if (!older.FullInfo)
        return;
    FullInfo = true;
    Race = older.Race;
    Peasants = older.Peasants;
    Silver = older.Silver;
    Exits = older.Exits;
    WeatherLast = older.WeatherLast;
    WeatherNext = older.WeatherNext;
    Wages = older.Wages;
    MaxWages = older.MaxWages;
    Entertainment = older.Entertainment;
    Gate = older.Gate;
    Battle = older.Battle ? std::make_unique<TStringList>(*older.Battle) : nullptr;
    Wanted = older.Wanted;
    ForSale = older.ForSale;
    Products = older.Products;
    Structs.clear();
    for (const auto& s : older.Structs) {
        Structs.push_back(std::make_unique<TStruct>(*s));
        Structs.back()->Units.clear();
    }
}

void TRegion::Clear() {
    TRegion empty;
    empty.X = X;
    empty.Y = Y;
    empty.TurnNum = TurnNum;
    empty.Owner = Owner;
    *this = std::move(empty);
}

} // namespace hq
