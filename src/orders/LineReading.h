#pragma once

#include "orders/OrderPatterns.h"
#include "orders/OrderSyntax.h"
#include "orders/OrderWords.h"

#include <optional>

namespace hq {

// One line read word by word against its order's pattern, as colouring and completing both
// need it.
struct TReadWord {
    TWordPlace Place;
    std::string Lower;
    TWordClass Class = TWordClass::Plain;
};

struct TLineReading {
    TLineMarks Marks;
    std::vector<TReadWord> Words;
    const TOrderEntry* Entry = nullptr; // the order; none when the first word is none
    std::optional<TPatternWalk> Walk;   // after the last word read; none past a word that fits
                                        // nothing
    int LastUnit = 0;                   // the last unit number read
    int LastAmount = 0;                 // the last amount read; -1 for ALL
    std::vector<int> Steps; // a move's steps read: 1..6 as DirNames, 0 a pause, -1 elsewhere
};

// Whether an item or a skill serves where the order uses it.
bool ItemFits(const TRuleItem& item, TNameUse use);
bool SkillFits(const TRuleSkill& skill, TNameUse use);

// Reads the first `count` words of the line (all of them by default).
TLineReading ReadOrderLine(std::string_view line, const TEditorNames& names, const TUnit* unit,
                           size_t count = std::string_view::npos);

} // namespace hq
