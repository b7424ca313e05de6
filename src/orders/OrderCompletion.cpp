// What the editor offers at the cursor: what the order's pattern takes there, the unit's own
// skills, items and neighbours first.
#include "model/Region.h"
#include "model/WordTables.h"
#include "orders/EditorNames.h"
#include "orders/LineReading.h"
#include "orders/OrderGrammar.h"
#include "orders/RaceSkills.h"

#include <algorithm>
#include <unordered_set>

namespace hq {

namespace {

// Builds the completion list for one cursor position in an order line. CompleteAt finds the word
// at the cursor and its index, then has the line read against the order's pattern. The first word
// gets the order words; a later one gets, through TCandidates, whatever the slots expected there
// take. Every entry passes through Add, which drops what does not begin with the typed text and
// what is already listed. The first entry with a text wins, so the unit's own things, with their
// notes, must be added before the general lists.
std::string Quote(std::string_view name) {
    if (name.find(' ') == std::string_view::npos) return std::string(name);
    return "\"" + std::string(name) + "\"";
}

std::string RegionLabel(const TRegion& r) {
    // A region without a known terrain starts at the coordinates, one without a name ends there:
    // "(3,5) in Somewhere" or "plain (3,5)".
    std::string label = r.Terrain ? r.Terrain->Name + " " : std::string();
    label += "(" + std::to_string(r.X) + "," + std::to_string(r.Y) + ")";
    if (!r.Name.empty()) label += " in " + r.Name;
    return label;
}

// The usage of an order for the list: "give <unit> ...", without the slots' uses.
std::string Usage(const TOrderEntry& e) {
    std::string text(e.Usage);
    // Goes before the "<n>" step, since "<n:use>" must first shrink to "<n>" to be found there.
    // Each colon needs a '>' after it; without one the rest of the text is cut off.
    for (size_t colon; (colon = text.find(':')) != std::string::npos;)
        text.erase(colon, text.find('>', colon) - colon);
    for (size_t n; (n = text.find("<n>")) != std::string::npos;)
        text.replace(n, 3, "<number>");
    return text.empty() ? std::string(e.Word) : std::string(e.Word) + " " + text;
}

// Collects the entries for one cursor position. It keeps references to the names and the reading,
// which must outlive it; the unit may be null, and then just the general lists are offered.
class TCandidates {
public:
    TCandidates(const TEditorNames& names, const TUnit* unit, const TLineReading& reading,
                std::string_view typed)
        : names_(names), unit_(unit), r_(reading), key_(NameKey(typed)) {}

    std::vector<TCandidate> Take() { return std::move(out_); }

    void Orders(TEditScope scope) {
        for (const TOrderEntry& e : OrderEntries()) {
            // These words shape a whole file, so they are left out when the scope is not a file.
            const bool fileOnly = e.Word == "unit" || e.Word == "#atlantis" || e.Word == "#end";
            if (e.Offered && e.In(names_.Rules()) && (scope == TEditScope::File || !fileOnly))
                Add(e.Word, std::string(e.Word), Usage(e));
        }
    }

    void Slot(const TSlot& slot) {
        switch (slot.Kind) {
        case TSlotKind::Word:
            return Add(slot.Word, slot.Word, "");
        case TSlotKind::Number:
            return Numbers(slot.Use);
        case TSlotKind::Unit:
            if (unit_)
                for (const TUnit* u : RegionUnits(*unit_))
                    AddUnit(*u);
            return;
        case TSlotKind::Skill:
            return Skills(slot.Use);
        case TSlotKind::Item:
            return Items(slot.Use);
        case TSlotKind::ItemClass:
            for (std::string_view w : ItemClassWords)
                Add(w, std::string(w), "a class of items");
            return;
        case TSlotKind::Object:
            for (const TRuleObject* o : names_.Objects())
                Add(o->Name, Quote(o->Name), "an object");
            return;
        case TSlotKind::MoveStep:
        case TSlotKind::SailStep:
            return Steps(slot.Kind == TSlotKind::MoveStep);
        case TSlotKind::FactionType:
            for (std::string_view w : FactionTypeWords(names_.Rules()))
                Add(w, std::string(w), "faction points");
            return;
        case TSlotKind::Bool:
            Add("1", "1", "on");
            return Add("0", "0", "off");
        case TSlotKind::Text:
            return;
        }
    }

private:
    // Both sides go through NameKey, so they are compared in the same form. With nothing typed,
    // any name fits.
    bool Begins(std::string_view name) const { return NameKey(name).starts_with(key_); }

    // Adds the entry when `match` begins with what is typed, once per text.
    void Add(std::string_view match, std::string text, std::string description) {
        // The text is remembered only after the match succeeds, so an entry refused under one name
        // can still come in later under another. Duplicates are judged by the inserted text, not
        // by the name that matched.
        if (!Begins(match) || !seen_.insert(NameKey(text)).second) return;
        out_.push_back({std::move(text), std::move(description)});
    }

    const TUnit* Other() const {
        if (!unit_ || r_.LastUnit == 0) return nullptr;
        // The unit must be among those of unit_'s region; a number that is not found there yields
        // null, and nothing of its goods is offered.
        for (const TUnit* u : RegionUnits(*unit_))
            if (u->Num == r_.LastUnit) return u;
        return nullptr;
    }

    void AddUnit(const TUnit& u) {
        std::string about = u.Name.str();
        if (u.Faction && !u.Faction->Name.empty()) about += ", " + u.Faction->Name;
        const std::string num = std::to_string(u.Num);
        // Typing can match the number or the name, but the number is what goes into the order:
        // "sco" finds Scouts (1204) and offers 1204.
        Add(Begins(num) ? num : u.Name.str(), num, about);
    }

    void Numbers(TNameUse use) {
        if (use == TNameUse::Own)
            for (const TUnit* u : names_.OwnUnits())
                AddUnit(*u);
        if (use == TNameUse::Enter && unit_ && unit_->Region)
            for (const auto& s : unit_->Region->Structs) {
                const std::string num = std::to_string(s->Num);
                Add(num, num, s->Name + (s->Data ? " : " + s->Data->Name : std::string()));
            }
        // For GIVE the amounts come from the unit itself, for TAKE from the other unit the line
        // names; other uses offer no amounts.
        const TUnit* holder = use == TNameUse::Give   ? unit_
                              : use == TNameUse::Take ? Other()
                                                      : nullptr;
        if (!holder) return;
        // Since entries are unique by text, two items held in equal amounts share one: with 5
        // swords and 5 horses, "5" carries the description of whichever comes first.
        for (const TItem& i : holder->Items)
            if (const TRuleItem* item = Held(i, use))
                Add(std::to_string(i.Amount), std::to_string(i.Amount),
                    "all " + std::string(holder == unit_ ? "the unit's " : "its ") +
                        (i.Amount == 1 ? item->Name : item->Plural));
    }

    const TRuleItem* Held(const TItem& i, TNameUse use) const {
        // An unknown item or an amount of zero or less is not held. The rule book is then asked by
        // code, as the use is judged on its entry and not on the unit's.
        if (!i.Data || i.Amount <= 0) return nullptr;
        const TRuleItem* item = names_.Names().ItemByCode(i.Data->Code);
        return item && ItemFits(*item, use) ? item : nullptr;
    }

    void AddSkill(const TRuleSkill& s, const std::string& note) {
        std::string about = s.Code + (note.empty() ? "" : ", " + note);
        // The code works for finding the skill, yet the name is what gets inserted, quoted if it
        // has a space.
        Add(Begins(s.Name) ? s.Name : s.Code, Quote(s.Name), std::move(about));
    }

    void Skills(TNameUse use) {
        auto own = [&](const TUnitSkillList& list, const char* note) {
            for (const TSkill& k : list)
                if (const TRuleSkill* s =
                        k.Data ? names_.Names().SkillByCode(k.Data->Code) : nullptr;
                    s && SkillFits(*s, use))
                    AddSkill(*s, note + std::to_string(k.Data->Level));
        };
        // From the most specific source to the least: the unit's own study list, then the race
        // table, then the bare list of skills below. A skill found twice keeps its first note.
        if (unit_ && use == TNameUse::Study) {
            own(unit_->CanStudy, "can study to level ");
            for (const auto& [skill, max] : Studyable(*unit_))
                AddSkill(*skill, "can study to level " + std::to_string(max));
        }
        // For other uses, the skills the unit knows lead, with their level.
        if (unit_ && use != TNameUse::Study) own(unit_->Skills, "known at level ");
        for (const TRuleSkill* s : names_.Skills())
            if (SkillFits(*s, use)) AddSkill(*s, "");
    }

    // What the rule set's race table lets the unit study beyond what it knows: its own skills
    // first, then the highest levels. A unit without leaders that may know one skill only
    // raises that one.
    std::vector<std::pair<const TRuleSkill*, int>> Studyable(const TUnit& unit) const {
        const TRuleBook& book = names_.Names().Book();
        auto level = [&](const std::string& code) {
            for (const TSkill& k : unit.Skills)
                if (k.Data && k.Data->Code == code) return k.Data->Level;
            return 0;
        };
        // One leader among the unit's items is enough to lift the limit to a single skill.
        bool leader = false;
        for (const TItem& i : unit.Items)
            if (const TRuleItem* item = i.Data ? book.Item(i.Data->Code) : nullptr)
                leader = leader || item->Is(TRuleItem::Leader);
        // The limit needs a skill already known: a unit without skills may still choose any its
        // race allows.
        const bool oneSkill =
            book.Global("SKILL_LIMIT_NONLEADERS") != 0 && !leader && !unit.Skills.empty();
        std::vector<std::pair<const TRuleSkill*, int>> list;
        for (const TRuleSkill* s : names_.Skills()) {
            const std::optional<int> max =
                SkillFits(*s, TNameUse::Study) ? RaceSkillMax(unit, s->Code, book) : std::nullopt;
            // A skill already at its highest level is left out: level 3 of 3 goes, 2 of 3 stays.
            // Under the one-skill limit, skills at level 0 go too.
            if (max && *max > level(s->Code) && (!oneSkill || level(s->Code) > 0))
                list.emplace_back(s, *max);
        }
        std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
            const bool knowsA = level(a.first->Code) > 0, knowsB = level(b.first->Code) > 0;
            // Known skills come before unknown ones whatever their level, and within each group
            // the higher maximum leads. A known skill with maximum 3 and unknown ones with 2 and 5
            // come out as 3, 5, 2; ties keep the order of the names.
            return knowsA != knowsB ? knowsA : a.second > b.second;
        });
        return list;
    }

    // An item by the word that begins with what is typed; with nothing typed, the plural after
    // an amount other than one.
    void AddItem(const TRuleItem& item, const std::string& note) {
        const std::string i = item.Is(TRuleItem::Illusion) ? "i" : "";
        // -1 counts as more than one; 0 and 1 take the singular.
        const bool plural = r_.LastAmount == -1 || r_.LastAmount > 1;
        const std::string first = i + (plural ? item.Plural : item.Name);
        std::string word = first;
        // When the preferred form does not fit what is typed, the name, the plural and the code
        // are tried in turn, and the one that fits is inserted as it is. If none does, the word
        // stays as it was and Add drops it.
        if (!Begins(first))
            for (const std::string& w : {i + item.Name, i + item.Plural, i + item.Code})
                if (Begins(w)) {
                    word = w;
                    break;
                }
        Add(word, Quote(word), item.Code + (note.empty() ? "" : ", " + note));
    }

    void Items(TNameUse use) {
        const TUnit* holder = use == TNameUse::Take ? Other() : unit_;
        const bool held = use == TNameUse::Give || use == TNameUse::Take || use == TNameUse::Sell ||
                          use == TNameUse::Transport || use == TNameUse::Withdraw;
        // Held items go in ahead of the market and the full list, so their entry, with the amount
        // in its note, is the one that stays.
        if (held && holder)
            for (const TItem& i : holder->Items)
                if (const TRuleItem* item = Held(i, use))
                    AddItem(*item, std::to_string(i.Amount) + " held");
        const TRegion* region = unit_ ? unit_->Region : nullptr;
        // Just buying and producing look at the region; other uses, or a unit without a region,
        // skip this step.
        const TItemList* market = !region                    ? nullptr
                                  : use == TNameUse::Buy     ? &region->ForSale
                                  : use == TNameUse::Produce ? &region->Products
                                                             : nullptr;
        if (market)
            for (const TItem& i : *market)
                if (const TRuleItem* item = Held({i.Data, 1, 0}, use))
                    AddItem(*item, use == TNameUse::Buy ? "for sale here" : "found here");
        for (const TRuleItem* item : names_.Items())
            if (ItemFits(*item, use)) AddItem(*item, "");
    }

    void Steps(bool move) {
        const TRegion* at = unit_ ? unit_->Region : nullptr;
        // Walks the steps already on the line, so the labels describe the neighbours of where the
        // unit would stand, not of where it starts. Step 0 changes nothing; a negative step or a
        // missing exit loses the place for good, and the directions are then offered without
        // labels.
        for (int d : r_.Steps)
            if (d != 0) at = at && d > 0 ? at->Exits[static_cast<size_t>(d)] : nullptr;
        // Directions count from 1 to 6, as indexes into the exits and both name tables.
        for (size_t d = 1; d <= 6; ++d) {
            const TRegion* to = at ? at->Exits[d] : nullptr;
            const std::string about = ToLower(DirNames[d]) + (to ? ": " + RegionLabel(*to) : "");
            // The short form is preferred; the full name takes over once the typed text no longer
            // fits the short one.
            const std::string& word = Begins(DirShort[d]) ? DirShort[d] : DirNames[d];
            Add(word, ToLower(word), about);
        }
        // Sailing has no inner locations to enter or leave, so these two belong to MOVE steps.
        if (move) {
            Add("in", "in", "into the object's inner location");
            Add("out", "out", "out of the inner location");
        }
        Add("pause", "pause", "wait a step");
    }

    const TEditorNames& names_;
    const TUnit* unit_;
    const TLineReading& r_;
    std::string key_;
    std::vector<TCandidate> out_;
    // Keys of the texts already in out_.
    std::unordered_set<std::string> seen_;
};

} // namespace

TCompletion CompleteAt(std::string_view line, size_t cursor, const TEditorNames& names,
                       const TUnit* unit, TEditScope scope) {
    TCompletion c;
    cursor = std::min(cursor, line.size());
    // With no word at the cursor the range stays empty, so a candidate goes in at that point.
    c.Start = c.End = cursor;
    size_t index = 0;
    const TLineMarks marks = ScanOrderLine(line, [&](const TWordPlace& w) {
        // A word that ends right at the cursor is still being typed and does not count as passed.
        // In "give 12" with the cursor at 7, "give" ends at 4 and makes the index 1, while "12"
        // ends at 7 and becomes the typed text. With the cursor at 5 the index is also 1, but
        // nothing is typed.
        if (w.End < cursor) ++index;
        if (w.Start >= cursor || cursor > w.End) return;
        c.Start = w.Start;
        c.End = w.End;
        // The opening quote is left out of the typed text, or no name would match, but stays
        // inside the range from Start to End, as Quote adds its own pair. The range covers the
        // whole word, the typed text just the part before the cursor.
        const size_t from = w.Start + (w.Quoted ? 1 : 0);
        c.Typed = std::string(line.substr(from, cursor > from ? cursor - from : 0));
    });
    // Inside a comment nothing is offered; right before its mark the order still counts.
    if (marks.Comment != std::string_view::npos && cursor > marks.Comment) return c;
    const TLineReading reading = ReadOrderLine(line, names, unit, index);
    TCandidates list(names, unit, reading, c.Typed);
    if (index == 0) {
        list.Orders(scope);
    } else if (reading.Walk) {
        // Names and numbers first, the order's own keywords after them.
        const std::vector<const TSlot*> slots = reading.Walk->Expected();
        // Two passes over the same slots: the first takes all but the keywords, the second the
        // keywords alone.
        for (bool keywords : {false, true})
            for (const TSlot* slot : slots)
                if ((slot->Kind == TSlotKind::Word) == keywords) list.Slot(*slot);
    }
    c.Candidates = list.Take();
    return c;
}

} // namespace hq
