#pragma once

#include <array>
#include <string>
#include <vector>

namespace hq {

struct TSkillData;

// Item types in the order of ItemTypeNames, which is how the data files number them.
enum class ItemType { Unknown, Men, Monsters, Horses, Wagons, Weaponry, Silver, Materials, Goods };
inline constexpr int ItemTypeCount = 9;
// The type of a number from a file or a list; a number outside the types is Unknown.
constexpr ItemType ItemTypeOf(int number) {
    return number >= 0 && number < ItemTypeCount ? static_cast<ItemType>(number)
                                                 : ItemType::Unknown;
}
constexpr int ItemTypeNumber(ItemType type) {
    return static_cast<int>(type);
}
inline const std::array<std::string, ItemTypeCount> ItemTypeNames = {
    "Unknown", "Men", "Monsters", "Horses", "Wagons", "Weaponry", "Silver", "Materials", "Goods"};

// Reference records: what the game's item, skill, object, terrain and weather
// types are. One record serves the whole game; the turns own them.
struct TData {
    bool Unseen = false; // from the default data and not yet met in a report
};

struct TItemData : TData {
    ItemType Type = ItemType::Unknown;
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
    ItemType RuleType = ItemType::Unknown;

    explicit TItemData(std::string code) : Code(std::move(code)) {}
    ItemType KnownType() const { return Type != ItemType::Unknown ? Type : RuleType; }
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

inline const std::array<std::string, 4> StructTypeNames = {"Building", "Fort", "Sea Transport",
                                                           "Air Transport"};

// The object type that moves and so stays out of the map history.
inline constexpr int stSeaTransport = 2;

} // namespace hq
