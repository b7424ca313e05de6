#pragma once

#include "repgen/RepGen.h"
#include "repgen/Rng.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hq::repgen {

enum TLevelId { lvSurface = 0, lvUnder = 1 };

enum TObjectKind { okShaft, okBuilding, okLair, okShip };

struct TGenObject {
    int Num = 0;
    TObjectKind Kind = okBuilding;
    std::string Name, Type, Description;
    int Needs = 0;
    std::vector<int> Units; // indexes into TGenWorld::Units
};

struct TGenRegion {
    bool Exists = false;
    int Terrain = 0;
    int Province = 0;
    std::string Town;
    int TownType = 0; // 0 none, 1 village, 2 town, 3 city
    int Peasants = 0;
    int Race = 0;
    int Silver = 0;
    int WagesTenths = 0;
    int MaxWages = 0;
    int Gate = 0;
    uint8_t Exits = 0; // bit d - 1 set: open towards direction d (1..6)
    std::vector<TGenObject> Objects;
};

struct TGenLevel {
    int Width = 0, Height = 0;
    std::vector<TGenRegion> Cells; // Cells[y * Width + x]; odd x + y stay empty

    bool Present() const { return Width > 0; }
    int CellOf(int x, int y) const { return y * Width + x; }
    int XOf(int cell) const { return cell % Width; }
    int YOf(int cell) const { return cell / Width; }
    // The hex beside (x, y) in direction d (1..6), x wrapping; false off the top or bottom.
    bool Neighbour(int x, int y, int d, int& nx, int& ny) const;
};

struct TPos {
    int Level = 0;
    int Cell = 0;
    bool operator==(const TPos&) const = default;
};

struct TGenItem {
    enum TKind { Goods, Race, Monster } Kind = Goods;
    int Id = 0;
    int Amount = 1;
    int Needs = 0; // unfinished ships: "(needs N)"
};

struct TGenSkill {
    int Id = 0;
    int Level = 1;
    int Days = 30;
};

enum TUnitKind {
    ukScout,
    ukWarband,
    ukGatherer,
    ukTrader,
    ukEntertainer,
    ukBuilder,
    ukShipwright,
    ukMage,
    ukLord,
    ukGuard,
    ukMonster
};

enum TUnitFlag : uint32_t {
    ufGuard = 1,
    ufAvoid = 2,
    ufBehind = 4,
    ufRevealFaction = 8,
    ufRevealUnit = 16,
    ufHolding = 32,
    ufTaxing = 64,
    ufNoAid = 128,
    ufSharing = 256,
    ufNoCross = 512
};

struct TGenUnit {
    int Num = 0;
    int Faction = 0; // 1 guards, 2 beasts, 3.. player factions
    bool ShowFaction = true;
    TUnitKind Kind = ukScout;
    std::string Name, Description;
    std::vector<TGenItem> Items;
    std::vector<TGenSkill> Skills;
    std::vector<int> CanStudy; // skill ids
    int CombatSpell = -1;      // skill id
    uint32_t Flags = 0;
    int Consume = 0;       // 0 silver, 1 unit's food, 2 faction's food
    int Product = -1;      // item id a gatherer produces
    TPos Start;            // where it stands in turn 1
    bool InObject = false; // units inside objects never move
};

// The whole synthetic world. Everything in it follows from the seed, the sizes, the
// number of factions and the unit density, so every turn of a game sees the same world.
class TGenWorld {
public:
    explicit TGenWorld(const TRepGenOptions& options);

    uint64_t Seed;
    int Factions;
    TGenLevel Levels[2];
    std::vector<std::string> ProvinceNames;
    std::vector<std::string> FactionNames; // by faction number; [0] unused
    std::vector<std::string> FactionTags;  // word in the names of a faction's units
    std::vector<TGenUnit> Units;
    std::vector<TGenUnit> NexusUnits; // shown in the nexus in turn 1
    std::vector<TPos> NexusExits;     // 6 surface settlements
    int GateCount = 0;

    const TGenRegion& RegionAt(TPos p) const { return Levels[p.Level].Cells[p.Cell]; }
    // Where every unit of Units stands in the given turn (1 = its start).
    std::vector<TPos> PositionsAt(int turn) const;
    // The direction (1..6) the unit moves at the end of the given turn, 0 when it stays.
    int MoveAfter(const TGenUnit& unit, TPos at, int turn) const;
    bool Step(TPos from, int dir, TPos& to) const;

private:
    void MakeLevel(int level, int width, int height);
    void MakeProvinces(int level, TRng& rng);
    void MakeRegion(int level, int cell);
    void MakeExits(int level);
    void MakeGates();
    void MakeObjects();
    void MakeFactions();
    void MakeUnits(double unitsPerRegion);
    void MakeNexus();
    int AddUnit(TUnitKind kind, int faction, TPos at, bool inObject);
};

} // namespace hq::repgen
