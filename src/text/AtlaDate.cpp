/*
 * Converts between turn numbers and month-and-year text, long or short, at twelve turns to a year.
 * Turns, months and years start at 1, so the arithmetic shifts by one before dividing and back
 * after.
 */
#include "text/AtlaDate.h"

#include <charconv>

namespace hq {

const std::array<std::string, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};
const std::array<std::string, 13> ShortMonthNames = {
    "", "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

// Turn 13 gives 12 % 12 + 1 = 1, and YearOf gives 12 / 12 + 1 = 2: January, Year 2. Callers rule
// out turns below 1.
static int MonthOf(int turn) {
    return (turn - 1) % 12 + 1;
}
static int YearOf(int turn) {
    return (turn - 1) / 12 + 1;
}

std::string TurnToDate(int turn) {
    if (turn < 1) return {};
    return MonthNames[MonthOf(turn)] + ", Year " + std::to_string(YearOf(turn));
}

std::string TurnToShortDate(int turn) {
    if (turn < 1) return {};
    return ShortMonthNames[MonthOf(turn)] + " " + std::to_string(YearOf(turn));
}

int ShortDateToTurn(const std::string& text) {
    const size_t space = text.find(' ');
    if (space == std::string::npos) return -1;
    const std::string month = text.substr(0, space);
    int index = 0;
    for (int m = 1; m <= 12; ++m)
        if (ShortMonthNames[m] == month) index = m;
    if (index == 0) return -1;
    const char* first = text.data() + space + 1;
    const char* last = text.data() + text.size();
    int year = 0;
    auto [ptr, ec] = std::from_chars(first, last, year);
    // ptr != last refuses text after the year, as in "feb 3x"; "feb 3" gives 2 * 12 + 2 = 26.
    if (ec != std::errc() || ptr != last || first == last || year < 1 || year > MaxYear) return -1;
    return (year - 1) * 12 + index;
}

int DateToTurn(const std::string& month, int year) {
    int index = 0;
    for (int m = 1; m <= 12; ++m)
        if (MonthNames[m] == month) index = m;
    if (year < 1 || year > MaxYear) return 0;
    return (year - 1) * 12 + index;
}

} // namespace hq
