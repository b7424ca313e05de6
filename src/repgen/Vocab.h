#pragma once

#include <array>
#include <string_view>

namespace hq::repgen {

// The game's words that every report shares: items, races, skills, terrains.

struct TItemWord {
    std::string_view Name, Plural, Code;
    int Weight;
    int Walk; // walking capacity it adds (men and beasts)
    int Ride;
    int Price; // base market price
};

enum TItemId {
    itLeader,
    itSilver,
    itGrain,
    itLivestock,
    itHorse,
    itWood,
    itStone,
    itIron,
    itFur,
    itHerb,
    itFish,
    itSword,
    itSpear,
    itCrossbow,
    itLongbow,
    itChainArmor,
    itPlateArmor,
    itWagon,
    itPick,
    itAxe,
    itWine,
    itSpice,
    itJewelry,
    itIvory,
    itSilk,
    itCotton,
    itLongship,
    itCount
};

struct TRaceWord {
    std::string_view Name, Plural, Code;
    bool Under; // lives below ground
};

struct TSkillWord {
    std::string_view Name, Code;
    int Cost; // silver per month of study
    bool Magic;
};

enum TSkillId {
    skCombat,
    skObservation,
    skStealth,
    skTactics,
    skRiding,
    skLumberjack,
    skQuarrying,
    skMining,
    skFarming,
    skRanching,
    skFishing,
    skBuilding,
    skShipbuilding,
    skSailing,
    skEntertainment,
    skWeaponsmith,
    skHealing,
    skForce,
    skPattern,
    skSpirit,
    skFire,
    skEarthquake,
    skGateLore,
    skFarsight,
    skForceShield,
    skMindReading,
    skIllusion,
    skCount
};

struct TMonsterWord {
    std::string_view Name, Plural, Code, UnitName;
    bool Under;
};

struct TTerrainWord {
    std::string_view Name;
    bool Land;
    bool Under;
    int Peasants;                // typical peasants of a region without a settlement; 0 = none
    std::array<int, 3> Products; // item ids, -1 = none
};

enum TTerrainId {
    trPlain,
    trForest,
    trMountain,
    trSwamp,
    trJungle,
    trDesert,
    trTundra,
    trOcean,
    trCavern,
    trUnderforest,
    trTunnels,
    trChasm,
    trUnderSea,
    trCount
};

extern const std::array<TItemWord, itCount> Items;
extern const std::array<TRaceWord, 14> Races;
extern const std::array<TSkillWord, skCount> Skills;
extern const std::array<TMonsterWord, 8> Monsters;
extern const std::array<TTerrainWord, trCount> Terrains;
extern const std::array<std::string_view, 12> MonthNames;
extern const std::array<std::string_view, 7> DirWords;      // 1..6, North ... Northwest
extern const std::array<std::string_view, 7> DirShorts;     // 1..6, N ... NW
extern const std::array<std::string_view, 4> TownWords;     // 1..3, village, town, city
extern const std::array<std::string_view, 6> AttitudeWords; // 1..5, Hostile ... Ally
extern const std::array<char, 6> AttitudeMarks;             // 1..5, '!' '%' '-' ':' '='

} // namespace hq::repgen
