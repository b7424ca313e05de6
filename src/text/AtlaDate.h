#pragma once

#include <array>
#include <string>

namespace hq {

// Indexed 1..12; entry 0 is empty.
extern const std::array<std::string, 13> MonthNames;
extern const std::array<std::string, 13> ShortMonthNames;

// Turn 1 is January, Year 1; every turn is one month.
std::string TurnToDate(int turn);
std::string TurnToShortDate(int turn);
int ShortDateToTurn(const std::string& text); // -1 when the text is no short date
int DateToTurn(const std::string& month, int year);

} // namespace hq
