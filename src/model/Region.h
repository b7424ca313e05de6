#pragma once

#include "model/Faction.h"
#include "model/Map.h"
#include "model/RefData.h"
#include "model/Unit.h"
#include "model/WordTables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hq {

class TMap;

struct TRegion {
    bool FullInfo = false; // its own block was read, not only an exit
    bool Underworld = false;
    // What only a JSON report tells, -1 where it is not known: the server's level z (0 the
    // nexus, 1 the surface, 2 and on the levels below), and whether the faction is present
    // this turn (1) or sees the region from afar (0).
    std::int8_t Z = -1;
    std::int8_t Present = -1;
    TTerrainData* Terrain = nullptr;
    int X = 0;
    int Y = 0;
    std::string Name;
    std::string TownName;
    int TownType = 0;
    TItemData* Race = nullptr;
    int Peasants = 0;
    int Silver = 0;
    std::array<TRegion*, 7> Exits{}; // 1..6 as DirNames; not owned
    TWeatherData* WeatherLast = nullptr;
    TWeatherData* WeatherNext = nullptr;
    int Wages = 0;
    int MaxWages = 0;
    int Entertainment = 0;
    int Gate = 0;
    // The turn whose report described this record (0: the history). The record
    // belongs to Owner, whatever TurnNum says: files may carry any number.
    int TurnNum = 0;
    // In the history: the turn of the report it was folded from, whose record an older
    // report's never replaces (0: not known, as in older history files).
    int DescribedTurn = 0;
    const TMap* Owner = nullptr;
    std::unique_ptr<TStringList> Battle;
    TItemList Wanted;
    TItemList ForSale;
    TItemList Products;
    TStructList Structs;
    TLocalFactionList LocalFactions;
    // The factions whose reports described the region in its turn, in reading order; empty
    // where one faction's report made the turn, and in the history.
    std::vector<int> DescribingFactions;

    // The entry of the faction's units here, added when the faction has none yet; valid
    // until the next entry is added.
    TLocalFaction* LocalFaction(TFaction& faction);
    TLocalFaction* FindLocalFaction(int factionNum);
    const TLocalFaction* FindLocalFaction(int factionNum) const;
    bool IsNexus() const { return Terrain && Terrain->Name == NexusTerrain; }
    // Takes what an older record of the same hex knew, all of it when that one
    // was described, else only what an exit tells: terrain, names, settlement.
    // Units stay with the older record's turn; its objects come along empty.
    void CopyKnowledge(const TRegion& older);
    // Forgets everything but the hex, the owner and the turn number, for a block
    // read over a record that only exits had made.
    void Clear();
};

// Puts a unit into the entry of its faction in its region and into its object, if any,
// and gives it to `owner`: its own faction, or the unknown one that a report lists it
// under. The unit's Faction and Region must be set.
TUnit* PlaceUnit(TFaction& owner, std::unique_ptr<TUnit> unit);

inline TLevel LevelOf(const TRegion& region) {
    return region.Underworld ? TLevel::Underworld : TLevel::Surface;
}

} // namespace hq
