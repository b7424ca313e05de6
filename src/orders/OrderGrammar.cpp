// The order words and their arguments as the game server's check reads them. Where the
// server's words are not known, the message says what the order needs.
#include "orders/GrammarContext.h"

#include <array>

namespace hq {

bool TGrammarCtx::Bool(size_t i) const {
    return OneOf(i, BoolWords);
}

// A missing word matches nothing and gives false, so a rule whose argument may be left out has to
// test Has first, as consume does; spoils does not, and so turns down a bare SPOILS.
bool TGrammarCtx::OneOf(size_t i, std::span<const std::string_view> words) const {
    if (!Has(i)) return false;
    for (std::string_view w : words)
        if (L(i) == w) return true;
    return false;
}

namespace {

// The month-long mark is set before any word is read, so a bad direction leaves it standing.
// Reading stops at the first bad word, which gives one warning at most, and a bare MOVE gives
// none. With sail set, in, out and numbers are bad: move n 3 in passes, while sail n 3 warns about
// '3'.
void Directions(TGrammarCtx& c, bool sail) {
    c.V.MonthLong = true;
    for (size_t i = 1; i < c.O.size(); ++i) {
        const std::string& w = c.L(i);
        const bool ok =
            DirectionOf(w) != 0 || w == "p" || w == "pause" ||
            (!sail && (w == "in" || w == "out" || (IsNumberWord(w) && NumberOf(w) != 0)));
        if (!ok) {
            c.Say("Warning, bad direction '" + c.O.Words[i] + "'.");
            return;
        }
    }
}

// An order that needs a unit first.
TOrderRule NeedsUnit(std::string usage) {
    // usage is captured by value because the rule is called after NeedsUnit has returned and its
    // parameter is gone. The number read into n is dropped; only the count of words matters, so
    // new 3 does as well as 3.
    return [usage](TGrammarCtx& c) {
        int n = 0;
        if (!ReadUnitRef(c.O, 1, n)) c.Say(usage);
    };
}

// A month-long order without arguments.
void MonthLong(TGrammarCtx& c) {
    c.V.MonthLong = true;
}

// GENERIC ends the check at once, whatever follows it. Otherwise the words are type and points in
// turn, and the first bad pair ends the reading, so the total is judged only when each pair was
// good. A type given twice simply counts twice.
void Faction(TGrammarCtx& c) {
    if (c.OneOf(1, {"generic"})) return;
    const bool no = c.NewOrigins();
    const std::string example = no ? "FACTION MARTIAL 3 MAGIC 2" : "FACTION WAR 2 TRADE 3";
    if (!c.Has(1)) {
        c.Say("give GENERIC or the points of each type, e.g. " + example + ".");
        return;
    }
    int points = 0;
    for (size_t i = 1; i < c.O.size(); i += 2) {
        if (!c.OneOf(i, FactionTypeWords(c.Names.Rules()))) {
            c.Say("Bad faction type.");
            return;
        }
        if (!c.Number(i + 1, 0)) {
            c.Say("'" + c.O.Words[i] + "' needs its points, e.g. " + example + ".");
            return;
        }
        points += NumberOf(c.L(i + 1));
    }
    // The limit itself is allowed: war 2 trade 3 makes 5 and passes, war 3 trade 3 makes 6 and
    // gets the message.
    if (points > FactionPointLimit)
        c.Say(std::to_string(points) + " points are more than the " +
              std::to_string(FactionPointLimit) + " a faction may have.");
}

// Only TEMPLATE has a second word to check, so it has a branch of its own; words after an accepted
// option are not read, and option times now passes.
void Option(TGrammarCtx& c) {
    const char* options = "TIMES, NOTIMES, SHOWATTITUDES, DONTSHOWATTITUDES or TEMPLATE";
    if (!c.Has(1)) {
        c.Say(std::string("no option given: use ") + options + ".");
    } else if (c.OneOf(1, {"template"})) {
        if (!c.OneOf(2, {"off", "short", "long", "map"}))
            c.Say("give the template type: TEMPLATE OFF, SHORT, LONG or MAP.");
    } else if (!c.OneOf(1, {"times", "notimes", "showattitudes", "dontshowattitudes"})) {
        c.Say("unknown option '" + c.O.Words[1] + "': use " + options + ".");
    }
}

void Show(TGrammarCtx& c) {
    if (!c.OneOf(1, {"skill", "item", "object"}) || !c.Has(2))
        c.Say("say what to show: SHOW SKILL <skill> <level>, SHOW ITEM <item> or SHOW OBJECT "
              "<object>.");
}

void Declare(TGrammarCtx& c) {
    // The faction is judged before the attitude, so an order with both wrong gets one message. A
    // number may stand without an attitude, but default may not: declare 12 passes, declare
    // default does not.
    if (!c.Has(1) || (c.L(1) != "default" && !IsNumberWord(c.L(1))))
        c.Say("Non-existent faction.");
    else if (c.Has(2) && !c.OneOf(2, {"hostile", "unfriendly", "neutral", "friendly", "ally"}))
        c.Say("Bad attitude.");
    else if (!c.Has(2) && c.L(1) == "default")
        c.Say("No attitude given.");
}

void Name(TGrammarCtx& c) {
    if (!c.OneOf(1, {"faction", "unit", "building", "ship", "object", "structure", "village",
                     "town", "city"}))
        c.Say("Can't name that.");
    else if (!c.Has(2)) // a quoted empty name is a name
        c.Say("No name given.");
}

// A missing word and an unknown one get the same text. Names.Skill also turns down a skill the
// rule set knows but disables, so that one counts as unknown too.
void Skill(TGrammarCtx& c, const std::string& unknown) {
    if (!c.Has(1) || !c.Names.Skill(c.L(1))) c.Error(unknown);
}

// TAX and PILLAGE exclude each other; in New Origins they are month-long, and repeating one
// keeps it.
void Taxing(TGrammarCtx& c) {
    if (c.NewOrigins()) c.V.MonthLong = true;
}

void AddPlainRules(TOrderRules& m) {
    auto bare = [](TGrammarCtx&) {};
    for (const char* w :
         {"armor", "weapon", "attack", "evict", "destroy", "leave", "password", "quit", "restart"})
        m[w] = bare;
    for (const char* w : {"entertain", "idle", "work"})
        m[w] = MonthLong;
    m["move"] = [](TGrammarCtx& c) { Directions(c, false); };
    // Copies the rule of move, so the line above must have run first; reveal takes its rule from
    // consume in the same way.
    m["advance"] = m["move"];
    m["sail"] = [](TGrammarCtx& c) { Directions(c, true); };
    for (const char* w :
         {"autotax", "avoid", "behind", "guard", "hold", "noaid", "nocross", "share"})
        m[w] = [](TGrammarCtx& c) {
            if (!c.Bool(1)) c.Say("Invalid value.");
        };
    m["address"] = [](TGrammarCtx& c) {
        if (!c.Has(1)) c.Say("give the new address: ADDRESS <address>.");
    };
    m["assassinate"] = [](TGrammarCtx& c) {
        int n = 0;
        if (!ReadUnitRef(c.O, 1, n)) c.Say("No target given.");
    };
    m["claim"] = [](TGrammarCtx& c) {
        if (!c.Has(1) || !IsNumberWord(c.L(1)) || NumberOf(c.L(1)) == 0) c.Say("No amount given.");
    };
    m["consume"] = [](TGrammarCtx& c) {
        if (c.Has(1) && !c.OneOf(1, {"unit", "faction", "none"})) c.Say("Invalid value.");
    };
    m["reveal"] = m["consume"];
    m["declare"] = Declare;
    m["describe"] = [](TGrammarCtx& c) {
        if (!c.OneOf(1, {"unit", "ship", "building", "object", "structure"}))
            c.Say("Can't describe that.");
    };
    m["enter"] = [](TGrammarCtx& c) {
        if (!c.Has(1) || !IsNumberWord(c.L(1)) || NumberOf(c.L(1)) == 0)
            c.Say("No object specified.");
    };
    m["faction"] = Faction;
    m["find"] = [](TGrammarCtx& c) {
        if (c.NewOrigins())
            c.Say("This command was disabled.");
        else if (!c.Has(1) || (!IsNumberWord(c.L(1)) && c.L(1) != "all"))
            c.Say("give the faction to find, or ALL: FIND <faction>.");
    };
    m["forget"] = [](TGrammarCtx& c) { Skill(c, "FORGET: Invalid skill."); };
    m["join"] = NeedsUnit("give the unit to join: JOIN <unit> [NOOVERLOAD|MERGE].");
    m["promote"] = NeedsUnit("give the unit to promote: PROMOTE <unit>.");
    m["steal"] = [](TGrammarCtx& c) {
        int n = 0;
        const int taken = ReadUnitRef(c.O, 1, n);
        // taken is 1, 2 or 4 here, so the item is sought just behind the reference: in steal new 3
        // silver the reference takes two words and the item is word 3.
        if (!taken || !c.Has(1 + static_cast<size_t>(taken)))
            c.Say("give the unit and the item to steal: STEAL <unit> <item>.");
    };
    m["name"] = Name;
    m["nospoils"] = [](TGrammarCtx& c) {
        c.Say("This command is deprecated.  Use the 'SPOILS' command instead");
    };
    m["option"] = Option;
    m["pillage"] = Taxing;
    m["tax"] = Taxing;
    m["show"] = Show;
    m["spoils"] = [](TGrammarCtx& c) {
        if (!c.OneOf(1, {"none", "walk", "ride", "fly", "swim", "sail", "all"}))
            c.Say("Invalid value.");
    };
    m["study"] = [](TGrammarCtx& c) {
        Skill(c, "STUDY: Unknown skill '" + (c.Has(1) ? c.O.Words[1] : "") + "'.");
        // Must come after the call of Skill: the slot is taken only if that left no error, so a
        // refused study does not fill it.
        c.V.MonthLong = c.V.Errors.empty();
    };
    m["teach"] = [](TGrammarCtx& c) {
        int n = 0;
        if (!ReadUnitRef(c.O, 1, n))
            c.Say("No students given.");
        else
            c.V.MonthLong = true;
    };
    m["annihilate"] = [](TGrammarCtx& c) {
        if (!c.OneOf(1, {"region"}) || !c.Number(2, 0) || !c.Number(3, 0))
            c.Say("give the region: ANNIHILATE REGION <x> <y> [<z>].");
    };
}

const TOrderRules& Rules() {
    static const TOrderRules rules = [] {
        TOrderRules m;
        AddPlainRules(m);
        AddGoodsRules(m);
        AddMagicRules(m);
        return m;
    }();
    return rules;
}

bool OnlyInNewOrigins(std::string_view word) {
    return word == "annihilate" || word == "prepare" || word == "sacrifice";
}

} // namespace

std::span<const std::string_view> FactionTypeWords(TRuleSet rules) {
    static constexpr std::array<std::string_view, 3> standard = {"war", "trade", "magic"};
    static constexpr std::array<std::string_view, 2> newOrigins = {"martial", "magic"};
    if (rules == TRuleSet::NewOrigins) return newOrigins;
    return standard;
}

std::string Upper(std::string_view word) {
    std::string s(word);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

int DirectionOf(std::string_view w) {
    static const std::array<std::string_view, 7> shortNames = {"",  "n",  "ne", "se",
                                                               "s", "sw", "nw"};
    static const std::array<std::string_view, 7> longNames = {
        "", "north", "northeast", "southeast", "south", "southwest", "northwest"};
    // The index is the direction, which the empty name at 0 keeps in step: ne and northeast both
    // sit at 2. Starting at 1 keeps an empty word from matching that filler, so it ends at the 0
    // below.
    for (int d = 1; d <= 6; ++d)
        if (w == shortNames[d] || w == longNames[d]) return d;
    return 0;
}

// num is 0 both for a new unit and for no reference at all, so callers must go by the count
// returned. faction 12 new 3 gives 4 with num 0, 57 gives 1 with num 57, and new 0 gives 0.
int ReadUnitRef(const TOrderWords& o, size_t i, int& num) {
    num = 0;
    if (i >= o.size()) return 0;
    const std::string& w = o.Lower[i];
    auto alias = [&](size_t at) {
        return at < o.size() && IsNumberWord(o.Lower[at]) && NumberOf(o.Lower[at]) != 0;
    };
    if (w == "new") return alias(i + 1) ? 2 : 0;
    if (w == "faction")
        return i + 2 < o.size() && IsNumberWord(o.Lower[i + 1]) && o.Lower[i + 2] == "new" &&
                       alias(i + 3)
                   ? 4
                   : 0;
    if (IsNumberWord(w) && NumberOf(w) != 0) {
        num = NumberOf(w);
        return 1;
    }
    return 0;
}

TOrderVerdict CheckOrderWords(const TOrderWords& order, const TOrderNames& names) {
    TOrderVerdict v;
    if (order.empty()) return v;
    const std::string& word = order.Lower[0];
    const bool standard = names.Rules() == TRuleSet::Standard;
    const auto& rules = Rules();
    const auto it = rules.find(word);
    if (it == rules.end()) {
        v.Errors.push_back(order.Words[0] + " is not a valid order.");
        return v;
    }
    // Tested after the lookup, since such a word can have a rule of its own. Here the word is
    // named in capitals, while a word without a rule is quoted as typed.
    if (standard && OnlyInNewOrigins(word)) {
        v.Errors.push_back(Upper(word) + " is not a valid order.");
        return v;
    }
    TGrammarCtx c{order, names, v, Upper(word)};
    it->second(c);
    return v;
}

} // namespace hq
