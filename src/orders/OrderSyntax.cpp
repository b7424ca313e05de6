// The editor's reading of a line: which word fills which place of its order, and how each
// is coloured.
#include "orders/OrderSyntax.h"

#include "model/Region.h"
#include "orders/ComposeOrders.h"
#include "orders/EditorNames.h"
#include "orders/LineReading.h"
#include "orders/OrderGrammar.h"

#include <algorithm>

namespace hq {

namespace {

// The comparison is exact, so the word must already be in lower case, as Fits hands it on.
bool OneOf(std::string_view word, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool Pause(std::string_view w) {
    return w == "p" || w == "pause";
}

// Picks the lookup that decides which item a word can resolve to at all; ItemFits then narrows the
// result. Withdraw looks up like Give, and its stricter demands come only in that second step.
// Uses without a case here, such as Buy and Sell, look among any items.
TItemParse ParseOf(TNameUse use) {
    switch (use) {
    case TNameUse::Give:
    case TNameUse::Take:
    case TNameUse::Withdraw:
        return TItemParse::Giveable;
    case TNameUse::Transport:
        return TItemParse::Transportable;
    case TNameUse::Enabled:
    case TNameUse::Produce:
    case TNameUse::Build:
        return TItemParse::Enabled;
    default:
        return TItemParse::Any;
    }
}

bool FitsItem(const TSlot& slot, std::string_view w, const TOrderNames& names) {
    const TRuleItem* item = names.Item(w, ParseOf(slot.Use));
    return item && ItemFits(*item, slot.Use);
}

bool FitsSkill(const TSlot& slot, std::string_view w, const TOrderNames& names) {
    const TRuleSkill* skill = names.Skill(w);
    return skill && SkillFits(*skill, slot.Use);
}

// Tests one slot alone, so a word may fit several: "all" fits both a keyword slot "all" and a Text
// slot, and TPatternWalk::Step settles that by rank. The word comes lower-cased and without its
// quotes, so a quoted keyword fits like a bare one.
bool Fits(const TSlot& slot, std::string_view w, const TEditorNames& names) {
    switch (slot.Kind) {
    case TSlotKind::Word:
        return w == slot.Word;
    case TSlotKind::Number:
        return IsNumberWord(w);
    case TSlotKind::Unit:
        // "0" can fill a Number slot but never a Unit slot.
        return IsNumberWord(w) && NumberOf(w) != 0;
    case TSlotKind::Skill:
        return FitsSkill(slot, w, names.Names());
    case TSlotKind::Item:
        return FitsItem(slot, w, names.Names());
    case TSlotKind::ItemClass:
        return OneOf(w, ItemClassWords);
    case TSlotKind::Object:
        return names.Names().Object(w) != nullptr;
    case TSlotKind::MoveStep:
        return DirectionOf(w) || Pause(w) || w == "in" || w == "out" ||
               (IsNumberWord(w) && NumberOf(w) != 0);
    case TSlotKind::SailStep:
        return DirectionOf(w) || Pause(w);
    case TSlotKind::Text:
        return true;
    case TSlotKind::FactionType:
        return OneOf(w, FactionTypeWords(names.Rules()));
    case TSlotKind::Bool:
        return OneOf(w, BoolWords);
    }
    // Reached only by a value outside the enumerators, since each kind above returns.
    return false;
}

// The unit's own number is answered before the region's list is asked for. Without a unit no
// number counts as known, and ClassOf then colours it as a plain number.
bool InRegion(const TUnit* unit, int num) {
    if (!unit) return false;
    if (unit->Num == num) return true;
    const std::vector<const TUnit*> others = RegionUnits(*unit);
    return std::any_of(others.begin(), others.end(),
                       [num](const TUnit* u) { return u->Num == num; });
}

// Expects the slot that Step chose for this word, so it does not test the fit again. A unit number
// that is not in the region is still a valid argument: it becomes Number, not Unknown.
TWordClass ClassOf(const TSlot& slot, std::string_view w, const TEditorNames& names,
                   const TUnit* unit) {
    switch (slot.Kind) {
    case TSlotKind::Word:
    case TSlotKind::FactionType:
    case TSlotKind::Bool:
        return TWordClass::Keyword;
    case TSlotKind::Number:
        // An Own slot asks the names for the player's units and does not look at the region.
        return slot.Use == TNameUse::Own && names.OwnUnit(NumberOf(w)) ? TWordClass::Unit
                                                                       : TWordClass::Number;
    case TSlotKind::Unit:
        return InRegion(unit, NumberOf(w)) ? TWordClass::Unit : TWordClass::Number;
    case TSlotKind::Skill:
        return TWordClass::Skill;
    case TSlotKind::Item:
    case TSlotKind::ItemClass:
        return TWordClass::Item;
    case TSlotKind::Object:
        return TWordClass::Object;
    case TSlotKind::MoveStep:
    case TSlotKind::SailStep:
        // The direction test comes first and the number test second; what remains of the words
        // Fits lets through is a pause, "in" or "out", hence Keyword.
        return DirectionOf(w)    ? TWordClass::Direction
               : IsNumberWord(w) ? TWordClass::Number
                                 : TWordClass::Keyword;
    case TSlotKind::Text:
        return TWordClass::Text;
    }
    return TWordClass::Plain;
}

// What the walk learns of a word beyond its class: the unit it names, an amount, a step.
void Remember(TLineReading& r, const TSlot& slot, std::string_view w) {
    // Later words overwrite earlier ones: a Unit slot followed by a Number slot read over "1234 5"
    // leaves LastUnit 1234 and LastAmount 5. An "all" keyword leaves -1 as the amount.
    if (slot.Kind == TSlotKind::Unit) r.LastUnit = NumberOf(w);
    if (slot.Kind == TSlotKind::Number) r.LastAmount = NumberOf(w);
    if (slot.Kind == TSlotKind::Word && w == "all") r.LastAmount = -1;
    // A pause stays, IN, OUT and an object lead where the map does not tell.
    if (slot.Kind == TSlotKind::MoveStep || slot.Kind == TSlotKind::SailStep)
        r.Steps.push_back(DirectionOf(w) ? DirectionOf(w) : Pause(w) ? 0 : -1);
}

// Advances the line's walk by one word. Only the first misfit can become Unknown: it drops the
// walk, and the words after it return at once and keep the Plain they were created with.
void ReadArgument(TLineReading& r, TReadWord& word, const TEditorNames& names, const TUnit* unit) {
    if (!r.Walk) return;
    // Must be taken before Step, which replaces the walk's states and empties them on a misfit. It
    // tells a wrong word from a surplus one: with a pattern of a single number, "x" is Unknown,
    // but the "x" of "5 x" is Plain because nothing was expected there.
    const bool expected = !r.Walk->Expected().empty();
    const TSlot* slot = r.Walk->Step([&](const TSlot& s) { return Fits(s, word.Lower, names); });
    if (!slot) {
        word.Class = expected ? TWordClass::Unknown : TWordClass::Plain;
        r.Walk.reset();
        return;
    }
    word.Class = ClassOf(*slot, word.Lower, names, unit);
    Remember(r, *slot, word.Lower);
}

} // namespace

// The second half of the item test, applied to an item already found. Uses without a case, Buy and
// Sell among them, accept whatever the lookup returned.
bool ItemFits(const TRuleItem& item, TNameUse use) {
    switch (use) {
    case TNameUse::Give:
    case TNameUse::Take:
        return item.Giveable();
    case TNameUse::Transport:
        return item.Transportable();
    case TNameUse::Withdraw:
        return item.Giveable() && item.Is(TRuleItem::Normal) && !item.Is(TRuleItem::Money);
    case TNameUse::Build:
        return item.Enabled() && item.Is(TRuleItem::Ship);
    case TNameUse::Produce:
        // Compares the whole of Types instead of asking Is, so only an item that is a ship and
        // nothing else is left out.
        return item.Enabled() && item.Types != TRuleItem::Ship;
    case TNameUse::Enabled:
        return item.Enabled();
    default:
        return true;
    }
}

// Cast and Combat each need their own flag besides Magic, and do not ask Enabled themselves.
// Forget has no case and needs only an enabled skill.
bool SkillFits(const TRuleSkill& skill, TNameUse use) {
    switch (use) {
    case TNameUse::Study:
        return skill.Studyable();
    case TNameUse::Cast:
        return skill.Has(TRuleSkill::Magic) && skill.Has(TRuleSkill::Cast);
    case TNameUse::Combat:
        return skill.Has(TRuleSkill::Magic) && skill.Has(TRuleSkill::Combat);
    default:
        return skill.Enabled();
    }
}

// Works in two passes: the scan collects the words, then the first word selects the order entry
// and each later one steps its pattern. The word places hold views into the line, so the line's
// buffer must outlive the reading.
TLineReading ReadOrderLine(std::string_view line, const TEditorNames& names, const TUnit* unit,
                           size_t count) {
    TLineReading r;
    r.Marks = ScanOrderLine(line, [&](const TWordPlace& w) {
        // Words beyond count are dropped, yet the scan runs on to the end of the line or its
        // comment, so the marks are complete for any count.
        if (r.Words.size() < count) r.Words.push_back({w, ToLower(w.Text), TWordClass::Plain});
    });
    for (size_t i = 0; i < r.Words.size(); ++i) {
        TReadWord& word = r.Words[i];
        if (i > 0) {
            ReadArgument(r, word, names, unit);
            continue;
        }
        r.Entry = FindOrderEntry(word.Lower);
        // An order of the other rule set is treated as no order: an entry with Only 2 under the
        // standard rules compares false with true and is cleared.
        if (r.Entry && !r.Entry->In(names.Rules())) r.Entry = nullptr;
        // No walk is started here, so the arguments of an unknown order stay Plain.
        if (!r.Entry) {
            word.Class = TWordClass::Unknown;
            continue;
        }
        word.Class = r.Entry->Structure ? TWordClass::Structure : TWordClass::Order;
        // The walk keeps a reference to the pattern, so the entry must live as long as the
        // reading.
        r.Walk.emplace(r.Entry->Pattern);
    }
    return r;
}

// Blanks get no span. "@work ;x" gives starts and lengths 0 and 1, 1 and 4, 6 and 2; the order of
// the pushes keeps the spans sorted by position.
std::vector<TWordSpan> ClassifyLine(std::string_view line, const TEditorNames& names,
                                    const TUnit* unit) {
    const TLineReading r = ReadOrderLine(line, names, unit);
    std::vector<TWordSpan> spans;
    if (r.Marks.Repeat != std::string_view::npos)
        spans.push_back({r.Marks.Repeat, 1, TWordClass::Repeat});
    for (const TReadWord& w : r.Words)
        spans.push_back({w.Place.Start, w.Place.End - w.Place.Start, w.Class});
    if (r.Marks.Comment != std::string_view::npos) {
        // A comment behind any word is an ordinary one, whatever it says.
        const bool region = r.Words.empty() && IsRegionComment(line.substr(r.Marks.Comment));
        spans.push_back({r.Marks.Comment, line.size() - r.Marks.Comment,
                         region ? TWordClass::RegionComment : TWordClass::Comment});
    }
    return spans;
}

// The size test must come first, as it guards both indexes. "unit 12 ; x" gives 12, "unit" alone
// gives none, and words after the number are ignored.
std::optional<int> UnitLineNumber(std::string_view line) {
    const TOrderWords o = SplitOrder(line);
    if (o.size() < 2 || o.Lower[0] != "unit" || !IsNumberWord(o.Lower[1])) return std::nullopt;
    return NumberOf(o.Lower[1]);
}

} // namespace hq
