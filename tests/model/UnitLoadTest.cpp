/*
 * Checks the figures worked out from a unit's items: weights, capacities, the way it can move, its
 * race, and whether it counts as a monster or a scout. Units are built from a shared set of item
 * types whose round numbers let the expected values be worked out by hand. The later tests add up
 * units inside an object or a region and check the weight sheet, which shows the same figures as
 * text. Sums and products beyond the int range must stop at its ends, so several cases use items
 * of extreme weight.
 */
#include "model/UnitLoad.h"

#include "model/WordTables.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace hq;

namespace {

// The move type defaults to 0, as for wagons and goods, which give no way of moving themselves.
TItemData MakeItem(const char* code, ItemType type, int weight, int capacity, int move = 0) {
    TItemData d(code);
    d.Type = type;
    d.Weight = weight;
    d.Capacity = capacity;
    d.MoveType = move;
    return d;
}

// Item types as a game's data would give them.
TItemData Man = MakeItem("LEAD", ItemType::Men, 10, 5, 1);
TItemData Elf = MakeItem("HELF", ItemType::Men, 10, 5, 1);
TItemData Horse = MakeItem("HORS", ItemType::Horses, 50, 70, 2);
TItemData Pegasus = MakeItem("PEGA", ItemType::Horses, 50, 100, 3);
TItemData Wagon = MakeItem("WAGO", ItemType::Wagons, 50, 250);
TItemData Cart = MakeItem("CART", ItemType::Wagons, 20, 100);
TItemData Goods = MakeItem("IRON", ItemType::Goods, 1, 0);
TItemData Sword = MakeItem("SWOR", ItemType::Weaponry, 1, 0);
TItemData Ghost = MakeItem("GHOS", ItemType::Men, 0, 0); // every weight 0
TItemData Wolf = MakeItem("WOLF", ItemType::Monsters, 10, 5, 1);
// At the ends of the int range.
constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();
// Weight and capacity are already at the limit, so an amount of 2 would overflow the product
// before anything is summed.
TItemData Giant = MakeItem("GIAN", ItemType::Men, Max, Max, 1);
TItemData Heavy = MakeItem("HEAV", ItemType::Horses, Max, Max, 2);
TItemData BigWagon = MakeItem("BIGW", ItemType::Wagons, Max, Max);
// Its weight is the smallest int, to reach the lower limit as the others reach the upper.
TItemData Negative = MakeItem("NEGA", ItemType::Goods, Min, 0);

// Entries keep the given order, which matters for mounts and wagons. The unit only points to the
// item types, so these must outlive it.
TUnit MakeUnit(std::vector<std::pair<TItemData*, int>> items) {
    TUnit u;
    for (auto& [data, amount] : items)
        u.Items.push_back({data, amount, 0});
    return u;
}

using UnitRulesTest = ::testing::Test;

} // namespace

// Each horse draws one wagon, in list order. In the first case two of three wagons are hitched,
// which gives a capacity of 2 * 250 = 500 and leaves one loose, weighing 50. Cargo is that loose
// wagon plus goods, and the walking capacity is 50 for the men, 140 for the horses and 500 for the
// wagons, 690 in all. To ride, the men's weight counts as load too: 10 + 60 just fits a horse's
// 70, while 10 + 61 forces the unit to walk.
TEST_F(UnitRulesTest, LoadAndMovement) {
    struct Case {
        const char* name;
        std::vector<std::pair<TItemData*, int>> items;
        // In the last case each entry is limited before the sum: the largest int plus the smallest
        // gives -1. Limiting only the final sum would give another figure.
        int total, loose, hitched, cargo, walk, move;
    } cases[] = {
        {"men horses wagons", {{&Man, 10}, {&Horse, 2}, {&Wagon, 3}}, 350, 50, 500, 50, 690, 1},
        {"overloaded",
         {{&Man, 10}, {&Horse, 2}, {&Wagon, 3}, {&Goods, 1000}},
         1350,
         50,
         500,
         1050,
         690,
         0},
        {"weightless, no horses", {{&Ghost, 4}}, 0, 0, 0, 0, 0, 1},
        {"nothing at all", {}, 0, 0, 0, 0, 0, 1},
        {"riding", {{&Man, 1}, {&Horse, 1}}, 60, 0, 0, 0, 75, 2},
        {"riding at full load", {{&Man, 1}, {&Horse, 1}, {&Goods, 60}}, 120, 0, 0, 60, 75, 2},
        {"walking past the horses' load",
         {{&Man, 1}, {&Horse, 1}, {&Goods, 61}},
         121,
         0,
         0,
         61,
         75,
         1},
        {"flying", {{&Man, 2}, {&Pegasus, 2}}, 120, 0, 0, 0, 210, 3},
        {"first mount decides", {{&Man, 1}, {&Pegasus, 1}, {&Horse, 1}}, 110, 0, 0, 0, 175, 3},
        {"walking at full load", {{&Man, 2}, {&Sword, 10}}, 30, 0, 0, 10, 10, 1},
        {"one over", {{&Man, 2}, {&Sword, 11}}, 31, 0, 0, 11, 10, 0},
        {"wagons without horses", {{&Man, 1}, {&Wagon, 2}}, 110, 100, 0, 100, 5, 0},
        {"cart listed first", {{&Horse, 1}, {&Cart, 1}, {&Wagon, 1}}, 120, 50, 100, 50, 170, 2},
        {"wagon listed first", {{&Horse, 1}, {&Wagon, 1}, {&Cart, 1}}, 120, 20, 250, 20, 320, 2},
        {"split entry", {{&Horse, 3}, {&Wagon, 2}, {&Cart, 2}}, 290, 20, 600, 20, 810, 2},
        // Figures that would overflow stop at the largest or smallest int.
        {"many men", {{&Man, Max}, {&Man, Max}}, Max, 0, 0, 0, Max, 1},
        {"giants", {{&Giant, 2}}, Max, 0, 0, 0, Max, 1},
        {"heavy horses and wagons",
         {{&Heavy, Max}, {&BigWagon, Max}, {&BigWagon, Max}},
         Max,
         Max,
         Max,
         0,
         Max,
         2},
        {"negative weights", {{&Negative, Max}, {&Negative, Max}}, Min, 0, 0, Min, 0, 1},
        {"both ends", {{&Giant, Max}, {&Negative, Max}}, -1, 0, 0, Min, Max, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUnit u = MakeUnit(c.items);
        EXPECT_EQ(TotalWeight(u), c.total);
        EXPECT_EQ(LooseWagonsWeight(u), c.loose);
        EXPECT_EQ(HitchedWagonsCapacity(u), c.hitched);
        EXPECT_EQ(CargoWeight(u), c.cargo);
        EXPECT_EQ(WalkCapacity(u), c.walk);
        // The mode is also an index into MoveNames, used for the failure message.
        EXPECT_EQ(MoveMode(u), c.move) << MoveNames[c.move];
    }
}

// Sums run over all entries of a type: 10 men and 2 elves make 12, and the horses carry 2 * 70 +
// 100 = 240. The wagon capacity of 3 * 250 counts each wagon, hitched or not.
TEST_F(UnitRulesTest, CountsByType) {
    TUnit u = MakeUnit({{&Man, 10}, {&Elf, 2}, {&Horse, 2}, {&Pegasus, 1}, {&Wagon, 3}});
    EXPECT_EQ(CountItems(u, ItemType::Men), 12);
    EXPECT_EQ(CountItems(u, ItemType::Horses), 3);
    EXPECT_EQ(CountItems(u, ItemType::Monsters), 0);
    EXPECT_EQ(TypeWeight(u, ItemType::Men), 120);
    EXPECT_EQ(TypeCapacity(u, ItemType::Horses), 240);
    EXPECT_EQ(TypeCapacity(u, ItemType::Wagons), 750);
    EXPECT_EQ(ItemWeight(u.Items[4]), 150);
    EXPECT_EQ(ItemCapacity(u.Items[4]), 750);

    // Each amount fits an int but their sum does not, so the count itself must be limited too.
    TUnit crowd = MakeUnit({{&Man, Max}, {&Elf, Max}, {&Giant, Max}});
    EXPECT_EQ(CountItems(crowd, ItemType::Men), Max);
    EXPECT_EQ(TypeWeight(crowd, ItemType::Men), Max);
    EXPECT_EQ(TypeCapacity(crowd, ItemType::Men), Max);
    EXPECT_EQ(ItemWeight(crowd.Items[2]), Max);
}

// The race is the unit's one item type of kind Men, wherever it stands in the list and whatever
// its amount. Without men, or with two kinds of them, there is no single answer and the result is
// null.
TEST_F(UnitRulesTest, UnitRace) {
    EXPECT_EQ(UnitRace(MakeUnit({})), nullptr);
    EXPECT_EQ(UnitRace(MakeUnit({{&Horse, 1}})), nullptr);
    EXPECT_EQ(UnitRace(MakeUnit({{&Elf, 1}})), &Elf);
    EXPECT_EQ(UnitRace(MakeUnit({{&Horse, 3}, {&Elf, 5}, {&Sword, 5}})), &Elf);
    EXPECT_EQ(UnitRace(MakeUnit({{&Man, 1}, {&Elf, 1}})), nullptr);
}

TEST_F(UnitRulesTest, StructLoadCountsEveryItemInside) {
    TStruct ship;
    EXPECT_EQ(StructLoad(ship), 0);
    TUnit a = MakeUnit({{&Man, 2}, {&Horse, 1}});
    TUnit b = MakeUnit({{&Wagon, 1}, {&Goods, 7}});
    ship.Units = {&a, &b};
    // Unit a weighs 2 * 10 + 50 = 70 and unit b 50 + 7 = 57.
    EXPECT_EQ(StructLoad(ship), 70 + 57);

    TUnit giants = MakeUnit({{&Giant, Max}});
    TUnit light = MakeUnit({{&Negative, Max}});
    // One such unit already weighs the largest int, so adding the next must not wrap round.
    ship.Units = {&giants, &giants, &giants};
    EXPECT_EQ(StructLoad(ship), Max);
    ship.Units = {&light, &light};
    EXPECT_EQ(StructLoad(ship), Min);
}

// A monster unit needs three things: the faction with number 0, an item of type Monsters, and no
// men. The cases drop one of these at a time, and the last has no items at all.
TEST_F(UnitRulesTest, MonstersAndScouts) {
    TFaction unknown; // number 0
    TFaction known;
    known.Num = 4;
    struct Case {
        const char* name;
        TFaction* faction;
        std::vector<std::pair<TItemData*, int>> items;
        bool monster;
    } cases[] = {
        {"wolves", &unknown, {{&Wolf, 5}}, true},
        {"wolves led by a man", &unknown, {{&Wolf, 5}, {&Man, 1}}, false},
        {"a faction's wolves", &known, {{&Wolf, 5}}, false},
        {"unknown men", &unknown, {{&Man, 3}}, false},
        {"nothing", &unknown, {}, false},
    };
    TRegion region;
    int monsters = 0;
    std::vector<TUnit> units;
    units.reserve(std::size(cases));
    for (const Case& c : cases) {
        units.push_back(MakeUnit(c.items));
        units.back().Faction = c.faction;
        EXPECT_EQ(IsMonster(units.back()), c.monster) << c.name;
        monsters += c.monster;
    }
    // Spreads the five units over three faction entries, two to an entry, so the count has to go
    // through several entries. The addresses are taken once the vector is filled, as growth could
    // move the units.
    for (size_t i = 0; i < units.size(); ++i) {
        if (i % 2 == 0 || !region.LocalFactions.size()) region.LocalFactions.emplace_back();
        region.LocalFactions.back().Units.push_back(&units[i]);
    }
    EXPECT_EQ(CountMonsters(region), monsters);
    EXPECT_EQ(CountMonsters(TRegion()), 0);

    // A scout has at most as many men as the setting, and horses do not count. A setting of 0 or
    // less turns the rule off, even for a unit without men.
    struct ScoutCase {
        int setting, men;
        bool scout;
    } scouts[] = {
        {1, 1, true},  {1, 2, false}, {1, 0, true},   {3, 3, true},
        {0, 1, false}, {0, 0, false}, {-1, 0, false},
    };
    for (const ScoutCase& s : scouts) {
        TUnit u = MakeUnit({{&Man, s.men}, {&Horse, 2}});
        // No men means no entry for them at all, rather than an entry with amount 0.
        if (s.men == 0) u = MakeUnit({{&Horse, 2}});
        EXPECT_EQ(IsScout(u, s.setting), s.scout) << s.setting << " " << s.men;
    }
}

// Walking, riding, transport and wagon rows; a transport's row measures the load of all
// aboard against its capacity, any other object's row the unit's own.
TEST_F(UnitRulesTest, WeightSheetRows) {
    // The caravan's riding load of 250 is 100 for the men plus 150 for its three wagons, against
    // 140 for the horses. Aboard, its 350 and the crew's 20 + 12 make 382, set against the ship's
    // 150. A capacity stays blank where there are no horses or no transport.
    TStructData longship("Longship"), tower("Tower");
    longship.Transport = true;
    longship.Capacity = 150;
    TStruct ship, keep;
    ship.Data = &longship;
    keep.Data = &tower;
    TUnit crew = MakeUnit({{&Man, 2}, {&Goods, 12}});
    ship.Units = {&crew};
    struct Case {
        const char* name;
        std::vector<std::pair<TItemData*, int>> items;
        TStruct* object;
        TWeightSheet sheet;
    } cases[] = {
        // 10 men, 2 horses, 3 wagons: one wagon loose, two hitched.
        {"caravan",
         {{&Man, 10}, {&Horse, 2}, {&Wagon, 3}},
         nullptr,
         {{{"0", "50", "690"}, {"100", "250", "140"}, {"100", "350", ""}, {"50/150", "", ""}}}},
        {"caravan aboard",
         {{&Man, 10}, {&Horse, 2}, {&Wagon, 3}},
         &ship,
         {{{"0", "50", "690"},
           {"100", "250", "140"},
           {"100", "350/382", "150"},
           {"50/150", "", ""}}}},
        {"no horses in a tower",
         {{&Man, 1}, {&Sword, 1}},
         &keep,
         {{{"1", "1", "5"}, {"10", "11", ""}, {"0", "11", ""}, {"0/0", "", ""}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUnit u = MakeUnit(c.items);
        u.Struct = c.object;
        // The sheet reads the load aboard from the ship's own list, so setting the unit's object
        // is not enough. The unit lives for one pass only, hence the list is set anew.
        if (c.object == &ship) ship.Units = {&crew, &u};
        EXPECT_EQ(WeightSheet(u), c.sheet);
    }
}

// The load is the number after the slash, or the whole text without one, and an empty text
// measures 0. Equal figures are not an overload, and a blank capacity means there is no limit to
// exceed: "350/382" against "150" compares 382 with 150, while "50/150" against a blank passes.
TEST_F(UnitRulesTest, OverloadedComparesCanCarryWithTheLoadAfterTheSlash) {
    struct Case {
        const char *load, *capacity;
        int measured;
        bool overloaded;
    } cases[] = {
        {"20", "19", 20, true},        {"20", "20", 20, false},    {"20", "", 20, false},
        {"350/382", "150", 382, true}, {"50/150", "", 150, false}, {"", "0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.load) + " against " + c.capacity);
        EXPECT_EQ(WeightSheetLoad(c.load), c.measured);
        EXPECT_EQ(Overloaded(c.load, c.capacity), c.overloaded);
    }
}
