// The orders' arguments as the editor reads them, after the server's grammar (the check's
// own reading is OrderGrammar's; where the two differ, the check has the last word).
#include "orders/OrderPatterns.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace hq {

namespace {

// Which members count depends on Type: a Leaf uses Slot and has no Parts, the others use Parts
// alone. Opt and Rep hold exactly one part, which Compile takes as Parts[0] without a test.
struct TAst {
    enum TType { Leaf, Seq, Alt, Opt, Rep } Type = Seq;
    TSlot Slot;
    std::vector<TAst> Parts;
};

TAst Leaf(TSlotKind kind, std::string word = {}) {
    TAst a{TAst::Leaf, {kind, TNameUse::Any, std::move(word)}, {}};
    return a;
}

TAst Group(TAst::TType type, std::vector<TAst> parts) {
    return {type, {}, std::move(parts)};
}

// "<n>", "new <n>" or "faction <n> new <n>".
TAst UnitRef() {
    using K = TSlotKind;
    return Group(TAst::Alt,
                 {Leaf(K::Unit), Group(TAst::Seq, {Leaf(K::Word, "new"), Leaf(K::Number)}),
                  Group(TAst::Seq, {Leaf(K::Word, "faction"), Leaf(K::Number), Leaf(K::Word, "new"),
                                    Leaf(K::Number)})});
}

// A misspelt kind or use in a pattern throws instead of quietly giving a wrong slot. The patterns
// of OrderEntries are compiled at its first call, so the error shows up there and not when the
// order is typed.
template <class E> E Named(const std::map<std::string_view, E>& names, std::string_view word) {
    const auto it = names.find(word);
    if (it == names.end()) throw std::logic_error("order pattern: " + std::string(word));
    return it->second;
}

// Splits at the colon into kind and use: <item:give> becomes item and give, so an Item slot with
// the use Give. <unit> is the exception, as it stands for a whole group of alternatives and not
// for one slot.
TAst SlotLeaf(std::string_view token) {
    using K = TSlotKind;
    static const std::map<std::string_view, K> kinds = {
        {"n", K::Number},        {"skill", K::Skill},   {"item", K::Item},
        {"class", K::ItemClass}, {"object", K::Object}, {"step", K::MoveStep},
        {"sail", K::SailStep},   {"text", K::Text},     {"ftype", K::FactionType},
        {"bool", K::Bool}};
    using U = TNameUse;
    static const std::map<std::string_view, U> uses = {
        {"study", U::Study},     {"cast", U::Cast},           {"combat", U::Combat},
        {"forget", U::Forget},   {"give", U::Give},           {"take", U::Take},
        {"enabled", U::Enabled}, {"transport", U::Transport}, {"buy", U::Buy},
        {"sell", U::Sell},       {"produce", U::Produce},     {"withdraw", U::Withdraw},
        {"build", U::Build},     {"enter", U::Enter},         {"own", U::Own}};
    const std::string_view inner = token.substr(1, token.size() - 2);
    if (inner == "unit") return UnitRef();
    const size_t colon = inner.find(':');
    TAst a = Leaf(Named(kinds, inner.substr(0, colon)));
    if (colon != std::string_view::npos) a.Slot.Use = Named(uses, inner.substr(colon + 1));
    return a;
}

// The tokens are views into text, so text must outlive them. Marks and dots end a word without a
// space: [<step>...] gives [, <step>, ... and ].
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    auto mark = [](char c) { return c == '(' || c == ')' || c == '[' || c == ']' || c == '|'; };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
        } else if (mark(text[i])) {
            tokens.push_back(text.substr(i++, 1));
        } else if (text.substr(i, 3) == "...") {
            tokens.push_back(text.substr(i, 3));
            i += 3;
        } else {
            size_t end = i;
            while (end < text.size() && text[end] != ' ' && !mark(text[end]) &&
                   text.substr(end, 3) != "...")
                ++end;
            tokens.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return tokens;
}

// Recursive descent, one method for each level of binding: | binds loosest, then words in a row,
// then the dots, then a single word or bracket. So buy needs its round brackets, since all|<n>
// <item:buy> would read as all alone, or a number and an item.
class TParser {
public:
    explicit TParser(std::string_view text) : tokens_(Tokens(text)) {}

    TAst Parse() {
        TAst a = Alt();
        // Seq stops only at a closing bracket or |, and Alt uses up each |, so whatever is left
        // over can only be a closing bracket that nothing opened.
        if (at_ != tokens_.size()) throw std::logic_error("order pattern: stray ')' or ']'");
        return a;
    }

private:
    bool Is(std::string_view token) const { return at_ < tokens_.size() && tokens_[at_] == token; }
    void Expect(std::string_view token) {
        if (!Is(token)) throw std::logic_error("order pattern: " + std::string(token) + " missing");
        ++at_;
    }

    TAst Alt() {
        std::vector<TAst> parts{Seq()};
        while (Is("|")) {
            ++at_;
            parts.push_back(Seq());
        }
        return parts.size() == 1 ? std::move(parts[0]) : Group(TAst::Alt, std::move(parts));
    }

    TAst Seq() {
        std::vector<TAst> parts;
        while (at_ < tokens_.size() && !Is(")") && !Is("]") && !Is("|"))
            parts.push_back(Item());
        // An empty text gives a Seq without parts, which compiles to the node that follows it;
        // this is how orders without arguments, such as work, get a pattern.
        return Group(TAst::Seq, std::move(parts));
    }

    TAst Item() {
        TAst a = Atom();
        if (!Is("...")) return a;
        ++at_;
        // The dots repeat just the atom before them, so faction puts type and points in round
        // brackets to repeat them as a pair.
        return Group(TAst::Rep, {std::move(a)});
    }

    TAst Atom() {
        const std::string_view t = tokens_[at_++];
        if (t == "(" || t == "[") {
            TAst inner = Alt();
            Expect(t == "(" ? ")" : "]");
            return t == "(" ? inner : Group(TAst::Opt, {std::move(inner)});
        }
        if (t.front() == '<' && t.back() == '>') return SlotLeaf(t);
        return Leaf(TSlotKind::Word, std::string(t));
    }

    std::vector<std::string_view> tokens_;
    size_t at_ = 0;
};

} // namespace

// Compiles right to left: each part gets the node that follows it.
class TPatternBuilder {
public:
    TPatternBuilder(std::vector<TSlot>& slots, std::vector<TOrderPattern::TNode>& nodes)
        : slots_(slots), nodes_(nodes) {}

    // Nodes are named by index, not by pointer, as nodes_ may move its elements when it grows. A
    // slot of -1 marks a node that takes no word and only leads on to others.
    int Node(int slot, std::vector<int> next) {
        nodes_.push_back({slot, std::move(next)});
        return static_cast<int>(nodes_.size()) - 1;
    }

    // Returns the node where the part begins; next is the node to go to once it is done. Take one
    // [two] with accept at node 0: two becomes node 1, the option node 2 leads to 1 or 0, and one
    // becomes node 3, the start. Slots are therefore stored last word first.
    int Compile(const TAst& a, int next) {
        switch (a.Type) {
        case TAst::Leaf:
            slots_.push_back(a.Slot);
            return Node(static_cast<int>(slots_.size()) - 1, {next});
        case TAst::Seq:
            for (auto p = a.Parts.rbegin(); p != a.Parts.rend(); ++p)
                next = Compile(*p, next);
            return next;
        case TAst::Alt: {
            std::vector<int> starts;
            for (const TAst& p : a.Parts)
                starts.push_back(Compile(p, next));
            return Node(-1, std::move(starts));
        }
        case TAst::Opt:
            return Node(-1, {Compile(a.Parts[0], next), next});
        case TAst::Rep: {
            // The body needs the loop's number before the loop can know where the body starts, so
            // the loop node is made empty and filled in afterwards. Returning start and not loop
            // asks for one pass at least: <unit>... needs a unit, while the square brackets of
            // [<step>...] let it be empty.
            const int loop = Node(-1, {});
            const int start = Compile(a.Parts[0], loop);
            nodes_[static_cast<size_t>(loop)].Next = {start, next};
            return start;
        }
        }
        return next;
    }

private:
    std::vector<TSlot>& slots_;
    std::vector<TOrderPattern::TNode>& nodes_;
};

TOrderPattern::TOrderPattern(std::string_view text) {
    TPatternBuilder builder(slots_, nodes_);
    accept_ = builder.Node(-1, {});
    start_ = builder.Compile(TParser(text).Parse(), accept_);
}

const std::vector<TOrderEntry>& OrderEntries() {
    struct TRow {
        std::string_view Word, Usage;
        bool Structure = false, Offered = true;
        int Only = 0;
    };
    static const std::vector<TOrderEntry> entries = [] {
        // A bare word stands for itself and one in angle brackets for a slot, so in give, unit is
        // the word and <unit> a reference. A row with only word and usage is offered and is no
        // structure word.
        const TRow rows[] = {
            {"#atlantis", "<n> [<text>]", true},
            {"#end", "", true},
            {"address", "<text>"},
            {"advance", "[<step>...]"},
            {"annihilate", "region <n> <n> [<n>]", false, true, 2},
            {"armor", "[<item>...]"},
            {"assassinate", "<unit>"},
            {"attack", "<unit>..."},
            {"autotax", "<bool>"},
            {"avoid", "<bool>"},
            {"behind", "<bool>"},
            {"build", "[(<object>|<item:build>|help <unit>)] [complete]"},
            {"buy", "(all|<n>) <item:buy>"},
            {"cast", "<skill:cast> [<text>...]"},
            {"claim", "<n>"},
            {"combat", "[<skill:combat>]"},
            {"consume", "[(unit|faction|none)]"},
            {"declare", "(<n>|default) [(hostile|unfriendly|neutral|friendly|ally)]"},
            {"describe", "(unit|ship|building|object|structure) [<text>]"},
            {"destroy", ""},
            {"distribute", "<unit> (all|<n>) <item:transport> [except <n>]"},
            {"end", "", true},
            {"endturn", "", true},
            {"entertain", ""},
            {"enter", "<n:enter>"},
            {"evict", "<unit>..."},
            {"exchange", "<unit> <n> <item:give> <n> <item:give>"},
            {"faction", "(generic|(<ftype> <n>)...)"},
            {"find", "(all|<n>)", false, true, 1},
            {"forget", "<skill:forget>"},
            {"form", "<n>", true},
            {"give", "(<unit>|0) (unit|(all|<n:give>) [unfinished] (<item:give>|<class>) "
                     "[except <n>])"},
            {"guard", "<bool>"},
            {"hold", "<bool>"},
            {"idle", ""},
            {"join", "<unit> [(nooverload|merge)]"},
            {"leave", ""},
            {"move", "[<step>...]"},
            {"name", "(faction|unit|building|ship|object|structure|village|town|city) <text>"},
            {"noaid", "<bool>"},
            {"nocross", "<bool>"},
            {"nospoils", "", false, false},
            {"option", "(times|notimes|showattitudes|dontshowattitudes|template "
                       "(off|short|long|map))"},
            {"password", "[<text>]"},
            {"pillage", ""},
            {"prepare", "[<item:enabled>]", false, true, 2},
            {"produce", "[<n>] <item:produce>"},
            {"promote", "<unit>"},
            {"quit", "[<text>]"},
            {"restart", "[<text>]"},
            {"reveal", "[(unit|faction|none)]"},
            {"sacrifice", "<n> <item:enabled>", false, true, 2},
            {"sail", "[<sail>...]"},
            {"sell", "(all|<n>) <item:sell>"},
            {"share", "<bool>"},
            {"show", "(skill <skill> [<n>]|item <item>|object <object>)"},
            {"spoils", "(none|walk|ride|fly|swim|sail|all)"},
            {"steal", "<unit> <item>"},
            {"study", "<skill:study> [<n>]"},
            {"take", "from <unit> (all|<n:take>) [unfinished] (<item:take>|<class>) [except <n>]"},
            {"tax", ""},
            {"teach", "<unit>..."},
            {"transport", "<unit> (all|<n>) <item:transport> [except <n>]"},
            {"turn", "", true},
            {"unit", "<n:own>", true},
            {"weapon", "[<item>...]"},
            {"withdraw", "[<n>] <item:withdraw>"},
            {"work", ""},
        };
        std::vector<TOrderEntry> list;
        // Usage and pattern come from the same text, so the two cannot drift apart.
        for (const TRow& r : rows)
            list.push_back(
                {r.Word, r.Usage, r.Structure, r.Offered, r.Only, TOrderPattern(r.Usage)});
        return list;
    }();
    return entries;
}

const TOrderEntry* FindOrderEntry(std::string_view lower) {
    const auto& entries = OrderEntries();
    const auto it =
        std::lower_bound(entries.begin(), entries.end(), lower,
                         [](const TOrderEntry& e, std::string_view w) { return e.Word < w; });
    return it != entries.end() && it->Word == lower ? &*it : nullptr;
}

TPatternWalk::TPatternWalk(const TOrderPattern& pattern) : pattern_(pattern) {
    Close(pattern.Start());
}

std::vector<const TSlot*> TPatternWalk::Expected() const {
    std::vector<const TSlot*> slots;
    // states_ holds only nodes with a slot, since Close puts the others elsewhere, so the index is
    // not -1 here. The pointers lead into the pattern's own slots.
    for (int n : states_)
        slots.push_back(&pattern_.Slots()[static_cast<size_t>(pattern_.Nodes()[n].Slot)]);
    return slots;
}

// Fixed words come before names, names before numbers, and free text last. Kinds not listed get 1
// through the default, so a kind added to TSlotKind lands among the names unless it is given a
// case.
int TPatternWalk::Rank(const TSlot& slot) {
    switch (slot.Kind) {
    case TSlotKind::Word:
        return 0;
    case TSlotKind::Number:
        return 2;
    case TSlotKind::Text:
        return 3;
    default:
        return 1;
    }
}

void TPatternWalk::Close(int node) {
    // A repeat of what may be empty loops back to itself: each branch is followed once.
    std::vector<int> stack{node}, seen;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        const TOrderPattern::TNode& n = pattern_.Nodes()[static_cast<size_t>(at)];
        const bool taken = n.Slot >= 0;
        // Nodes with a slot are kept in the member, so a node reached twice stays one state; the
        // rest are only remembered for this call.
        std::vector<int>& list = taken ? states_ : seen;
        if (std::find(list.begin(), list.end(), at) != list.end()) continue;
        list.push_back(at);
        // Pushed in reverse, as the stack gives back the last one first: states_ then follows the
        // pattern's order, with all before <n> in (all|<n>).
        if (!taken)
            for (auto to = n.Next.rbegin(); to != n.Next.rend(); ++to)
                stack.push_back(*to);
    }
}

} // namespace hq
