/*
 * Holds the fixed words and numbers that the world generator and the report texts share. A row's
 * position is its id, and other code indexes the arrays with it directly, so the order of rows
 * matters as much as their content. Where Vocab.h has a matching enum, the two must be changed
 * together. Tables that open with an empty string are counted from 1 and keep 0 for none.
 */
#include "repgen/Vocab.h"

namespace hq::repgen {

// The numbers are weight, walking capacity, riding capacity and price. A row left out would still
// compile, but it would shift the later ids and leave an empty last entry. A horse weighs 50 and
// adds 70 walking, so it has 20 to spare.
const std::array<TItemWord, itCount> Items = {{
    {"leader", "leaders", "LEAD", 10, 15, 0, 120},
    {"silver", "silver", "SILV", 0, 0, 0, 1},
    {"grain", "grain", "GRAI", 5, 0, 0, 20},
    {"livestock", "livestock", "LIVE", 50, 60, 0, 22},
    {"horse", "horses", "HORS", 50, 70, 70, 50},
    {"wood", "wood", "WOOD", 50, 0, 0, 30},
    {"stone", "stone", "STON", 50, 0, 0, 30},
    {"iron", "iron", "IRON", 50, 0, 0, 40},
    {"fur", "furs", "FUR", 1, 0, 0, 40},
    {"herb", "herbs", "HERB", 0, 0, 0, 40},
    {"fish", "fish", "FISH", 1, 0, 0, 30},
    {"sword", "swords", "SWOR", 1, 0, 0, 110},
    {"spear", "spears", "SPEA", 1, 0, 0, 90},
    {"crossbow", "crossbows", "XBOW", 1, 0, 0, 90},
    {"longbow", "longbows", "LBOW", 1, 0, 0, 95},
    {"chain armor", "chain armor", "CARM", 1, 0, 0, 150},
    {"plate armor", "plate armor", "PARM", 3, 0, 0, 600},
    {"wagon", "wagons", "WAGO", 50, 0, 0, 250},
    {"pick", "picks", "PICK", 1, 0, 0, 100},
    {"axe", "axes", "AXE", 1, 0, 0, 100},
    {"wine", "wine", "WINE", 1, 0, 0, 90},
    {"spice", "spices", "SPIC", 1, 0, 0, 280},
    {"jewelry", "jewelry", "JEWE", 1, 0, 0, 700},
    {"ivory", "ivory", "IVOR", 1, 0, 0, 160},
    {"silk", "silk", "SILK", 1, 0, 0, 170},
    {"cotton", "cotton", "COTT", 1, 0, 0, 60},
    {"unfinished Longship", "unfinished Longships", "LONG", 0, 0, 0, 0},
}};

// The first nine rows live above ground, the last five below. MakeProvinces relies on these counts
// and not on the flag, so a new race means changing both places.
const std::array<TRaceWord, 14> Races = {{
    {"high elf", "high elves", "HELF", false},
    {"wood elf", "wood elves", "WELF", false},
    {"sea elf", "sea elves", "SELF", false},
    {"hill dwarf", "hill dwarves", "HDWA", false},
    {"tribesman", "tribesmen", "TMAN", false},
    {"barbarian", "barbarians", "BARB", false},
    {"nomad", "nomads", "NOMA", false},
    {"viking", "vikings", "VIKI", false},
    {"plainsman", "plainsmen", "PLAI", false},
    {"under dwarf", "under dwarves", "UDWA", true},
    {"drow elf", "drow elves", "DRLF", true},
    {"goblin", "goblins", "GBLN", true},
    {"gnoll", "gnolls", "GNOL", true},
    {"orc", "orcs", "ORC", true},
}};

// Read left to right, then down, in TSkillId order. Codes are unique only within a table: "FISH"
// is both the fish item and the fishing skill.
const std::array<TSkillWord, skCount> Skills = {{
    {"combat", "COMB", 10, false},        {"observation", "OBSE", 50, false},
    {"stealth", "STEA", 50, false},       {"tactics", "TACT", 200, false},
    {"riding", "RIDI", 10, false},        {"lumberjack", "LUMB", 10, false},
    {"quarrying", "QUAR", 10, false},     {"mining", "MINI", 10, false},
    {"farming", "FARM", 10, false},       {"ranching", "RANC", 10, false},
    {"fishing", "FISH", 10, false},       {"building", "BUIL", 10, false},
    {"shipbuilding", "SHIP", 10, false},  {"sailing", "SAIL", 10, false},
    {"entertainment", "ENTE", 10, false}, {"weaponsmith", "WEAP", 10, false},
    {"healing", "HEAL", 10, false},       {"force", "FORC", 100, true},
    {"pattern", "PATT", 100, true},       {"spirit", "SPIR", 100, true},
    {"fire", "FIRE", 100, true},          {"earthquake", "EQUA", 100, true},
    {"gate lore", "GATE", 100, true},     {"farsight", "FARS", 100, true},
    {"force shield", "FSHI", 100, true},  {"mind reading", "MIND", 100, true},
    {"illusion", "ILLU", 100, true},
}};

// UnitName is a text of its own, not the plural: giant spiders have "Spiders".
const std::array<TMonsterWord, 8> Monsters = {{
    {"wolf", "wolves", "WOLF", "Wolves", false},
    {"bear", "bears", "BEAR", "Bears", false},
    {"lizardman", "lizardmen", "LIZA", "Lizardmen", false},
    {"wild man", "wild men", "WMAN", "Wild Men", false},
    {"giant spider", "giant spiders", "GSPI", "Spiders", true},
    {"troll", "trolls", "TROL", "Trolls", true},
    {"skeleton", "skeletons", "SKEL", "Skeletons", true},
    {"giant rat", "giant rats", "GRAT", "Rats", true},
}};

// Both seas are named "ocean", so only the id or the Under column tells them apart. Tunnels are
// land with zero peasants, which leaves them without town, wages or silver in MakeRegion. A
// product of -1 must be skipped before indexing Items.
const std::array<TTerrainWord, trCount> Terrains = {{
    {"plain", true, false, 2400, {itGrain, itLivestock, itHorse}},
    {"forest", true, false, 900, {itWood, itFur, itHerb}},
    {"mountain", true, false, 600, {itIron, itStone, itLivestock}},
    {"swamp", true, false, 500, {itWood, itHerb, itLivestock}},
    {"jungle", true, false, 550, {itWood, itHerb, itFur}},
    {"desert", true, false, 400, {itIron, itStone, itHorse}},
    {"tundra", true, false, 350, {itFur, itLivestock, -1}},
    {"ocean", false, false, 0, {itFish, -1, -1}},
    {"cavern", true, true, 900, {itStone, itIron, itGrain}},
    {"underforest", true, true, 1000, {itWood, itGrain, itLivestock}},
    {"tunnels", true, true, 0, {itIron, itStone, -1}},
    {"chasm", true, true, 300, {itStone, -1, -1}},
    {"ocean", false, true, 0, {itFish, -1, -1}},
}};

// Counted from 0, unlike the tables below: January is 0.
const std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Clockwise from North, so opposite directions are three apart, such as 2 and 5. The step tables
// and exit bits in World.cpp use the same numbers.
const std::array<std::string_view, 7> DirWords = {"",      "North",     "Northeast", "Southeast",
                                                  "South", "Southwest", "Northwest"};
const std::array<std::string_view, 7> DirShorts = {"", "N", "NE", "SE", "S", "SW", "NW"};
// Indexed by a region's TownType.
const std::array<std::string_view, 4> TownWords = {"", "village", "town", "city"};
const std::array<std::string_view, 6> AttitudeWords = {"",        "Hostile",  "Unfriendly",
                                                       "Neutral", "Friendly", "Ally"};
// Slot 0 shares '-' with Neutral, so a mark cannot be turned back into one attitude.
const std::array<char, 6> AttitudeMarks = {'-', '!', '%', '-', ':', '='};

} // namespace hq::repgen
