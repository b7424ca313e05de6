#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hq {

// The two rule sets whose orders differ: the standard rules and New Origins.
enum class TRuleSet { Standard, NewOrigins };

// An amount of an item, or a skill and a level: what something needs or gives.
struct TRuleAmount {
    std::string Code;
    int Amount = 0;
    friend bool operator==(const TRuleAmount&, const TRuleAmount&) = default;
};

// How an item is made: by a month-long PRODUCE (Months > 0) or by a mage's CAST.
struct TRuleMaking {
    std::string Skill; // none: the item is not made this way
    int Level = 0;
    int Months = 0;
    int Output = 0;
    std::vector<TRuleAmount> Inputs;
    friend bool operator==(const TRuleMaking&, const TRuleMaking&) = default;
};

// What the game server knows of an item once the rule set has set itself up.
struct TRuleItem {
    // The server's type words, one bit each, in this order.
    enum Type : unsigned {
        Normal = 1u << 0,
        Advanced = 1u << 1,
        Trade = 1u << 2,
        Man = 1u << 3,
        Monster = 1u << 4,
        Magic = 1u << 5,
        Weapon = 1u << 6,
        Armor = 1u << 7,
        Mount = 1u << 8,
        Battle = 1u << 9,
        Special = 1u << 10,
        Tool = 1u << 11,
        Food = 1u << 12,
        Illusion = 1u << 13,
        Undead = 1u << 14,
        Demon = 1u << 15,
        Leader = 1u << 16,
        Money = 1u << 17,
        Animal = 1u << 18,
        Ship = 1u << 19,
        MageOnly = 1u << 20,
        AlwaysSpoil = 1u << 21,
        NeverSpoil = 1u << 22
    };
    enum Flag : unsigned {
        CantGive = 1u << 0,
        Disabled = 1u << 1,
        NoMarket = 1u << 2,
        OrInputs = 1u << 3,
        SkillOut = 1u << 4,
        NoTransport = 1u << 5,
        ManProduce = 1u << 6,
        SkillOutHalf = 1u << 7,
        NoStealth = 1u << 8,
        Maintenance = 1u << 9,
        SeekAltar = 1u << 10,
        NoShaft = 1u << 11
    };

    std::string Code, Name, Plural;
    unsigned Types = 0;
    unsigned Flags = 0;
    int Weight = 0;
    int BasePrice = 0;
    int Walk = 0, Ride = 0, Fly = 0, Swim = 0, Speed = 0; // what it carries moving each way
    TRuleAmount Hitch; // a wagon: the animal it is hitched to and the walking load that adds
    TRuleMaking Produce;
    TRuleMaking Spell;    // made by a mage's CAST
    int MaxInventory = 0; // 0: no limit

    bool Is(unsigned type) const { return (Types & type) != 0; }
    bool Has(unsigned flag) const { return (Flags & flag) != 0; }
    bool Enabled() const { return !Has(Disabled); }
    bool Giveable() const { return Enabled() && !Has(CantGive); }
    bool Transportable() const { return Giveable() && !Has(NoTransport); }
    // PRODUCE takes it: a skill makes it and it is not a ship.
    bool Producible() const { return Enabled() && !Produce.Skill.empty() && Types != Ship; }
    int Sailors() const { return Weight / 50; } // levels of sailing a ship needs
    int ShipCapacity() const { return Fly ? Fly : Swim; }
    // The words an order may name it by, as the server spells them; illusions take an "i".
    std::vector<std::string> Tokens() const;
    friend bool operator==(const TRuleItem&, const TRuleItem&) = default;
};

struct TRuleSkill {
    enum Flag : unsigned {
        Magic = 1u << 0,
        Combat = 1u << 1,
        Cast = 1u << 2,
        Foundation = 1u << 3,
        Apprentice = 1u << 4,
        Disabled = 1u << 5,
        SlowStudy = 1u << 6,
        BattleRep = 1u << 7,
        Notify = 1u << 8,
        Damage = 1u << 9,
        Fear = 1u << 10,
        MageOther = 1u << 11,
        NoStudy = 1u << 12,
        NoTeach = 1u << 13,
        NoExp = 1u << 14,
        Granted = 1u << 15
    };
    std::string Code, Name;
    int Cost = 0; // silver per man and month of study
    unsigned Flags = 0;
    std::vector<TRuleAmount> Depends; // skills and the levels studying needs first

    bool Has(unsigned flag) const { return (Flags & flag) != 0; }
    bool Enabled() const { return !Has(Disabled); }
    bool Studyable() const { return Enabled() && !Has(NoStudy); }
    bool Teachable() const { return Enabled() && !Has(NoTeach); }
    friend bool operator==(const TRuleSkill&, const TRuleSkill&) = default;
};

struct TRuleObject {
    enum Flag : unsigned {
        Disabled = 1u << 0,
        NoMonsterGrowth = 1u << 1,
        NeverDecay = 1u << 2,
        CanEnter = 1u << 3,
        CanModify = 1u << 4,
        Transport = 1u << 5,
        Group = 1u << 6,
        KeyBarrier = 1u << 7,
        Sacrifice = 1u << 8,
        GrantSkill = 1u << 9,
        NoAnnihilate = 1u << 10
    };
    std::string Name;
    unsigned Flags = 0;
    int Protect = 0, Capacity = 0, Sailors = 0, MaxMages = 0;
    std::string Item; // the building material: a code, WoodOrStone, or none
    int Cost = 0;
    TRuleAmount Skill; // the skill and level that build it
    std::string ShipItem;

    static constexpr std::string_view WoodOrStone = "WOOD_OR_STONE";
    bool Has(unsigned flag) const { return (Flags & flag) != 0; }
    bool Enabled() const { return !Has(Disabled); }
    bool IsShip() const { return Capacity != 0; }
    bool Buildable() const {
        return Enabled() && Name != "None" && Has(CanEnter) && !Skill.Code.empty();
    }
    friend bool operator==(const TRuleObject&, const TRuleObject&) = default;
};

struct TRuleRace {
    std::string Code; // its man item's
    bool Leader = false;
    int SpecialLevel = 0, DefaultLevel = 0, MagicLevel = 0;
    bool ManiPlaceholder = false;         // every magic skill counts as a specialty
    std::vector<TRuleAmount> Specialties; // skills and their highest levels
    friend bool operator==(const TRuleRace&, const TRuleRace&) = default;
};

// Everything the data file holds, in the server's table order.
struct TRuleFacts {
    std::string Name, Version, Engine;
    std::vector<std::pair<std::string, int>> Globals;
    std::vector<TRuleItem> Items;
    std::vector<TRuleSkill> Skills;
    std::vector<TRuleObject> Objects;
    std::vector<TRuleRace> Races;
    friend bool operator==(const TRuleFacts&, const TRuleFacts&) = default;
};

// The facts of one rule set with the lookups orders need. Names and codes are looked up in
// lower case; where several entries share a word, the first in table order comes first.
class TRuleBook {
public:
    explicit TRuleBook(TRuleFacts facts);
    TRuleBook(const TRuleBook&) = delete;
    TRuleBook& operator=(const TRuleBook&) = delete;

    const TRuleFacts& Facts() const { return facts_; }
    int Global(std::string_view name) const;
    const TRuleItem* Item(std::string_view code) const; // by code, any case
    const TRuleSkill* Skill(std::string_view code) const;
    const TRuleRace* Race(std::string_view code) const;
    // Every item an order word names, in table order.
    const std::vector<const TRuleItem*>& ItemsNamed(std::string_view lower) const;
    // The skill a name or code names.
    const TRuleSkill* SkillNamed(std::string_view lower) const;
    // Every object of that full name, in table order.
    const std::vector<const TRuleObject*>& ObjectsNamed(std::string_view lower) const;
    // The highest level a man of the race may reach in the skill.
    int SkillMax(const TRuleRace& race, const TRuleSkill& skill) const;

private:
    TRuleFacts facts_;
    std::unordered_map<std::string, const TRuleItem*> itemCodes_;
    std::unordered_map<std::string, const TRuleSkill*> skillCodes_;
    std::unordered_map<std::string, const TRuleSkill*> skillNames_;
    std::unordered_map<std::string, const TRuleRace*> races_;
    std::unordered_map<std::string, std::vector<const TRuleItem*>> itemWords_;
    std::unordered_map<std::string, std::vector<const TRuleObject*>> objectNames_;
};

// The rule set's facts as the program ships them.
const TRuleBook& RuleBook(TRuleSet rules);
// The rule set a report's header names: "Wyreth" and "Standard Atlantis" are the standard
// rules, "NewOrigins" New Origins; known is false for any other name, which takes the
// standard rules.
TRuleSet RuleSetNamed(std::string_view name, bool* known = nullptr);
// An order's name as the server compares it: lower case, "_" read as a blank.
std::string NameKey(std::string_view word);

// The data file's text and back. Reading raises EError naming the line it cannot read.
TRuleFacts ReadRuleFacts(std::string_view text);
std::string WriteRuleFacts(const TRuleFacts& facts);

} // namespace hq
