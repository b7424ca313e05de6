// The order words and their arguments as the game server's check reads them.
#include "orders/OrderGrammar.h"

#include <array>
#include <functional>
#include <map>

namespace hq {

namespace {

// Changes the letters a to z only; other bytes stay as they are, whatever the locale.
std::string Upper(std::string_view word) {
    std::string s(word);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Compares exact spellings, so the word has to be in lower case already.
bool IsBoolWord(std::string_view w) {
    static const std::array<std::string_view, 12> words = {
        "1", "0", "true", "false", "t", "f", "yes", "no", "y", "n", "on", "off"};
    for (auto b : words)
        if (w == b) return true;
    return false;
}

bool OneOf(std::string_view w, std::initializer_list<std::string_view> words) {
    for (auto x : words)
        if (w == x) return true;
    return false;
}

// Words that GIVE and TAKE accept in place of an item when the amount is "all".
const std::initializer_list<std::string_view> ItemClasses = {
    "normal", "advanced", "trade", "man",   "men",    "monster", "monsters", "magic",
    "weapon", "weapons",  "armor", "mount", "mounts", "battle",  "special",  "food",
    "tool",   "tools",    "item",  "items", "ship",   "ships"};

// What one check works with, for the length of a single CheckOrderWords call. It holds references,
// so it must not outlive that call; V is the verdict handed back, and checks write into it
// directly.
struct TCtx {
    const TOrderWords& O;
    TRuleSet Rules;
    const TOrderNames& Names;
    TOrderVerdict& V;
    std::string Word; // the order in capitals, as the server's messages name it
    void Error(const std::string& text) { V.Errors.push_back(text); }
    bool Has(size_t i) const { return i < O.size(); }
    // Does not test the range: ask Has first.
    const std::string& L(size_t i) const { return O.Lower[i]; }
};

// Ships take compass directions and pauses; on foot "in", "out" and an object number other than 0
// are valid too, as in "move n 3 out". The first bad word ends the check, so an order gives one
// message. An order with no direction at all passes.
void Directions(TCtx& c, bool sail) {
    for (size_t i = 1; i < c.O.size(); ++i) {
        const std::string& w = c.L(i);
        const bool ok =
            DirectionOf(w) != 0 || w == "p" || w == "pause" ||
            (!sail && (w == "in" || w == "out" || (IsNumberWord(w) && NumberOf(w) != 0)));
        if (!ok) {
            c.Error(c.Word + ": Warning, bad direction '" + c.O.Words[i] + "'.");
            return;
        }
    }
}

// Checks the part GIVE and TAKE share: amount, optional "unfinished", item, optional EXCEPT. In
// "give 205 all swor except 5" the check starts at 2 with "all", finds the item at 3, EXCEPT at 4
// and its value at 5.
void GiveLike(TCtx& c, size_t at, bool take) {
    // at: the word after the target
    if (!c.Has(at)) {
        c.Error(c.Word + ": Illegal amount given.");
        return;
    }
    const std::string& amount = c.L(at);
    // Handing over a whole unit needs no item. TAKE has no such form, so there the word falls
    // through and is refused as an amount.
    if (amount == "unit" && !take) return;
    bool all = false;
    if (amount == "all") {
        all = true;
    } else if (!IsNumberWord(amount) || NumberOf(amount) < 1) {
        c.Error(c.Word + ": Illegal amount given.");
        return;
    }
    size_t i = at + 1;
    bool unfinished = false;
    if (c.Has(i) && c.L(i) == "unfinished") {
        unfinished = true;
        ++i;
    }
    if (!c.Has(i)) {
        c.Error(c.Word + ": Invalid item.");
        return;
    }
    const std::string& item = c.L(i);
    const bool isItem = c.Names.IsItem(item);
    // With "all" a class will do instead of an item; with a number it has to be a known item.
    if (all && !isItem && !OneOf(item, ItemClasses)) {
        c.Error(c.Word + ": Invalid item or item class.");
        return;
    }
    if (!all && !isItem) {
        c.Error(c.Word + ": Invalid item.");
        return;
    }
    // Tests item names only. A class word gets this far just with "all", and passes.
    if (unfinished && !OneOf(item, {"ship", "ships", "item", "items"}) && isItem &&
        !OneOf(item, {"long", "clip", "gall", "raft", "longship", "clipper", "galleon"})) {
        c.Error(c.Word + ": That item does not have an unfinished version.");
        return;
    }
    ++i;
    // EXCEPT makes sense only against "all" of one named item, so those two conditions are tested
    // before its value.
    if (c.Has(i) && c.L(i) == "except") {
        if (!all) {
            c.Error(c.Word + ": EXCEPT only valid with ALL");
        } else if (!isItem) {
            c.Error(c.Word + ": EXCEPT only valid with specific items.");
        } else if (!c.Has(i + 1)) {
            c.Error(c.Word + ": EXCEPT requires a value.");
        } else if (!IsNumberWord(c.L(i + 1)) || NumberOf(c.L(i + 1)) < 1) {
            c.Error(c.Word + ": Invalid EXCEPT value.");
        }
    }
}

// The caller hands over the whole message, since its wording differs from order to order.
void Skill(TCtx& c, size_t i, const std::string& unknown) {
    if (!c.Has(i) || !c.Names.IsSkill(c.L(i))) c.Error(unknown);
}

using TCheck = std::function<void(TCtx&)>;

// The table from order word to check, built on the first call and kept. An entry set later
// replaces an earlier one, so "build" and "describe" lose the bare check they get at first.
const std::map<std::string, TCheck, std::less<>>& Checks() {
    static const std::map<std::string, TCheck, std::less<>> checks = [] {
        std::map<std::string, TCheck, std::less<>> m;
        // For orders whose word is known but whose arguments are not looked at.
        auto bare = [](TCtx&) {};
        auto monthLong = [](TCtx& c) { c.V.MonthLong = true; };
        for (const char* w : {"address", "armor", "weapon", "attack", "evict", "destroy", "leave",
                              "option", "password", "quit", "restart", "show", "steal", "describe",
                              "exchange", "join", "promote", "build"})
            m[w] = bare;
        m["build"] = monthLong;
        for (const char* w : {"entertain", "idle", "work"})
            m[w] = monthLong;
        m["move"] = [](TCtx& c) {
            c.V.MonthLong = true;
            Directions(c, false);
        };
        // The same check under another word: messages take the name from c.Word, so they say
        // ADVANCE here.
        m["advance"] = m["move"];
        m["sail"] = [](TCtx& c) {
            c.V.MonthLong = true;
            Directions(c, true);
        };
        for (const char* w :
             {"autotax", "avoid", "behind", "guard", "hold", "noaid", "nocross", "share"})
            m[w] = [](TCtx& c) {
                if (!c.Has(1) || !IsBoolWord(c.L(1))) c.Error(c.Word + ": Invalid value.");
            };
        m["assassinate"] = [](TCtx& c) {
            int n = 0;
            // The number read is not used; what counts is that a reference is there, so "new 1" is
            // a valid target too.
            if (!ReadUnitRef(c.O, 1, n)) c.Error("ASSASSINATE: No target given.");
        };
        m["buy"] = [](TCtx& c) {
            // SELL shares this check, so the verb follows the word given. The item just has to be
            // present; whether it exists is not tested here.
            const std::string verb = c.Word == "BUY" ? "buy" : "sell";
            if (!c.Has(1) || (c.L(1) != "all" && (!IsNumberWord(c.L(1)) || NumberOf(c.L(1)) == 0)))
                c.Error(c.Word + ": Number to " + verb + " not given.");
            else if (!c.Has(2))
                c.Error(c.Word + ": Item not given.");
        };
        m["sell"] = m["buy"];
        m["cast"] = [](TCtx& c) {
            // An unknown skill is told first, so the second message is kept for skills that exist
            // but are not magic.
            if (!c.Has(1) || !c.Names.IsSkill(c.L(1)))
                c.Error("CAST: Invalid skill.");
            else if (!c.Names.MagicSkills.count(c.L(1)))
                c.Error("CAST: That is not a magic skill.");
        };
        m["claim"] = [](TCtx& c) {
            if (!c.Has(1) || !IsNumberWord(c.L(1)) || NumberOf(c.L(1)) == 0)
                c.Error("CLAIM: No amount given.");
        };
        m["combat"] = [](TCtx& c) {
            // With no skill named the order is valid.
            if (c.Has(1) && !c.Names.IsSkill(c.L(1))) c.Error("COMBAT: Invalid skill.");
        };
        m["consume"] = [](TCtx& c) {
            if (c.Has(1) && !OneOf(c.L(1), {"unit", "faction", "none"}))
                c.Error(c.Word + ": Invalid value.");
        };
        m["reveal"] = m["consume"];
        m["declare"] = [](TCtx& c) {
            // "declare 12" may stand without an attitude, but "declare default" needs one.
            if (!c.Has(1) || (c.L(1) != "default" && !IsNumberWord(c.L(1))))
                c.Error("DECLARE: Non-existent faction.");
            else if (c.Has(2) &&
                     !OneOf(c.L(2), {"hostile", "unfriendly", "neutral", "friendly", "ally"}))
                c.Error("DECLARE: Bad attitude.");
            else if (!c.Has(2) && c.L(1) == "default")
                c.Error("DECLARE: No attitude given.");
        };
        m["transport"] = [](TCtx& c) {
            int n = 0;
            const int taken = ReadUnitRef(c.O, 1, n);
            // The amount follows the words the target took: in "transport new 1 5 iron" two are
            // taken and the amount is at 3. With no target this index is not used, as the first
            // branch ends the check.
            const size_t at = 1 + static_cast<size_t>(taken);
            if (!taken)
                c.Error(c.Word + ": Invalid target.");
            else if (!c.Has(at) ||
                     (c.L(at) != "all" && (!IsNumberWord(c.L(at)) || NumberOf(c.L(at)) < 0)))
                c.Error(c.Word + ": Invalid amount.");
            else if (!c.Has(at + 1) || !c.Names.IsItem(c.L(at + 1)))
                c.Error(c.Word + ": Invalid item '" + (c.Has(at + 1) ? c.O.Words[at + 1] : "") +
                        "'.");
        };
        m["distribute"] = m["transport"];
        m["enter"] = [](TCtx& c) {
            if (!c.Has(1) || !IsNumberWord(c.L(1))) c.Error("ENTER: No object specified.");
        };
        m["faction"] = [](TCtx& c) {
            if (c.Has(1) && c.L(1) == "generic") return;
            // Types and their points alternate, so every second word is looked at: in "faction war
            // 2 trade 3" those are 1 and 3. The points between them are not checked. The valid
            // types depend on the rule set.
            for (size_t i = 1; i < c.O.size(); i += 2) {
                const bool type = c.Rules == TRuleSet::NewOrigins
                                      ? OneOf(c.L(i), {"martial", "magic"})
                                      : OneOf(c.L(i), {"war", "trade", "magic"});
                if (!type) {
                    c.Error("FACTION: Bad faction type.");
                    return;
                }
            }
        };
        m["find"] = [](TCtx& c) {
            if (c.Rules == TRuleSet::NewOrigins) c.Error("FIND: This command was disabled.");
        };
        m["forget"] = [](TCtx& c) { Skill(c, 1, "FORGET: Invalid skill."); };
        m["give"] = [](TCtx& c) {
            int n = 0;
            size_t at = 2;
            // Target 0 is handled apart, because ReadUnitRef does not take 0 for a unit.
            if (c.Has(1) && c.L(1) == "0")
                at = 2;
            else if (const int taken = ReadUnitRef(c.O, 1, n))
                at = 1 + static_cast<size_t>(taken);
            else {
                c.Error("GIVE: Invalid target.");
                return;
            }
            GiveLike(c, at, false);
        };
        m["take"] = [](TCtx& c) {
            if (!c.Has(1) || c.L(1) != "from") {
                c.Error("TAKE: Missing FROM.");
                return;
            }
            int n = 0;
            const int taken = ReadUnitRef(c.O, 2, n);
            if (!taken) {
                c.Error("TAKE: Invalid target.");
                return;
            }
            // The target starts one word later than in GIVE, behind FROM: in "take from 205 10
            // swor" the amount is at 3.
            GiveLike(c, 2 + static_cast<size_t>(taken), true);
        };
        m["name"] = [](TCtx& c) {
            if (!c.Has(1) || !OneOf(c.L(1), {"faction", "unit", "building", "ship", "object",
                                             "structure", "village", "town", "city"}))
                c.Error("NAME: Can't name that.");
            else if (!c.Has(2) || c.O.Words[2].empty())
                c.Error("NAME: No name given.");
        };
        m["describe"] = [](TCtx& c) {
            if (!c.Has(1) || !OneOf(c.L(1), {"unit", "ship", "building", "object", "structure"}))
                c.Error("DESCRIBE: Can't describe that.");
        };
        m["nospoils"] = [](TCtx& c) {
            // The word stays in the table so the player is told what replaces it, not that it is
            // unknown.
            c.Error("NOSPOILS: This command is deprecated.  Use the 'SPOILS' command instead");
        };
        // Takes up the month under the New Origins rules alone; otherwise it may stand beside a
        // month-long order.
        m["pillage"] = [](TCtx& c) { c.V.MonthLong = c.Rules == TRuleSet::NewOrigins; };
        m["tax"] = m["pillage"];
        m["produce"] = [](TCtx& c) {
            c.V.MonthLong = true;
            size_t i = 1;
            // A leading number is an optional limit: "produce 10 iron" has its item at 2, "produce
            // iron" at 1. In "produce 10" nothing follows the number, so it is tested as the item
            // itself.
            if (c.Has(2) && IsNumberWord(c.L(1)) && NumberOf(c.L(1)) != 0) i = 2;
            if (!c.Has(i) || !c.Names.IsItem(c.L(i))) c.Error("PRODUCE: Invalid item.");
        };
        m["spoils"] = [](TCtx& c) {
            if (!c.Has(1) || !OneOf(c.L(1), {"none", "walk", "ride", "fly", "swim", "sail", "all"}))
                c.Error("SPOILS: Invalid value.");
        };
        m["study"] = [](TCtx& c) {
            c.V.MonthLong = true;
            Skill(c, 1, "STUDY: Unknown skill '" + (c.Has(1) ? c.O.Words[1] : "") + "'.");
        };
        m["teach"] = [](TCtx& c) {
            c.V.MonthLong = true;
            int n = 0;
            if (!ReadUnitRef(c.O, 1, n)) c.Error("TEACH: No students given.");
        };
        m["withdraw"] = [](TCtx& c) {
            // The amount may be left out. Silver is refused under its code and its name, even
            // though it is an item.
            size_t i = c.Has(2) && IsNumberWord(c.L(1)) ? 2 : 1;
            if (!c.Has(i) || !c.Names.IsItem(c.L(i)) || c.L(i) == "silv" || c.L(i) == "silver")
                c.Error("WITHDRAW: Invalid item.");
        };
        // New Origins only.
        m["annihilate"] = bare;
        m["prepare"] = [](TCtx& c) {
            if (c.Has(1) && !c.Names.IsItem(c.L(1))) c.Error("PREPARE: Invalid item.");
        };
        m["sacrifice"] = [](TCtx& c) {
            // The item is the second argument; the word before it is not checked.
            if (!c.Has(2) || !c.Names.IsItem(c.L(2))) c.Error("SACRIFICE: Invalid item.");
        };
        return m;
    }();
    return checks;
}

} // namespace

// Directions run clockwise from 1, north, to 6, northwest, and 0 means no direction. TModelCheck
// uses the number as an index into a region's exits, so the order of both tables has to stay.
int DirectionOf(std::string_view w) {
    static const std::array<std::string_view, 7> shortNames = {"",  "n",  "ne", "se",
                                                               "s", "sw", "nw"};
    static const std::array<std::string_view, 7> longNames = {
        "", "north", "northeast", "southeast", "south", "southwest", "northwest"};
    for (int d = 1; d <= 6; ++d)
        if (w == shortNames[d] || w == longNames[d]) return d;
    return 0;
}

// Returns how many words the reference takes, 0 if it is none, so callers can step past it. "205"
// takes 1 and sets num to 205, "new 3" takes 2, "faction 5 new 3" takes 4. The last two leave num
// at 0, since such units have no number yet.
int ReadUnitRef(const TOrderWords& o, size_t i, int& num) {
    num = 0;
    if (i >= o.size()) return 0;
    const std::string& w = o.Lower[i];
    if (w == "new") return i + 1 < o.size() && IsNumberWord(o.Lower[i + 1]) ? 2 : 0;
    if (w == "faction")
        return i + 3 < o.size() && IsNumberWord(o.Lower[i + 1]) && o.Lower[i + 2] == "new" &&
                       IsNumberWord(o.Lower[i + 3])
                   ? 4
                   : 0;
    if (IsNumberWord(w) && NumberOf(w) != 0) {
        num = NumberOf(w);
        return 1;
    }
    return 0;
}

// Looks the first word up and runs its check. A word the table lacks gives one error and no more
// checks.
TOrderVerdict CheckOrderWords(const TOrderWords& order, TRuleSet rules, const TOrderNames& names) {
    TOrderVerdict v;
    if (order.empty()) return v;
    const std::string& word = order.Lower[0];
    const bool no = rules == TRuleSet::NewOrigins;
    // These three are in the table for every rule set, so they have to be turned away here when
    // the rules are not New Origins.
    const bool ruleSetOnly =
        (!no && (word == "annihilate" || word == "prepare" || word == "sacrifice")) || false;
    const auto& checks = Checks();
    auto it = checks.find(word);
    if (it == checks.end() || ruleSetOnly) {
        if (ruleSetOnly)
            v.Errors.push_back(Upper(word) + " is not a valid order.");
        else
            v.Errors.push_back(order.Words[0] + " is not a valid order.");
        return v;
    }
    TCtx c{order, rules, names, v, Upper(word)};
    it->second(c);
    return v;
}

} // namespace hq
