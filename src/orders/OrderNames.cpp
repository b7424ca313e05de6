// The names an order may use: the rule set's items, skills and objects, and those the game's
// reports describe beyond them. A name the rule set knows but disables stays refused, as the
// server refuses it, whatever the reports say.
#include "model/Game.h"
#include "orders/OrderWords.h"

#include <cctype>

namespace hq {

namespace {

bool Accepts(const TRuleItem& item, TItemParse parse) {
    switch (parse) {
    case TItemParse::Any:
        return true;
    case TItemParse::Enabled:
        return item.Enabled();
    case TItemParse::Giveable:
        return item.Giveable();
    case TItemParse::Transportable:
        return item.Transportable();
    }
    return false;
}

// An item that only the reports know, as the rule set would list it.
TRuleItem ReportedItem(const TItemData& d) {
    TRuleItem i;
    i.Code = d.Code;
    i.Name = d.Name;
    i.Plural = d.Plural;
    const ItemType type = d.KnownType();
    if (type == ItemType::Men) i.Types = TRuleItem::Man;
    if (type == ItemType::Monsters) i.Types = TRuleItem::Monster;
    i.Weight = d.Weight;
    return i;
}

TRuleSkill ReportedSkill(const TSkillData& d) {
    TRuleSkill s;
    s.Code = d.Code;
    s.Name = d.Name;
    // What the reports do not tell is taken to allow the order.
    if (d.Magic) s.Flags = TRuleSkill::Magic | TRuleSkill::Cast | TRuleSkill::Combat;
    return s;
}

template <class Map> auto Lookup(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

} // namespace

// The first report of a code wins: later turns that name it again are skipped, as are codes the
// rule set has. itemWords_ and skillWords_ keep pointers to the elements, so items_ and skills_
// must be containers that do not move what they hold when they grow.
TOrderNames::TOrderNames(TRuleSet rules, const TGame* game)
    : rules_(rules), book_(RuleBook(rules)) {
    if (!game) return;
    for (const auto& turn : game->Turns) {
        for (const TItemData* d : turn->Items) {
            if (d->Unseen || book_.Item(d->Code) || Lookup(itemWords_, NameKey(d->Code))) continue;
            const TRuleItem& i = items_.emplace_back(ReportedItem(*d));
            for (const std::string& word : i.Tokens())
                if (!word.empty()) itemWords_.try_emplace(NameKey(word), &i);
        }
        for (const TSkillData* d : turn->Skills) {
            if (d->Unseen || book_.Skill(d->Code) || Lookup(skillWords_, NameKey(d->Code)))
                continue;
            const TRuleSkill& s = skills_.emplace_back(ReportedSkill(*d));
            skillWords_.try_emplace(NameKey(s.Code), &s);
            if (!s.Name.empty()) skillWords_.try_emplace(NameKey(s.Name), &s);
        }
    }
}

const TRuleItem* TOrderNames::Item(std::string_view word, TItemParse parse) const {
    const std::string key = NameKey(word);
    // Several items can share a word, so a refused one does not end the search: the first that
    // parse accepts is taken, and a reported item has to pass the same test.
    for (const TRuleItem* i : book_.ItemsNamed(key))
        if (Accepts(*i, parse)) return i;
    const TRuleItem* reported = Lookup(itemWords_, key);
    return reported && Accepts(*reported, parse) ? reported : nullptr;
}

// Applies no TItemParse, so an item that Item turns down can still be found here.
const TRuleItem* TOrderNames::ItemByCode(std::string_view code) const {
    if (const TRuleItem* i = book_.Item(code)) return i;
    return Lookup(itemWords_, NameKey(code));
}

const TRuleSkill* TOrderNames::Skill(std::string_view word) const {
    const std::string key = NameKey(word);
    // A skill the rule set knows ends the search even when disabled; falling through to
    // skillWords_ could let a report bring it back.
    if (const TRuleSkill* s = book_.SkillNamed(key)) return s->Enabled() ? s : nullptr;
    return Lookup(skillWords_, key);
}

const TRuleSkill* TOrderNames::SkillByCode(std::string_view code) const {
    if (const TRuleSkill* s = book_.Skill(code)) return s;
    return Lookup(skillWords_, NameKey(code));
}

const TRuleObject* TOrderNames::Object(std::string_view word) const {
    for (const TRuleObject* o : book_.ObjectsNamed(NameKey(word)))
        if (o->Enabled()) return o;
    return nullptr;
}

std::string ToLower(std::string_view text) {
    std::string s(text);
    // tolower takes only the values of unsigned char or EOF, and a letter above 127 is negative
    // where char is signed, hence the inner cast.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// At most nine digits, not counting the minus, so that the value fits an int: 999999999 passes, a
// tenth digit makes it no number. A lone minus and a leading plus are refused.
bool IsNumberWord(std::string_view word) {
    size_t i = !word.empty() && word[0] == '-' ? 1 : 0;
    if (i >= word.size() || word.size() - i > 9) return false;
    for (; i < word.size(); ++i)
        if (word[i] < '0' || word[i] > '9') return false;
    return true;
}

int NumberOf(std::string_view word) {
    // Zero also means no number, so callers that must tell the two apart test IsNumberWord as
    // well. The same test keeps std::stoi from throwing.
    return IsNumberWord(word) ? std::stoi(std::string(word)) : 0;
}

} // namespace hq
