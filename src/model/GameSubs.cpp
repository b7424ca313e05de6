/*
 * Derives figures from a unit's item list: weights, capacities, hitched wagons, the way it moves,
 * its race and whether it counts as a monster or scout. Nothing is cached; each call walks the
 * items again, so a result follows every change to the list. The sums by item type feed the cargo
 * and capacity figures, which MoveMode compares.
 */
#include "model/GameSubs.h"

#include <algorithm>

namespace hq {

int CountItems(const TUnit& unit, int type) {
    int n = 0;
    for (const TItem& i : unit.Items)
        if (i.Data->Type == type)
            n += i.Amount;
    return n;
}

int ItemWeight(const TItem& item) { return item.Data->Weight * item.Amount; }
int ItemCapacity(const TItem& item) { return item.Data->Capacity * item.Amount; }

int TypeWeight(const TUnit& unit, int type) {
    int w = 0;
    for (const TItem& i : unit.Items)
        if (i.Data->Type == type)
            w += ItemWeight(i);
    return w;
}

int TypeCapacity(const TUnit& unit, int type) {
    int c = 0;
    for (const TItem& i : unit.Items)
        if (i.Data->Type == type)
            c += ItemCapacity(i);
    return c;
}

int TotalWeight(const TUnit& unit) {
    int w = 0;
    for (const TItem& i : unit.Items)
        w += ItemWeight(i);
    return w;
}

namespace {
struct WagonSplit {
    int looseWeight = 0;
    int hitchedCapacity = 0;
};

// The wagons listed first are hitched first, one to each horse.
WagonSplit SplitWagons(const TUnit& unit) {
    WagonSplit split;
    const int horses = CountItems(unit, itHorses);
    int wagons = 0;
    for (const TItem& i : unit.Items) {
        if (i.Data->Type != itWagons || i.Amount <= 0)
            continue;
        // The running count includes unhitched wagons, so the difference can fall below 0 and is
        // clamped. With 3 horses and entries of 2 and 4 wagons, the first hitches 2, the second 1
        // and leaves 3 loose; a further entry gets none.
        const int hitched = std::max(0, std::min(i.Amount, horses - wagons));
        split.hitchedCapacity += hitched * i.Data->Capacity;
        split.looseWeight += (i.Amount - hitched) * i.Data->Weight;
        wagons += i.Amount;
    }
    return split;
}
} // namespace

int LooseWagonsWeight(const TUnit& unit) { return SplitWagons(unit).looseWeight; }
int HitchedWagonsCapacity(const TUnit& unit) { return SplitWagons(unit).hitchedCapacity; }

int CargoWeight(const TUnit& unit) {
    // All wagons are subtracted, but the loose ones count as cargo: with two wagons of weight 50
    // and one horse, 100 goes out and 50 comes back.
    return TotalWeight(unit) + LooseWagonsWeight(unit) - TypeWeight(unit, itMen) -
           TypeWeight(unit, itHorses) - TypeWeight(unit, itWagons);
}

int WalkCapacity(const TUnit& unit) {
    return TypeCapacity(unit, itMen) + TypeCapacity(unit, itHorses) + HitchedWagonsCapacity(unit);
}

int MoveMode(const TUnit& unit) {
    // The horses must carry everything except themselves, the men included. A unit without horses
    // finds no entry in the loop and falls through to the walking test.
    if (TotalWeight(unit) - TypeWeight(unit, itHorses) <= TypeCapacity(unit, itHorses)) {
        for (const TItem& i : unit.Items)
            if (i.Data->Type == itHorses)
                return i.Data->MoveType;
    }
    return CargoWeight(unit) > WalkCapacity(unit) ? 0 : 1;
}

TItemData* UnitRace(const TUnit& unit) {
    TItemData* race = nullptr;
    for (const TItem& i : unit.Items) {
        if (i.Data->Type != itMen)
            continue;
        // A second entry of men gives null, just as no men at all does.
        if (race)
            return nullptr;
        race = i.Data;
    }
    return race;
}

int StructLoad(const TStruct& object) {
    int load = 0;
    for (const TUnit* u : object.Units)
        load += TotalWeight(*u);
    return load;
}

bool IsMonster(const TUnit& unit) {
    return unit.Faction && unit.Faction->Num == 0 && CountItems(unit, itMonsters) >= 1 &&
           CountItems(unit, itMen) == 0;
}

int CountMonsters(const TRegion& region) {
    int n = 0;
    for (const auto& lf : region.LocalFactions)
        for (const TUnit* u : lf.Units)
            if (IsMonster(*u))
                ++n;
    return n;
}

bool IsScout(const TUnit& unit, int scoutLimit) {
    // A limit of 0 or less turns the test off; under a positive limit a unit without men passes
    // too.
    return scoutLimit > 0 && CountItems(unit, itMen) <= scoutLimit;
}

} // namespace hq
