#pragma once

#include "orders/OrderWords.h"

#include <string>

namespace hq {

// What the server's own check says of one order (not the structure words unit, form, end,
// turn, endturn, #atlantis, #end): its errors in the server's words, and whether the order
// fills the month-long slot. An order the check refuses fills none, but for a move, whose
// bad direction only cuts the route short.
struct TOrderVerdict {
    std::vector<std::string> Errors;
    bool MonthLong = false;
};
TOrderVerdict CheckOrderWords(const TOrderWords& order, const TOrderNames& names);

// A unit reference at word i: "<n>" (not 0), "new <alias>" (alias not 0), "faction <f> new
// <alias>". Returns the words it takes, 0 when there is none; num is 0 for a new unit.
int ReadUnitRef(const TOrderWords& order, size_t i, int& num);
// The direction of a move word, 1..6 as DirNames, 0 when it is none of the six.
int DirectionOf(std::string_view lower);
// The order word in capitals, as the server's messages name it.
std::string Upper(std::string_view word);

} // namespace hq
