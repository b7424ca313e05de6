#pragma once

#include <array>
#include <string>
#include <vector>

namespace hq {

struct TSkillData;

// Reference records: what the game's item, skill, object, terrain and weather
// types are. One record serves the whole game; the turns own them.
struct TData {
    bool Unseen = false; // from the default data and not yet met in a report
};

struct TItemData : TData {
    int Type = 0;
    std::string Name;
    std::string Plural;
    std::string Code;
    int Weight = 0;
    int Capacity = 0;
    int MoveType = 0;
    TSkillData* ProduceSkill = nullptr;
    TItemData* Material = nullptr;
    bool Resource = false;
    // Men for a race the record does not type but the rule set knows; no file keeps it.
    int RuleType = 0;

    explicit TItemData(std::string code) : Code(std::move(code)) {}
    int KnownType() const { return Type ? Type : RuleType; }
};

using TItemDataList = std::vector<TItemData*>;

struct TSkillData : TData {
    std::string Name;
    std::string Code;
    int Level = 0;
    std::string Description;
    bool Common = true;
    bool Magic = false;
    std::string BasedOn;
    TItemDataList Specialists; // the races that may learn it; not owned

    TSkillData(std::string code, int level) : Code(std::move(code)), Level(level) {}
};

struct TStructData : TData {
    int Type = 0;
    std::string Name;
    bool CanEnter = true;
    bool Transport = false;
    int Capacity = 0;
    int Sailors = 0;
    TItemData* ItemLink1 = nullptr;
    TSkillData* SkillLink = nullptr;
    TItemData* ItemLink2 = nullptr;
    TItemData* ItemLink3 = nullptr;
    int Size = 0;

    explicit TStructData(std::string name) : Name(std::move(name)) {}
};

struct TTerrainData : TData {
    std::string Name;
    int ImageIndex = 0;
    double MoveRate = 0;

    explicit TTerrainData(std::string name) : Name(std::move(name)) {}
};

struct TWeatherData : TData {
    std::string LastText;
    std::string NextText;
    std::string Name;
    int Icon = 0;
    double MoveRate = 0;

    explicit TWeatherData(std::string name) : Name(std::move(name)) {}
};

inline const std::array<std::string, 9> ItemTypeNames = {
    "Unknown", "Men", "Monsters", "Horses", "Wagons", "Weaponry", "Silver", "Materials", "Goods"};
inline const std::array<std::string, 4> StructTypeNames = {"Building", "Fort", "Sea Transport",
                                                           "Air Transport"};

// Item types the unit rules count.
enum ItemType { itUnknown = 0, itMen = 1, itMonsters = 2, itHorses = 3, itWagons = 4 };
// The object type that moves and so stays out of the map history.
inline constexpr int stSeaTransport = 2;

} // namespace hq
