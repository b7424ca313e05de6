#pragma once

#include <array>
#include <string>

namespace hq {

// Word tables of the game. Tables indexed from 1 keep an empty entry 0.
inline const std::array<std::string, 6> AttitudeNames = {"",        "Hostile",  "Unfriendly",
                                                         "Neutral", "Friendly", "Ally"};
inline const std::array<std::string, 7> DirNames = {"",      "North",     "Northeast", "Southeast",
                                                    "South", "Southwest", "Northwest"};
inline const std::array<std::string, 7> DirShort = {"", "N", "NE", "SE", "S", "SW", "NW"};
inline const std::array<std::string, 9> FlagNames = {
    "",         "taxing",           "avoiding",          "behind",        "holding",
    "on guard", "receiving no aid", "revealing faction", "revealing unit"};
inline const std::array<std::string, 9> FlagOrders = {
    "", "autotax", "avoid", "behind", "hold", "guard", "noaid", "reveal faction", "reveal unit"};
inline const std::array<std::string, 3> ConsumeNames = {"silver", "unit's food", "faction's food"};
inline const std::array<std::string, 4> TownTypeNames = {"", "village", "town", "city"};
inline const std::array<std::string, 4> MoveNames = {"none", "walking", "riding", "flying"};
inline const std::array<std::string, 3> FoundationSkills = {"force", "pattern", "spirit"};

// Regions or mages allowed per faction point, indexed by points 0..5.
inline constexpr std::array<int, 6> WarLimits = {0, 10, 24, 40, 60, 100};
inline constexpr std::array<int, 6> TradeLimits = {0, 10, 24, 40, 60, 100};
inline constexpr std::array<int, 6> MagicLimits = {0, 1, 2, 3, 5, 7};

inline constexpr int FlagAvoiding = 2;
inline constexpr int FlagOnGuard = 5;
inline constexpr int FlagRevealFaction = 7;
inline constexpr int FlagRevealUnit = 8;
// Terrain of the region between the worlds; it never enters the history.
inline const std::string NexusTerrain = "nexus";

} // namespace hq
