#pragma once

#include "rules/RuleBook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

// What a word of an order must be at one place of the order: the editor's reading of the
// server's grammar, for colouring and completing. The check itself is OrderGrammar's.
enum class TSlotKind : std::uint8_t {
    Word,        // the slot's own keyword
    Number,      // any number; Use tells what it counts
    Unit,        // a unit number, not 0
    Skill,       // an enabled skill
    Item,        // an item the order's parser takes
    ItemClass,   // "weapons", "men": after "all"
    Object,      // an object's full name
    MoveStep,    // a direction, IN, OUT, PAUSE or an object's number
    SailStep,    // a direction or PAUSE
    Text,        // any word
    FactionType, // the rule set's faction types
    Bool
};

// What the order does with what it names: which names fit, and which the completion offers
// first.
enum class TNameUse : std::uint8_t {
    Any,
    Study,
    Cast,
    Combat,
    Forget,
    Give,
    Take,
    Enabled,
    Transport,
    Buy,
    Sell,
    Produce,
    Withdraw,
    Build,
    Enter, // an object of the region, by number
    Own    // one of the player's units, by number
};

struct TSlot {
    TSlotKind Kind = TSlotKind::Text;
    TNameUse Use = TNameUse::Any;
    std::string Word;
};

// An order's arguments as a small pattern: keywords, <slots> (<item:give>), [optional],
// (a|b) and repeats (x...); compiled into states that a walk steps through word by word.
class TOrderPattern {
public:
    explicit TOrderPattern(std::string_view text);

    struct TNode {
        int Slot = -1; // index into Slots(); -1: a branch to Next only
        std::vector<int> Next;
    };
    const std::vector<TSlot>& Slots() const { return slots_; }
    const std::vector<TNode>& Nodes() const { return nodes_; }
    int Start() const { return start_; }
    int Accept() const { return accept_; }

private:
    std::vector<TSlot> slots_;
    std::vector<TNode> nodes_;
    int start_ = 0;
    int accept_ = 0;
};

// An order word as the editor knows it.
struct TOrderEntry {
    std::string_view Word;
    std::string_view Usage; // its arguments, as the pattern
    bool Structure = false; // unit, form, end, turn, endturn, #atlantis, #end
    bool Offered = true;    // the completion offers it
    int Only = 0;           // 1: the standard rules only, 2: New Origins only
    TOrderPattern Pattern;
    bool In(TRuleSet rules) const {
        return Only == 0 || (Only == 1) == (rules == TRuleSet::Standard);
    }
};
const std::vector<TOrderEntry>& OrderEntries();
// The entry of a lower-case order word; nullptr for none.
const TOrderEntry* FindOrderEntry(std::string_view lower);

// A walk through an order's pattern: which slots the next word may fill, and on over it.
class TPatternWalk {
public:
    explicit TPatternWalk(const TOrderPattern& pattern);
    // The slots the next word may fill, in the pattern's order.
    std::vector<const TSlot*> Expected() const;
    // Moves on over a word that fills the slots `fits` says; the best of them (a keyword
    // before a name, a name before a number, a number before any text), nullptr when it fits
    // none, after which the walk expects nothing.
    template <class F> const TSlot* Step(F&& fits) {
        const TSlot* best = nullptr;
        std::vector<int> next;
        for (int n : states_) {
            const TSlot& slot = pattern_.Slots()[static_cast<size_t>(pattern_.Nodes()[n].Slot)];
            if (!fits(slot)) continue;
            if (!best || Rank(slot) < Rank(*best)) best = &slot;
            for (int to : pattern_.Nodes()[n].Next)
                next.push_back(to);
        }
        states_.clear();
        for (int to : next)
            Close(to);
        return best;
    }

private:
    static int Rank(const TSlot& slot);
    void Close(int node);

    const TOrderPattern& pattern_;
    std::vector<int> states_; // the nodes that take a word
};

} // namespace hq
