/*
 * Works out weights, capacities and travel from a unit's item list, and lays them out as text
 * cells. The sums by type and the wagon split feed CargoWeight and WalkCapacity, which MoveMode
 * and WeightSheet then compare or print. Overloaded reads the printed cells back, so the cell
 * format of WeightSheet and the parsing in WeightSheetLoad must change together. Each item must
 * have its Data set, as it is used without a check.
 */
#include "model/UnitLoad.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace hq {

// Amounts come from reports and weights from files and editors: every figure is
// worked out in 64 bits and clamped to an int. A product of two ints and a sum
// of a unit's clamped figures both fit into 64 bits.
static int Clamp(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int CountItems(const TUnit& unit, ItemType type) {
    long long n = 0;
    for (const TItem& i : unit.Items)
        if (i.Data->KnownType() == type) n += i.Amount;
    return Clamp(n);
}

int ItemWeight(const TItem& item) {
    // The 1LL comes first so that the product is made in 64 bits; two ints multiplied first could
    // overflow before the clamp.
    return Clamp(1LL * item.Data->Weight * item.Amount);
}
int ItemCapacity(const TItem& item) {
    return Clamp(1LL * item.Data->Capacity * item.Amount);
}

int TypeWeight(const TUnit& unit, ItemType type) {
    long long w = 0;
    for (const TItem& i : unit.Items)
        if (i.Data->KnownType() == type) w += ItemWeight(i);
    return Clamp(w);
}

int TypeCapacity(const TUnit& unit, ItemType type) {
    long long c = 0;
    for (const TItem& i : unit.Items)
        if (i.Data->KnownType() == type) c += ItemCapacity(i);
    return Clamp(c);
}

int TotalWeight(const TUnit& unit) {
    long long w = 0;
    for (const TItem& i : unit.Items)
        w += ItemWeight(i);
    return Clamp(w);
}

namespace {
struct WagonSplit {
    long long looseWeight = 0;
    long long hitchedCapacity = 0;
};

// The wagons listed first are hitched first, one to each horse.
WagonSplit SplitWagons(const TUnit& unit) {
    // With 3 horses and wagon entries of 2 and 4, the first entry hitches 2 and the second 1,
    // which leaves 3 loose.
    WagonSplit split;
    const long long horses = CountItems(unit, ItemType::Horses);
    long long wagons = 0;
    for (const TItem& i : unit.Items) {
        if (i.Data->KnownType() != ItemType::Wagons || i.Amount <= 0) continue;
        // Once the wagons counted so far exceed the horses the difference is negative, and the
        // outer max turns it into 0 hitched.
        const long long hitched = std::max(0LL, std::min<long long>(i.Amount, horses - wagons));
        split.hitchedCapacity += Clamp(hitched * i.Data->Capacity);
        split.looseWeight += Clamp((i.Amount - hitched) * i.Data->Weight);
        wagons += i.Amount;
    }
    return split;
}
} // namespace

int LooseWagonsWeight(const TUnit& unit) {
    return Clamp(SplitWagons(unit).looseWeight);
}
int HitchedWagonsCapacity(const TUnit& unit) {
    return Clamp(SplitWagons(unit).hitchedCapacity);
}

int CargoWeight(const TUnit& unit) {
    // Loose wagons are added back because the wagon total takes all of them out. With men 10, one
    // horse 50, two wagons of 50 each and goods 20, the total is 180 and the cargo 180 + 50 - 10 -
    // 50 - 100 = 70: the goods and one loose wagon.
    return Clamp(1LL * TotalWeight(unit) + LooseWagonsWeight(unit) -
                 TypeWeight(unit, ItemType::Men) - TypeWeight(unit, ItemType::Horses) -
                 TypeWeight(unit, ItemType::Wagons));
}

int WalkCapacity(const TUnit& unit) {
    return Clamp(1LL * TypeCapacity(unit, ItemType::Men) + TypeCapacity(unit, ItemType::Horses) +
                 HitchedWagonsCapacity(unit));
}

int MoveMode(const TUnit& unit) {
    // Riding is tried first: the horses must carry everything but themselves, men and all wagons
    // included. The first horse entry then gives the mode. A unit without items passes the test
    // too, finds no horse and falls through to walking.
    if (1LL * TotalWeight(unit) - TypeWeight(unit, ItemType::Horses) <=
        TypeCapacity(unit, ItemType::Horses)) {
        for (const TItem& i : unit.Items)
            if (i.Data->KnownType() == ItemType::Horses) return i.Data->MoveType;
    }
    return CargoWeight(unit) > WalkCapacity(unit) ? 0 : 1;
}

TItemData* UnitRace(const TUnit& unit) {
    TItemData* race = nullptr;
    for (const TItem& i : unit.Items) {
        if (i.Data->KnownType() != ItemType::Men) continue;
        // A second entry of men makes the race ambiguous, whatever the amounts.
        if (race) return nullptr;
        race = i.Data;
    }
    return race;
}

int StructLoad(const TStruct& object) {
    long long load = 0;
    for (const TUnit* u : object.Units)
        load += TotalWeight(*u);
    return Clamp(load);
}

bool IsMonster(const TUnit& unit) {
    // A unit without a faction is no monster, and a single man among the monsters rules it out.
    return unit.Faction && unit.Faction->Num == 0 && CountItems(unit, ItemType::Monsters) >= 1 &&
           CountItems(unit, ItemType::Men) == 0;
}

int CountMonsters(const TRegion& region) {
    int n = 0;
    for (const auto& lf : region.LocalFactions)
        for (const TUnit* u : lf.Units)
            if (IsMonster(*u)) ++n;
    return n;
}

bool IsScout(const TUnit& unit, int scoutLimit) {
    // A unit without men also counts as a scout once the limit is above 0.
    return scoutLimit > 0 && CountItems(unit, ItemType::Men) <= scoutLimit;
}

TWeightSheet WeightSheet(const TUnit& unit) {
    auto n = [](int v) { return std::to_string(v); };
    TWeightSheet s;
    const int cargo = CargoWeight(unit);
    const int loose = LooseWagonsWeight(unit);
    const int total = TotalWeight(unit);
    s[0] = {n(cargo - loose), n(cargo), n(WalkCapacity(unit))};
    // The load here is the figure MoveMode holds against the horses' capacity. Without horses the
    // last cell stays blank, which Overloaded takes as nothing to exceed.
    s[1] = {n(TypeWeight(unit, ItemType::Men)), n(total - TypeWeight(unit, ItemType::Horses)),
            CountItems(unit, ItemType::Horses) >= 1 ? n(TypeCapacity(unit, ItemType::Horses))
                                                    : std::string()};
    const TStruct* object = unit.Struct;
    // Aboard a transport the load cell pairs the unit's weight with that of all units in the
    // object, as in "180/500", since the capacity is shared.
    if (object && object->Data && object->Data->Transport)
        s[2] = {n(TypeWeight(unit, ItemType::Horses)), n(total) + "/" + n(StructLoad(*object)),
                n(object->Data->Capacity)};
    else
        s[2] = {n(TypeWeight(unit, ItemType::Horses)), n(total), std::string()};
    s[3] = {n(loose) + "/" + n(TypeWeight(unit, ItemType::Wagons)), std::string(), std::string()};
    return s;
}

int WeightSheetLoad(const std::string& loadCell) {
    const size_t slash = loadCell.find('/');
    // Reading starts after the slash, so "180/500" gives 500, and "70" is read from its start.
    return std::atoi(loadCell.c_str() + (slash == std::string::npos ? 0 : slash + 1));
}

bool Overloaded(const std::string& loadCell, const std::string& capacityCell) {
    // A load equal to the capacity still fits.
    return !capacityCell.empty() && std::atoi(capacityCell.c_str()) < WeightSheetLoad(loadCell);
}

} // namespace hq
