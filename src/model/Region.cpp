/*
 * Keeps a region's unit lists by faction and carries knowledge from one region record to another.
 * PlaceUnit reaches its list through LocalFaction, which searches by faction number before it
 * adds, so a second unit of a faction joins the first one's entry. These lists and the objects'
 * lists hold bare pointers, while the owning faction keeps the unit alive.
 */
#include "model/Region.h"

namespace hq {

const TLocalFaction* TRegion::FindLocalFaction(int factionNum) const {
    for (const TLocalFaction& lf : LocalFactions)
        if (lf.Faction->Num == factionNum) return &lf;
    return nullptr;
}

TLocalFaction* TRegion::FindLocalFaction(int factionNum) {
    for (TLocalFaction& lf : LocalFactions)
        if (lf.Faction->Num == factionNum) return &lf;
    return nullptr;
}

TLocalFaction* TRegion::LocalFaction(TFaction& faction) {
    if (TLocalFaction* lf = FindLocalFaction(faction.Num)) return lf;
    return &LocalFactions.emplace_back(TLocalFaction{&faction, {}});
}

void TRegion::CopyKnowledge(const TRegion& older) {
    Underworld = older.Underworld;
    Terrain = older.Terrain;
    Name = older.Name;
    TownName = older.TownName;
    TownType = older.TownType;
    // Past this point an older record known only from an exit would overwrite weather, markets and
    // objects with defaults.
    if (!older.FullInfo) return;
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
    // Starting from a fresh record resets each field that is not carried over here, Z and Present
    // included.
    TRegion empty;
    empty.X = X;
    empty.Y = Y;
    empty.TurnNum = TurnNum;
    empty.Owner = Owner;
    *this = std::move(empty);
}

TUnit* PlaceUnit(TFaction& owner, std::unique_ptr<TUnit> unit) {
    TUnit* u = unit.get();
    owner.Units.push_back(std::move(unit));
    // The entry follows the unit's own Faction, which may differ from owner.
    u->Region->LocalFaction(*u->Faction)->Units.push_back(u);
    if (u->Struct) u->Struct->Units.push_back(u);
    return u;
}

} // namespace hq
