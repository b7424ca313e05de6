/*
 * Turns the JSON text of a rule-set data sheet into a TRuleFacts. RulesFromJson parses the text
 * once, then walks the globals, items, skills, objects and races, gives each entry of the last
 * four to the helper for its kind and appends the result, so the lists keep the sheet's order.
 * Those helpers share Bits for lists of flag words and Amounts for lists of codes with numbers. An
 * error raised on the way leaves through RulesFromJson, so a caller gets no half-filled facts.
 */
#include "RulesFromJson.h"

#include "MiniJson.h"
#include "rules/RuleWords.h"

#include <stdexcept>

namespace hq {

namespace {

using test::JsonValue;

// Sets one bit per word, at the word's place in names: the word at index 3 sets 8. The order of
// names thus fixes the meaning of the bits, and a word given twice changes nothing.
unsigned Bits(const JsonValue& words, std::span<const std::string_view> names) {
    unsigned bits = 0;
    for (const JsonValue& w : words.elements) {
        const int bit = WordBit(names, w.Str());
        // An unknown word stops the conversion, as skipping it would lose a flag without notice.
        if (bit < 0) throw std::runtime_error("unknown word \"" + w.Str() + "\"");
        bits |= 1u << bit;
    }
    return bits;
}

// The lists share one shape but not their key names, so the caller gives both: "item" and "amount"
// for inputs, "skill" and "max_level" for a race's specialties.
std::vector<TRuleAmount> Amounts(const JsonValue& list, std::string_view code,
                                 std::string_view amount) {
    std::vector<TRuleAmount> out;
    for (const JsonValue& a : list.elements)
        out.push_back({a[code].Str(), a[amount].Int()});
    return out;
}

TRuleMaking Making(const JsonValue& m) {
    TRuleMaking out;
    // A null entry gives a TRuleMaking as it is by default.
    if (m.IsNull()) return out;
    out.Skill = m["skill"].Str();
    out.Level = m["level"].Int();
    out.Months = m["months"].Int();
    out.Output = m["output"].Int();
    out.Inputs = Amounts(m["inputs"], "item", "amount");
    return out;
}

TRuleItem Item(const JsonValue& j) {
    TRuleItem i;
    i.Code = j["code"].Str();
    i.Name = j["name"].Str();
    i.Plural = j["plural"].Str();
    i.Types = Bits(j["type"], ItemTypeWords);
    i.Flags = Bits(j["flags"], ItemFlagWords);
    i.Weight = j["weight"].Int();
    i.BasePrice = j["baseprice"].Int();
    const JsonValue& c = j["capacity"];
    i.Walk = c["walk"].Int(), i.Ride = c["ride"].Int(), i.Fly = c["fly"].Int();
    i.Swim = c["swim"].Int(), i.Speed = c["speed"].Int();
    // The hitch may be left out or null; either way i.Hitch keeps its default.
    if (j.Has("hitch") && !j["hitch"].IsNull())
        i.Hitch = {j["hitch"]["item"].Str(), j["hitch"]["walk"].Int()};
    i.Produce = Making(j["produce"]);
    i.Spell = Making(j["magic_produce"]);
    i.MaxInventory = j["max_inventory"].Int();
    return i;
}

TRuleSkill Skill(const JsonValue& j) {
    TRuleSkill s;
    s.Code = j["code"].Str();
    s.Name = j["name"].Str();
    s.Cost = j["cost"].Int();
    s.Flags = Bits(j["flags"], SkillFlagWords);
    s.Depends = Amounts(j["depends"], "skill", "level");
    return s;
}

TRuleObject Object(const JsonValue& j) {
    TRuleObject o;
    o.Name = j["name"].Str();
    o.Flags = Bits(j["flags"], ObjectFlagWords);
    o.Protect = j["protect"].Int();
    o.Capacity = j["capacity"].Int();
    o.Sailors = j["sailors"].Int();
    o.MaxMages = j["max_mages"].Int();
    o.Item = j["item"].Str();
    o.Cost = j["cost"].Int();
    // The object's "skill" is itself an object with a skill and a level, or null, which leaves
    // o.Skill at its default.
    if (!j["skill"].IsNull()) o.Skill = {j["skill"]["skill"].Str(), j["skill"]["level"].Int()};
    o.ShipItem = j["ship_item"].Str();
    return o;
}

TRuleRace Race(const JsonValue& j) {
    TRuleRace r;
    r.Code = j["code"].Str();
    r.Leader = j["is_leader"].Bool();
    r.SpecialLevel = j["speciallevel"].Int();
    r.DefaultLevel = j["defaultlevel"].Int();
    r.MagicLevel = j["magic_max_level"].Int();
    r.ManiPlaceholder = j["mani_placeholder"].Bool();
    r.Specialties = Amounts(j["specialties"], "skill", "max_level");
    return r;
}

} // namespace

TRuleFacts RulesFromJson(std::string_view json) {
    const JsonValue sheet = test::ParseJson(json);
    TRuleFacts f;
    f.Name = sheet["ruleset"]["name"].Str();
    f.Version = sheet["ruleset"]["version"].Str();
    f.Engine = sheet["engine"]["version"].Str();
    // The globals are one JSON object, so its members are read as names with whole numbers; the
    // other lists are arrays.
    for (const auto& [name, value] : sheet["globals"].members)
        f.Globals.emplace_back(name, value.Int());
    for (const JsonValue& j : sheet["items"].elements)
        f.Items.push_back(Item(j));
    for (const JsonValue& j : sheet["skills"].elements)
        f.Skills.push_back(Skill(j));
    for (const JsonValue& j : sheet["objects"].elements)
        f.Objects.push_back(Object(j));
    for (const JsonValue& j : sheet["races"].elements)
        f.Races.push_back(Race(j));
    // Rules without items or skills are refused here, while objects, races and globals may be
    // empty.
    if (f.Items.empty() || f.Skills.empty())
        throw std::runtime_error("the sheet lists no items or no skills");
    return f;
}

} // namespace hq
