#pragma once

#include "model/RefData.h"
#include "text/MyStrings.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace hq {

struct TFaction;
struct TRegion;
struct TStruct;

// An amount of an item; Amount -1 is unlimited (markets only).
struct TItem {
    TItemData* Data = nullptr;
    int Amount = 0;
    int Price = 0;
};
using TItemList = std::vector<TItem>;

struct TSkill {
    TSkillData* Data = nullptr;
    int Days = 0;
};
using TSkillList = std::vector<TSkill>;

struct TUnit {
    std::string Name;
    std::string Description;
    int Num = 0;
    std::array<bool, 9> Flags{}; // 1..8 as FlagNames
    int Consume = 0;
    TStringList Errors;
    TStringList Events;
    TStringList Orders;
    TFaction* Faction = nullptr;
    TRegion* Region = nullptr;
    TStruct* Struct = nullptr;
    TItemList Items;
    TSkillList Skills;
    TSkillList CanStudy;
    TSkillData* CombatSpell = nullptr;
};
using TUnitList = std::vector<TUnit*>;

// An object in a region: a building, a ship, a shaft.
struct TStruct {
    TStructData* Data = nullptr;
    std::string Name;
    int Num = 0;
    int Needs = 0;
    TUnitList Units; // not owned
};
using TStructList = std::vector<std::unique_ptr<TStruct>>;

} // namespace hq
