#pragma once

#include "model/Region.h"
#include "model/Unit.h"

#include <array>
#include <string>

namespace hq {

// What a unit carries and how it can travel, and what it is (race, monster, scout),
// worked out from its items.
// Nothing is cached: an edited item weight shows at the next call.

int CountItems(const TUnit& unit, ItemType type);
int ItemWeight(const TItem& item);
int ItemCapacity(const TItem& item);
int TypeWeight(const TUnit& unit, ItemType type);
int TypeCapacity(const TUnit& unit, ItemType type);
int TotalWeight(const TUnit& unit);
// One horse draws one wagon; wagons beyond the horses are cargo.
int LooseWagonsWeight(const TUnit& unit);
int HitchedWagonsCapacity(const TUnit& unit);
int CargoWeight(const TUnit& unit);
int WalkCapacity(const TUnit& unit);
int MoveMode(const TUnit& unit); // index into MoveNames
TItemData* UnitRace(const TUnit& unit);
int StructLoad(const TStruct& object);
bool IsMonster(const TUnit& unit);
int CountMonsters(const TRegion& region);
// A unit of at most scoutLimit men; no unit is a scout while the limit is 0.
bool IsScout(const TUnit& unit, int scoutLimit);

// The weight sheet of a unit: rows walking, riding, transport and wagons; columns
// "Weight", "Load", "Can Carry".
using TWeightSheet = std::array<std::array<std::string, 3>, 4>;
TWeightSheet WeightSheet(const TUnit& unit);
// The load a "Can Carry" cell is measured against: the number of "Load", or the one after
// its "/".
int WeightSheetLoad(const std::string& loadCell);
// "Can Carry" is not empty and less than the load.
bool Overloaded(const std::string& loadCell, const std::string& capacityCell);

} // namespace hq
