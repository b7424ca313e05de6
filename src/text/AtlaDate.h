#pragma once

#include <array>
#include <string>

namespace hq {

// Indexed 1..12; entry 0 is empty.
extern const std::array<std::string, 13> MonthNames;
extern const std::array<std::string, 13> ShortMonthNames;

// Years beyond this are no game's: the turn arithmetic stays far from overflow.
inline constexpr int MaxYear = 100000;
inline constexpr int MaxTurn = MaxYear * 12;

// Turn 1 is January, Year 1; every turn is one month.
std::string TurnToDate(int turn);
std::string TurnToShortDate(int turn);
int ShortDateToTurn(const std::string& text); // -1 when the text is no short date
// An unknown month counts as 0; a year outside 1..MaxYear gives 0.
int DateToTurn(const std::string& month, int year);

} // namespace hq
