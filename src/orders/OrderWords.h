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

// A word of an order line and where it stands: [Start, End) takes in its quotes, Text does
// not.
struct TWordPlace {
    size_t Start = 0;
    size_t End = 0;
    std::string_view Text;
    bool Quoted = false;
};
// Where the repeat mark and the comment of a line stand; npos for none.
struct TLineMarks {
    size_t Repeat = std::string_view::npos;
    size_t Comment = std::string_view::npos;
};

// Takes a line apart as SplitOrder does, handing each word to `word` in turn; one reading of
// a line for the check and the editor alike.
template <class F> TLineMarks ScanOrderLine(std::string_view line, F&& word) {
    TLineMarks marks;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    size_t i = 0;
    while (i < line.size() && blank(line[i]))
        ++i;
    if (i < line.size() && line[i] == '@') marks.Repeat = i++;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i]))
            ++i;
        if (i >= line.size()) break;
        if (line[i] == ';') {
            marks.Comment = i;
            break;
        }
        TWordPlace w;
        w.Start = i;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            const size_t end = close == std::string_view::npos ? line.size() : close;
            w.Text = line.substr(i + 1, end - i - 1);
            w.Quoted = true;
            i = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            while (i < line.size() && !blank(line[i]) && line[i] != ';')
                ++i;
            w.Text = line.substr(w.Start, i - w.Start);
        }
        w.End = i;
        word(w);
    }
    return marks;
}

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
    // What only the reports know, in the order they first told it.
    const std::deque<TRuleItem>& ReportedItems() const { return items_; }
    const std::deque<TRuleSkill>& ReportedSkills() const { return skills_; }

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
