// The rule-set data file: one record a line, "kind first|second|key=value|...", keys left out
// where they hold nothing. Lines starting with ";" are comments.
#include "rules/RuleBook.h"
#include "rules/RuleWords.h"
#include "text/Errors.h"

#include <charconv>
#include <span>

namespace hq {

namespace {

// Empty pieces are kept, so "a,,b" gives "a", "" and "b", and an empty text gives one empty piece:
// the result has at least one element. The pieces are views into text, whose characters must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t p = text.find(at, start);
        // A length of npos takes all that is left, which is how the last piece is cut.
        parts.push_back(text.substr(start, p == std::string_view::npos ? p : p - start));
        if (p == std::string_view::npos) return parts;
        start = p + 1;
    }
}

// Takes a whole decimal number, with "-" allowed in front. An empty text, a leading blank or "+",
// or a value too large for int throws.
int Number(std::string_view text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops without an error at the first character that is no digit, so "12x" would
    // pass as 12 if the end were not checked too.
    if (ec != std::errc() || end != text.data() + text.size())
        throw EError("\"" + std::string(text) + "\" is no number");
    return n;
}

std::vector<int> Numbers(std::string_view text, size_t count) {
    std::vector<int> numbers;
    for (std::string_view part : Split(text, ','))
        numbers.push_back(Number(part));
    // The callers index the result without looking at its size, so the count must match exactly.
    if (numbers.size() != count)
        throw EError("\"" + std::string(text) + "\" needs " + std::to_string(count) + " numbers");
    return numbers;
}

// The order of the words does not matter and a repeated word changes nothing. With ItemTypeWords
// "normal,trade" sets bits 0 and 2, which gives 5.
unsigned Bits(std::string_view text, std::span<const std::string_view> words) {
    unsigned bits = 0;
    for (std::string_view w : Split(text, ',')) {
        const int bit = WordBit(words, w);
        if (bit < 0) throw EError("unknown word \"" + std::string(w) + "\"");
        // The longest word list has 23 entries, so the shift stays inside a 32-bit unsigned.
        bits |= 1u << bit;
    }
    return bits;
}

TRuleAmount Amount(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    // A second colon makes three parts and is refused like a missing one.
    if (parts.size() != 2) throw EError("\"" + std::string(text) + "\" is no CODE:number");
    return {std::string(parts[0]), Number(parts[1])};
}

// Keeps the order of the text and any repeated code; one bad entry throws and gives up the whole
// list.
std::vector<TRuleAmount> Amounts(std::string_view text) {
    std::vector<TRuleAmount> list;
    for (std::string_view part : Split(text, ','))
        list.push_back(Amount(part));
    return list;
}

// "SKILL,level,months,output" for PRODUCE, "SKILL,level,output" for CAST.
TRuleMaking Making(std::string_view text, bool months) {
    const std::vector<std::string_view> parts = Split(text, ',');
    // The count is exact for each form: "AAAA,2,1,5" is level 2, 1 month, output 5 with months,
    // while the form without them is "AAAA,2,5".
    if (parts.size() != (months ? 4u : 3u))
        throw EError("\"" + std::string(text) + "\" is no way of making an item");
    TRuleMaking m;
    m.Skill = parts[0];
    m.Level = Number(parts[1]);
    m.Months = months ? Number(parts[2]) : 0;
    // The output stands last in both forms, at index 3 or 2, so back() serves both.
    m.Output = Number(parts.back());
    return m;
}

// Keys may come in any order. A key given twice replaces what the first one set, and a key left
// out leaves the field as the new record had it.
void ItemKey(TRuleItem& i, std::string_view key, std::string_view v) {
    if (key == "type")
        i.Types = Bits(v, ItemTypeWords);
    else if (key == "flags")
        i.Flags = Bits(v, ItemFlagWords);
    else if (key == "weight")
        i.Weight = Number(v);
    else if (key == "price")
        i.BasePrice = Number(v);
    else if (key == "move") {
        // The order walk, ride, fly, swim, speed must stay the same as in the Join call of
        // WriteRuleFacts.
        const std::vector<int> n = Numbers(v, 5);
        i.Walk = n[0], i.Ride = n[1], i.Fly = n[2], i.Swim = n[3], i.Speed = n[4];
    } else if (key == "hitch")
        i.Hitch = Amount(v);
    else if (key == "produce") {
        // Making returns a fresh record without inputs, and assigning it would wipe a list read
        // earlier from "inputs". Setting the list aside lets the two keys stand in either order.
        std::vector<TRuleAmount> inputs = std::move(i.Produce.Inputs);
        i.Produce = Making(v, true);
        i.Produce.Inputs = std::move(inputs);
    } else if (key == "inputs")
        i.Produce.Inputs = Amounts(v);
    else if (key == "magic") {
        // The same care as for "produce", here for "minputs" read before "magic".
        std::vector<TRuleAmount> inputs = std::move(i.Spell.Inputs);
        i.Spell = Making(v, false);
        i.Spell.Inputs = std::move(inputs);
    } else if (key == "minputs")
        i.Spell.Inputs = Amounts(v);
    else if (key == "max")
        i.MaxInventory = Number(v);
    else
        throw EError("unknown key \"" + std::string(key) + "\"");
}

void SkillKey(TRuleSkill& s, std::string_view key, std::string_view v) {
    if (key == "cost")
        s.Cost = Number(v);
    else if (key == "flags")
        s.Flags = Bits(v, SkillFlagWords);
    else if (key == "depends")
        s.Depends = Amounts(v);
    else
        throw EError("unknown key \"" + std::string(key) + "\"");
}

void ObjectKey(TRuleObject& o, std::string_view key, std::string_view v) {
    if (key == "flags")
        o.Flags = Bits(v, ObjectFlagWords);
    else if (key == "protect")
        o.Protect = Number(v);
    else if (key == "capacity")
        o.Capacity = Number(v);
    else if (key == "sailors")
        o.Sailors = Number(v);
    else if (key == "mages")
        o.MaxMages = Number(v);
    else if (key == "item")
        o.Item = v;
    else if (key == "cost")
        o.Cost = Number(v);
    else if (key == "skill")
        o.Skill = Amount(v);
    else if (key == "ship")
        o.ShipItem = v;
    else
        throw EError("unknown key \"" + std::string(key) + "\"");
}

void RaceKey(TRuleRace& r, std::string_view key, std::string_view v) {
    if (key == "leader")
        r.Leader = Number(v) != 0;
    else if (key == "levels") {
        // Special, default and magic level, in the order WriteRuleFacts joins them.
        const std::vector<int> n = Numbers(v, 3);
        r.SpecialLevel = n[0], r.DefaultLevel = n[1], r.MagicLevel = n[2];
    } else if (key == "mani")
        r.ManiPlaceholder = Number(v) != 0;
    else if (key == "skills")
        r.Specialties = Amounts(v);
    else
        throw EError("unknown key \"" + std::string(key) + "\"");
}

// The fields after the positional ones, as key=value.
template <class Record, class Apply>
void Keys(Record& r, const std::vector<std::string_view>& fields, size_t from, Apply apply) {
    for (size_t i = from; i < fields.size(); ++i) {
        // Only the first "=" divides, so a value may hold further ones. An empty field, as a
        // trailing "|" leaves, has none and throws.
        const size_t eq = fields[i].find('=');
        if (eq == std::string_view::npos)
            throw EError("\"" + std::string(fields[i]) + "\" is no key=value");
        apply(r, fields[i].substr(0, eq), fields[i].substr(eq + 1));
    }
}

// Must run before the positional fields are indexed, since the vector does no checking of its own.
void Need(const std::vector<std::string_view>& fields, size_t count) {
    if (fields.size() < count) throw EError("too few fields");
}

// A record is added before its keys are read, so a throw leaves a half-filled one in f.
// ReadRuleFacts then lets the exception out and returns no facts at all.
void ReadRecord(TRuleFacts& f, std::string_view kind, const std::vector<std::string_view>& p) {
    if (kind == "ruleset") {
        Need(p, 3);
        // A further "ruleset" line replaces these three, while the other kinds add a record for
        // each line.
        f.Name = p[0], f.Version = p[1], f.Engine = p[2];
    } else if (kind == "global") {
        Need(p, 2);
        f.Globals.emplace_back(std::string(p[0]), Number(p[1]));
    } else if (kind == "item") {
        Need(p, 3);
        // The reference holds only until Items grows again, and nothing adds to Items while the
        // keys are applied.
        TRuleItem& i = f.Items.emplace_back();
        i.Code = p[0], i.Name = p[1], i.Plural = p[2];
        Keys(i, p, 3, ItemKey);
    } else if (kind == "skill") {
        Need(p, 2);
        TRuleSkill& s = f.Skills.emplace_back();
        s.Code = p[0], s.Name = p[1];
        Keys(s, p, 2, SkillKey);
    } else if (kind == "object") {
        Need(p, 1);
        f.Objects.emplace_back().Name = p[0];
        Keys(f.Objects.back(), p, 1, ObjectKey);
    } else if (kind == "race") {
        Need(p, 1);
        f.Races.emplace_back().Code = p[0];
        Keys(f.Races.back(), p, 1, RaceKey);
    } else {
        throw EError("unknown record \"" + std::string(kind) + "\"");
    }
}

// Writes the fields of one record.
class TLine {
public:
    // Used as a temporary: the constructor writes the kind and a blank, the chained calls add
    // fields, and the destructor ends the line when the full statement is done.
    TLine(std::string& out, std::string_view kind) : out_(out) { (out_ += kind) += ' '; }
    ~TLine() { out_ += '\n'; }
    // Writes even an empty text, so that the positional fields after it keep their places.
    TLine& Field(std::string_view text) {
        if (!first_) out_ += '|';
        first_ = false;
        out_ += text;
        return *this;
    }
    // An empty value writes nothing, not even the bar, which keeps unused keys out of the file.
    TLine& Key(std::string_view key, std::string_view value) {
        return value.empty() ? *this : Field(std::string(key) + "=" + std::string(value));
    }
    TLine& Key(std::string_view key, int value) {
        // Zero is left out, so reading back relies on a new record starting at zero. The string
        // from to_string picks the overload above.
        return value ? Key(key, std::to_string(value)) : *this;
    }

private:
    std::string& out_;
    bool first_ = true;
};

// Gives an empty text when all numbers are zero, so that Key drops the entry. One number other
// than zero brings them all out: 0,0,0,0,4 becomes "0,0,0,0,4", as Numbers wants the full count.
std::string Join(const std::vector<int>& numbers) {
    bool any = false;
    std::string s;
    for (int n : numbers) {
        any = any || n;
        s += (s.empty() ? "" : ",") + std::to_string(n);
    }
    return any ? s : std::string();
}

// An empty list gives an empty text, but an amount of 0 is still written, as "CODE:0".
std::string Join(const std::vector<TRuleAmount>& list) {
    std::string s;
    for (const TRuleAmount& a : list)
        s += (s.empty() ? "" : ",") + a.Code + ":" + std::to_string(a.Amount);
    return s;
}

std::string JoinMaking(const TRuleMaking& m, bool months) {
    // An empty skill stands for no way of making the item, and the key is then left out.
    if (m.Skill.empty()) return {};
    return m.Skill + "," + std::to_string(m.Level) + "," +
           (months ? std::to_string(m.Months) + "," : "") + std::to_string(m.Output);
}

// The reverse of Bits: 5 with ItemTypeWords gives "normal,trade". Bits beyond the end of the list
// are not written.
std::string JoinBits(unsigned bits, std::span<const std::string_view> words) {
    std::string s;
    for (size_t b = 0; b < words.size(); ++b)
        if (bits & 1u << b) (s += s.empty() ? "" : ",") += words[b];
    return s;
}

} // namespace

TRuleFacts ReadRuleFacts(std::string_view text) {
    TRuleFacts facts;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so the number in a message is the
        // line's place in the text.
        ++number;
        // With CRLF line ends the "\r" would stay on the last field and make a number there fail.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == ';') continue;
        // Only the first blank parts the kind from the fields; names may hold blanks.
        const size_t blank = line.find(' ');
        try {
            // Thrown inside the try so that this message gets its line number as well.
            if (blank == std::string_view::npos) throw EError("no fields");
            ReadRecord(facts, line.substr(0, blank), Split(line.substr(blank + 1), '|'));
        } catch (const EError& e) {
            // The helpers know nothing of lines; their message is wrapped here, and the first bad
            // line ends the reading.
            throw EError("Rule set data, line " + std::to_string(number) + ": " + e.what() + ".");
        }
    }
    return facts;
}

std::string WriteRuleFacts(const TRuleFacts& f) {
    // Both lines start with ";", so ReadRuleFacts skips them.
    std::string out =
        "; What the game server knows of the items, skills, objects and races of one\n"
        "; rule set once it has set itself up, in its own table order.\n";
    TLine(out, "ruleset").Field(f.Name).Field(f.Version).Field(f.Engine);
    // The value goes through Field and not Key, since a global of 0 must still be written: the
    // reader needs both fields.
    for (const auto& [name, value] : f.Globals)
        TLine(out, "global").Field(name).Field(std::to_string(value));
    for (const TRuleItem& i : f.Items)
        TLine(out, "item")
            .Field(i.Code)
            .Field(i.Name)
            .Field(i.Plural)
            .Key("type", JoinBits(i.Types, ItemTypeWords))
            .Key("flags", JoinBits(i.Flags, ItemFlagWords))
            .Key("weight", i.Weight)
            .Key("price", i.BasePrice)
            .Key("move", Join({i.Walk, i.Ride, i.Fly, i.Swim, i.Speed}))
            .Key("hitch", i.Hitch.Code.empty() ? std::string() : Join({i.Hitch}))
            .Key("produce", JoinMaking(i.Produce, true))
            .Key("inputs", Join(i.Produce.Inputs))
            .Key("magic", JoinMaking(i.Spell, false))
            .Key("minputs", Join(i.Spell.Inputs))
            .Key("max", i.MaxInventory);
    for (const TRuleSkill& s : f.Skills)
        TLine(out, "skill")
            .Field(s.Code)
            .Field(s.Name)
            .Key("cost", s.Cost)
            .Key("flags", JoinBits(s.Flags, SkillFlagWords))
            .Key("depends", Join(s.Depends));
    for (const TRuleObject& o : f.Objects)
        TLine(out, "object")
            .Field(o.Name)
            .Key("flags", JoinBits(o.Flags, ObjectFlagWords))
            .Key("protect", o.Protect)
            .Key("capacity", o.Capacity)
            .Key("sailors", o.Sailors)
            .Key("mages", o.MaxMages)
            .Key("item", o.Item)
            .Key("cost", o.Cost)
            .Key("skill", o.Skill.Code.empty() ? std::string() : Join({o.Skill}))
            .Key("ship", o.ShipItem);
    // A flag that is off becomes 0 and is left out by Key; one that is on is written as 1.
    for (const TRuleRace& r : f.Races)
        TLine(out, "race")
            .Field(r.Code)
            .Key("leader", r.Leader ? 1 : 0)
            .Key("levels", Join({r.SpecialLevel, r.DefaultLevel, r.MagicLevel}))
            .Key("mani", r.ManiPlaceholder ? 1 : 0)
            .Key("skills", Join(r.Specialties));
    return out;
}

} // namespace hq
