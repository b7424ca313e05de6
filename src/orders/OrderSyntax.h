#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

class TEditorNames;
struct TUnit;

// What a word of an order line is, as the orders editor colours it.
enum class TWordClass {
    Plain,         // what the server reads past
    Order,         // the order word
    Structure,     // unit, form, end, turn, endturn, #atlantis, #end
    Keyword,       // a word of the order's own: ALL, FROM, UNIT, ...
    Skill,         // a skill the rule set or the reports know
    Item,          // an item, or a class of items
    Object,        // an object's name
    Unit,          // a unit of the region (or the unit a unit line selects)
    Direction,     // a direction of a move
    Number,        // any other number
    Text,          // a name, a description, a password
    Comment,       // from ";" on
    RegionComment, // the region comment above the units of a region
    Repeat,        // the "@" in front
    Unknown        // an order, skill, item or object the game does not know
};

// A coloured part of a line: bytes [Start, Start + Length).
struct TWordSpan {
    size_t Start = 0;
    size_t Length = 0;
    TWordClass Class = TWordClass::Plain;
    friend bool operator==(const TWordSpan&, const TWordSpan&) = default;
};

// The parts of one line, left to right. The unit is the one whose orders hold the line: its
// region's units are the unit numbers known, and it holds the items and skills; none when no
// unit is known.
std::vector<TWordSpan> ClassifyLine(std::string_view line, const TEditorNames& names,
                                    const TUnit* unit);

// The unit number a "unit N" line selects; none for any other line.
std::optional<int> UnitLineNumber(std::string_view line);

// Where the orders stand: a whole orders file, or the orders of one unit (no unit lines).
enum class TEditScope { File, Unit };

// One entry of the completion list: what goes into the line, and what the list says of it.
struct TCandidate {
    std::string Text;
    std::string Description;
    friend bool operator==(const TCandidate&, const TCandidate&) = default;
};

// What may stand at the cursor: the word it is in or at the end of (bytes [Start, End), to
// be replaced; Start == End in a blank), and the candidates that begin with what is typed of
// it, in the order the list shows them. Nothing inside a comment.
struct TCompletion {
    size_t Start = 0;
    size_t End = 0;
    std::string Typed;
    std::vector<TCandidate> Candidates;
};
TCompletion CompleteAt(std::string_view line, size_t cursor, const TEditorNames& names,
                       const TUnit* unit, TEditScope scope);

} // namespace hq
