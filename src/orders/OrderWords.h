#pragma once

#include "orders/RuleSet.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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

// How an order looks an item up, as the server's parsers do: any item, an enabled one, one
// a unit may give away, one that may be transported.
enum class TItemParse { Any, Enabled, Giveable, Transportable };

// The items, skills and objects an order may name: the rule set's, and what the game's
// reports describe that the rule set does not know (a game of a fork has items of its own).
// Words are compared as the server compares them (any case, "_" as a blank).
class TOrderNames {
public:
    TOrderNames(TRuleSet rules, const TGame* game);

    TRuleSet Rules() const { return rules_; }
    const TRuleBook& Book() const { return book_; }
    // The item the word names for the parser; nullptr for none.
    const TRuleItem* Item(std::string_view word, TItemParse parse) const;
    // An item of the rule set or the reports by its code, enabled or not.
    const TRuleItem* ItemByCode(std::string_view code) const;
    // The enabled skill of that name or code; nullptr for none.
    const TRuleSkill* Skill(std::string_view word) const;
    const TRuleSkill* SkillByCode(std::string_view code) const;
    // The enabled object of that full name; nullptr for none.
    const TRuleObject* Object(std::string_view word) const;

private:
    TRuleSet rules_;
    const TRuleBook& book_;
    // What only the reports know, with the lookups of it.
    std::deque<TRuleItem> items_;
    std::deque<TRuleSkill> skills_;
    std::unordered_map<std::string, const TRuleItem*> itemWords_;
    std::unordered_map<std::string, const TRuleSkill*> skillWords_;
};

std::string ToLower(std::string_view text);
// "-12", "7": digits filling the word, with an optional minus.
bool IsNumberWord(std::string_view word);
int NumberOf(std::string_view word);

} // namespace hq
