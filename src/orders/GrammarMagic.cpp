// CAST and COMBAT: the skill must be a magic one that is cast, or used in battle; the spells
// that take arguments have them checked as the server checks them.
#include "orders/GrammarContext.h"

namespace hq {

namespace {

// The first unit reference from word i on; false when there is none there.
bool UnitAt(const TGrammarCtx& c, size_t i) {
    int n = 0;
    return ReadUnitRef(c.O, i, n) != 0;
}

// Carries the context and the skill found through the argument checks. It holds references, so it
// must not outlive the Cast call that makes it. Messages name the skill rather than just the
// order, which is why they go through Error and not Say.
struct TSpell {
    TGrammarCtx& C;
    const TRuleSkill& Skill;
    void Needs(const std::string& what) { C.Error("CAST '" + Skill.Name + "': " + what); }
};

// The region is optional: without REGION as word 2 nothing is checked. With level false a word
// after x and y is left alone.
void Region(TSpell& s, bool level) {
    TGrammarCtx& c = s.C;
    if (!c.OneOf(2, {"region"})) return;
    if (!c.Number(3, 0) || !c.Number(4, 0)) {
        s.Needs(std::string("give the region as REGION <x> <y>") + (level ? " [<z>]" : "") + ".");
        return;
    }
    // The highest level depends on the rule set. "cast fars region 10 20 2" passes under
    // NewOrigins, where top is 2, and is refused elsewhere, where it is 1.
    const int top = c.NewOrigins() ? 2 : 1;
    if (level && c.Has(5) && (!c.Number(5, 0) || NumberOf(c.L(5)) > top))
        s.Needs("the level z of the region is 0 to " + std::to_string(top) + ".");
}

// The kind is required and the amount may be left out, but a given amount must be at least 1.
// Either fault gives the same usage text.
void Phantasms(TSpell& s, std::initializer_list<std::string_view> kinds, const char* usage) {
    TGrammarCtx& c = s.C;
    if (!c.OneOf(2, kinds) || (c.Has(3) && !c.Number(3, 1))) s.Needs(usage);
}

// Branches on the skill's code and not on the word typed. A code without a branch passes with
// whatever arguments it has. Arguments start at word 2, after CAST and the skill.
void SpellArguments(TSpell& s) {
    TGrammarCtx& c = s.C;
    const std::string& code = s.Skill.Code;
    if (code == "MIND") {
        if (!UnitAt(c, 2)) s.Needs("give the unit to read: CAST MIND <unit>.");
    } else if (code == "BIRD") {
        // Word 3 is read only after Has confirms it, so "cast bird direction" with nothing after
        // it gets the message.
        if (!c.OneOf(2, {"eagle"}) &&
            !(c.OneOf(2, {"direction"}) && c.Has(3) && DirectionOf(c.L(3))))
            s.Needs("give EAGLE, or DIRECTION and the direction to send the birds.");
    } else if (code == "INVI") {
        // Only the first unit after UNITS is checked, here and for PORT; later ones are not looked
        // at.
        if (!c.OneOf(2, {"units"}) || !UnitAt(c, 3))
            s.Needs("give the units: CAST INVI UNITS <unit> ...");
    } else if (code == "PORT") {
        if (!c.Number(2, 1) || !c.OneOf(3, {"units"}) || !UnitAt(c, 4))
            s.Needs(
                "give the mage at the other end and the units: CAST PORT <unit> UNITS <unit> ...");
    } else if (code == "GATE") {
        // The level and the units that may follow are not checked; only GATE needs its number, 1
        // or more.
        const bool ok =
            c.OneOf(2, {"detect", "random"}) || (c.OneOf(2, {"gate"}) && c.Number(3, 1));
        if (!ok) s.Needs("give DETECT, RANDOM [<level>] [UNITS ...] or GATE <number> [UNITS ...].");
    } else if (code == "TRNS") {
        // A number in word 2 moves the item to word 3: "cast trns 5 mith" gives i = 3, "cast trns
        // mith" gives i = 2.
        const size_t i = c.Has(2) && IsNumberWord(c.L(2)) ? 3 : 2;
        const TRuleItem* item = c.Has(i) ? c.Names.Item(c.L(i), TItemParse::Enabled) : nullptr;
        static const std::initializer_list<std::string_view> into = {"MITH", "ROOT", "IRWD", "FLOA",
                                                                     "YEW",  "WING", "ADMT"};
        // The item found is compared by its code, so any spelling the name lookup resolves to one
        // of these items will do.
        bool known = false;
        for (std::string_view t : into)
            known = known || (item && item->Code == t);
        // i is 3 only when word 2 is a number, and that number must then be at least 1.
        if ((i == 3 && !c.Number(2, 1)) || !known)
            s.Needs("give what to make: CAST TRNS [<amount>] MITH, ROOT, IRWD, FLOA, YEW, WING or "
                    "ADMT.");
    } else if (code == "PHBE") {
        Phantasms(s, {"wolf", "wolfs", "wolves", "eagle", "eagles", "dragon", "dragons"},
                  "give the beasts and how many: CAST PHBE WOLF, EAGLE or DRAGON [<amount>].");
    } else if (code == "PHDE") {
        Phantasms(s, {"imp", "imps", "demon", "demons", "balrog", "balrogs"},
                  "give the demons and how many: CAST PHDE IMP, DEMON or BALROG [<amount>].");
    } else if (code == "FARS" || code == "TELE" || code == "WEAT" || code == "CLEA") {
        Region(s, code != "CLEA");
    }
}

void Cast(TGrammarCtx& c) {
    // The tests run from the general to the particular, and the arguments are looked at only for a
    // skill that can be cast, so a wrong skill gives one message and no complaints about its
    // arguments.
    const TRuleSkill* skill = c.Has(1) ? c.Names.Skill(c.L(1)) : nullptr;
    if (!skill) {
        c.Say("Invalid skill.");
    } else if (!skill->Has(TRuleSkill::Magic)) {
        c.Say("That is not a magic skill.");
    } else if (!skill->Has(TRuleSkill::Cast)) {
        c.Say("That skill cannot be CAST.");
    } else {
        TSpell spell{c, *skill};
        SpellArguments(spell);
    }
}

void Combat(TGrammarCtx& c) {
    if (!c.Has(1)) return; // no combat spell
    // Same order of tests as for CAST, but with the Combat flag last; words after the skill are
    // not checked.
    const TRuleSkill* skill = c.Names.Skill(c.L(1));
    if (!skill)
        c.Say("Invalid skill.");
    else if (!skill->Has(TRuleSkill::Magic))
        c.Say("That is not a magic skill.");
    else if (!skill->Has(TRuleSkill::Combat))
        c.Say("That skill cannot be used in combat.");
}

} // namespace

void AddMagicRules(TOrderRules& m) {
    m["cast"] = Cast;
    m["combat"] = Combat;
}

} // namespace hq
