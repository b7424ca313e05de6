#pragma once

#include "model/RefData.h"
#include "model/SlimList.h"
#include "text/MyStrings.h"
#include "text/ShortText.h"

#include <cstdint>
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

// A unit's flags, 1..8 as FlagNames, read and set as Flags[n].
class TUnitFlags {
public:
    class TFlag {
    public:
        TFlag(std::uint16_t& bits, int n)
            : bits_(bits), mask_(static_cast<std::uint16_t>(1u << n)) {}
        operator bool() const { return (bits_ & mask_) != 0; }
        TFlag& operator=(bool on) {
            bits_ = static_cast<std::uint16_t>(on ? bits_ | mask_ : bits_ & ~mask_);
            return *this;
        }
        TFlag& operator=(const TFlag& other) { return *this = static_cast<bool>(other); }

    private:
        std::uint16_t& bits_;
        std::uint16_t mask_;
    };

    bool operator[](int n) const { return (bits_ >> n & 1u) != 0; }
    TFlag operator[](int n) { return TFlag(bits_, n); }
    bool operator==(const TUnitFlags&) const = default;

private:
    std::uint16_t bits_ = 0;
};

// Units are the bulk of a kept turn: their lists cost a pointer while empty.
using TUnitItemList = TSlimList<TItem>;
using TUnitSkillList = TSlimList<TSkill>;
using TMessageList = TSlimList<TShortText>;

struct TUnit {
    TShortText Name;
    TShortText Description;
    int Num = 0;
    TUnitFlags Flags;
    std::uint8_t Consume = 0; // 0..2 as ConsumeNames
    // The player's attitude to the unit's faction, 1..5 as AttitudeNames, as only a JSON
    // report tells it, also where the faction is hidden; 0 unknown.
    std::uint8_t Attitude = 0;
    TMessageList Errors;
    TMessageList Events;
    TMessageList Orders;
    TFaction* Faction = nullptr;
    TRegion* Region = nullptr;
    TStruct* Struct = nullptr;
    TUnitItemList Items;
    TUnitSkillList Skills;
    TUnitSkillList CanStudy;
    TSkillData* CombatSpell = nullptr;
};
// Units listed in a region's faction entry or an object; not owned.
using TUnitList = TSlimList<TUnit*>;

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
