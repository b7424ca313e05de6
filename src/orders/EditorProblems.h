#pragma once

#include "orders/OrderCheck.h"

#include <string>
#include <vector>

namespace hq {

class TGame;
struct TUnit;

// The mark an editor puts beside a line: the line's problems, errors before warnings; the
// worst of them gives the mark its kind.
struct TLineMark {
    int Line = 0; // from 1
    TProblemKind Kind = TProblemKind::Warning;
    std::vector<std::string> Messages; // "error: ..." or "warning: ..."
    std::string Text() const;          // the messages, one a line
};
// The marks of a text of lineCount lines, by line; what lies past the last line (what the end
// of the file lacks) is marked on the last.
std::vector<TLineMark> LineMarks(const std::vector<TOrderProblem>& problems, int lineCount);

// The problems of one unit's orders, numbered by its orders' lines (1 the first order): the
// orders file checked as it goes out, and the unit's problems brought back to its lines; what
// stands on its unit line goes to the first.
std::vector<TOrderProblem> UnitOrderProblems(const TGame& game, const TUnit& unit, TRuleSet rules);

} // namespace hq
