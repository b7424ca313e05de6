/*
 * Checks the conversions between turn numbers and dates: turn 1 is January of year 1, so May of
 * year 3 is turn 2 * 12 + 5 = 29.
 */
#include "text/AtlaDate.h"

#include <gtest/gtest.h>

using namespace hq;

TEST(AtlaDateTest, Conversions) {
    EXPECT_EQ(TurnToDate(1), "January, Year 1");
    EXPECT_EQ(TurnToDate(12), "December, Year 1");
    EXPECT_EQ(TurnToDate(13), "January, Year 2");
    EXPECT_EQ(TurnToShortDate(6), "jun 1");
    EXPECT_EQ(TurnToShortDate(25), "jan 3");
    EXPECT_EQ(DateToTurn("May", 3), 29);
    // An unknown month counts as 0, which leaves the 12 turns of year 1.
    EXPECT_EQ(DateToTurn("Smarch", 2), 12);
    // Years no game reaches give no turn instead of overflowing.
    EXPECT_EQ(DateToTurn("December", MaxYear), MaxTurn);
    EXPECT_EQ(DateToTurn("May", MaxYear + 1), 0);
    EXPECT_EQ(DateToTurn("May", 2000000000), 0);
    EXPECT_EQ(DateToTurn("May", 0), 0);
    // Short dates need a lower-case month and a valid year; otherwise they give -1.
    struct Case {
        const char* text;
        int turn;
    } cases[] = {
        {"jan 3", 25}, {"Jan 3", -1},          {"jan", -1},
        {"jan x", -1}, {"dec 1", 12},          {"jun 12", 138},
        {"jan ", -1},  {"jan 2000000000", -1}, {"jan 0", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortDateToTurn(c.text), c.turn) << c.text;
    for (int t = 1; t < 400; ++t)
        EXPECT_EQ(ShortDateToTurn(TurnToShortDate(t)), t);
}
