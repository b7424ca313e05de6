#pragma once

#include <array>
#include <span>
#include <string_view>

namespace hq {

// The words of the data file's bit sets, in bit order; they are the server's own words.
inline constexpr std::array<std::string_view, 23> ItemTypeWords = {
    "normal", "advanced", "trade",   "man",  "monster",  "magic",        "weapon",     "armor",
    "mount",  "battle",   "special", "tool", "food",     "illusion",     "undead",     "demon",
    "leader", "money",    "animal",  "ship", "mageonly", "always_spoil", "never_spoil"};
inline constexpr std::array<std::string_view, 12> ItemFlagWords = {
    "cantgive",   "disabled",      "nomarket",  "orinputs",    "skillout",   "notransport",
    "manproduce", "skillout_half", "nostealth", "maintenance", "seek_altar", "no_shaft"};
inline constexpr std::array<std::string_view, 16> SkillFlagWords = {
    "magic",  "combat", "cast", "foundation", "apprentice", "disabled", "slowstudy", "battlerep",
    "notify", "damage", "fear", "mageother",  "nostudy",    "noteach",  "noexp",     "granted"};
inline constexpr std::array<std::string_view, 11> ObjectFlagWords = {
    "disabled", "nomonstergrowth", "neverdecay", "canenter",   "canmodify",   "transport",
    "group",    "keybarrier",      "sacrifice",  "grantskill", "noannihilate"};

// The bit of a word, -1 when the list lacks it.
inline int WordBit(std::span<const std::string_view> words, std::string_view word) {
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return static_cast<int>(i);
    return -1;
}

} // namespace hq
