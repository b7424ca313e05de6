/*
 * Turns a rule set's data into lookup tables and answers questions from them. The constructor
 * takes over the facts and indexes them by lower-case code and by order word; the tables hold
 * pointers into the facts' own vectors, so those must not change afterwards. RuleBook builds the
 * shared books from the shipped data on first use, and RuleSetNamed picks which one a report's
 * header calls for.
 */
#include "rules/RuleBook.h"

#include "settings/ShippedFiles.h"
#include "text/Errors.h"

#include <cctype>

namespace hq {

namespace {

template <class Map> auto Find(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a plain char above 127 may be.
std::string Lower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TRuleFacts ShippedFacts(std::string_view file) {
    const auto text = ShippedFile(file);
    if (!text) throw EError("The program lacks its rule set data \"" + std::string(file) + "\".");
    return ReadRuleFacts(*text);
}

} // namespace

std::string NameKey(std::string_view word) {
    std::string key = Lower(word);
    for (char& c : key)
        if (c == '_') c = ' ';
    return key;
}

std::vector<std::string> TRuleItem::Tokens() const {
    const std::string prefix = Is(Illusion) ? "i" : "";
    return {prefix + Code, prefix + Name, prefix + Plural};
}

TRuleBook::TRuleBook(TRuleFacts facts) : facts_(std::move(facts)) {
    for (const TRuleItem& i : facts_.Items) {
        // try_emplace keeps the first entry, so of two items with one code the earlier in the
        // table wins.
        itemCodes_.try_emplace(Lower(i.Code), &i);
        std::vector<std::string> tokens = i.Tokens();
        for (size_t t = 0; t < tokens.size(); ++t) {
            // Items are indexed one after another, so if this item already has the word it is the
            // last in the list, and checking back() is enough.
            std::vector<const TRuleItem*>& list = itemWords_[NameKey(tokens[t])];
            // The plural of an item whose plural is its name is one more word for it.
            if (list.empty() || list.back() != &i) list.push_back(&i);
        }
    }
    for (const TRuleSkill& s : facts_.Skills) {
        skillCodes_.try_emplace(Lower(s.Code), &s);
        skillNames_.try_emplace(NameKey(s.Code), &s);
        skillNames_.try_emplace(NameKey(s.Name), &s);
    }
    for (const TRuleRace& r : facts_.Races)
        races_.try_emplace(Lower(r.Code), &r);
    for (const TRuleObject& o : facts_.Objects)
        objectNames_[NameKey(o.Name)].push_back(&o);
}

// Compares the name exactly, case included; 0 can mean either an absent name or a stored zero.
int TRuleBook::Global(std::string_view name) const {
    for (const auto& [key, value] : facts_.Globals)
        if (key == name) return value;
    return 0;
}

const TRuleItem* TRuleBook::Item(std::string_view code) const {
    return Find(itemCodes_, Lower(code));
}

const TRuleSkill* TRuleBook::Skill(std::string_view code) const {
    return Find(skillCodes_, Lower(code));
}

const TRuleRace* TRuleBook::Race(std::string_view code) const {
    return Find(races_, Lower(code));
}

// The word must already have been through NameKey: "Some_Name" is found only as "some name".
const std::vector<const TRuleItem*>& TRuleBook::ItemsNamed(std::string_view lower) const {
    static const std::vector<const TRuleItem*> none;
    const auto it = itemWords_.find(std::string(lower));
    return it == itemWords_.end() ? none : it->second;
}

const TRuleSkill* TRuleBook::SkillNamed(std::string_view lower) const {
    return Find(skillNames_, std::string(lower));
}

const std::vector<const TRuleObject*>& TRuleBook::ObjectsNamed(std::string_view lower) const {
    static const std::vector<const TRuleObject*> none;
    const auto it = objectNames_.find(std::string(lower));
    return it == objectNames_.end() ? none : it->second;
}

// A listed specialty decides first: one of level 5 gives 5 even where DefaultLevel is 2. Otherwise
// magic skills take SpecialLevel or MagicLevel, and the rest DefaultLevel.
int TRuleBook::SkillMax(const TRuleRace& race, const TRuleSkill& skill) const {
    for (const TRuleAmount& s : race.Specialties)
        if (s.Code == skill.Code) return s.Amount;
    if (skill.Has(TRuleSkill::Magic))
        return race.ManiPlaceholder ? race.SpecialLevel : race.MagicLevel;
    return race.DefaultLevel;
}

// The first call loads both books whichever is asked for, so it raises EError if either file is
// absent; a book whose loading threw is tried again on the next call.
const TRuleBook& RuleBook(TRuleSet rules) {
    static const TRuleBook standard(ShippedFacts("rules/standard.rules"));
    static const TRuleBook newOrigins(ShippedFacts("rules/neworigins.rules"));
    return rules == TRuleSet::NewOrigins ? newOrigins : standard;
}

TRuleSet RuleSetNamed(std::string_view name, bool* known) {
    // Only case is folded here, not "_", so "standard_atlantis" counts as unknown.
    const std::string key = Lower(name);
    const bool no = key == "neworigins";
    if (known) *known = no || key == "wyreth" || key == "standard atlantis";
    return no ? TRuleSet::NewOrigins : TRuleSet::Standard;
}

} // namespace hq
