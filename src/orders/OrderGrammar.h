#pragma once

#include "orders/OrderWords.h"

#include <string>

namespace hq {

// What the server's own check says of one order (not the structure words unit, form, end,
// turn, endturn, #atlantis, #end): its errors in the server's words, and whether the order
// is month-long.
struct TOrderVerdict {
    std::vector<std::string> Errors;
    bool MonthLong = false;
    // "teach" without a student crashes the server's check where no month-long order came
    // first; it is reported like any other problem.
};
TOrderVerdict CheckOrderWords(const TOrderWords& order, TRuleSet rules, const TOrderNames& names);

// A unit reference at word i: "<n>" (not 0), "new <alias>", "faction <f> new <alias>".
// Returns the words it takes, 0 when there is none; num is 0 for a new unit.
int ReadUnitRef(const TOrderWords& order, size_t i, int& num);
// The direction of a move word, 1..6 as DirNames, 0 when it is none of the six.
int DirectionOf(std::string_view lower);

} // namespace hq
