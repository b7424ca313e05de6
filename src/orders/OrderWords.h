#pragma once

#include "orders/RuleSet.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace hq {

class TGame;

// An order line taken apart as the server reads it: blanks and tabs separate words, a
// double-quoted text is one word, ";" outside quotes starts a comment, "@" in front is the
// repeat mark. Words keep their case; Lower holds them in lower case for comparing.
struct TOrderWords {
    std::vector<std::string> Words;
    std::vector<std::string> Lower;
    bool Repeat = false;
    size_t size() const { return Words.size(); }
    bool empty() const { return Words.empty(); }
};
TOrderWords SplitOrder(std::string_view line);

// The names the server knows for a rule set, widened by what the game's own reference data
// knows (its items and skills by code, name and plural), all in lower case.
struct TOrderNames {
    std::unordered_set<std::string> Skills;
    std::unordered_set<std::string> Items;
    std::unordered_set<std::string> MagicSkills;
    bool IsSkill(std::string_view lower) const;
    bool IsItem(std::string_view lower) const;
};
TOrderNames KnownNames(TRuleSet rules, const TGame* game);

std::string ToLower(std::string_view text);
// "-12", "7": digits filling the word, with an optional minus.
bool IsNumberWord(std::string_view word);
int NumberOf(std::string_view word);

} // namespace hq
