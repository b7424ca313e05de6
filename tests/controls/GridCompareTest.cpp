#include "controls/GridCompare.h"

#include <gtest/gtest.h>

using namespace hq;

TEST(GridCompareTest, NumbersAndDatesUseTheirFallbacks) {
    struct Case {
        const char* a;
        const char* b;
        TColFormat format;
        int result;
    } cases[] = {
        {"", "0", cfNumber, 0},   // empty is 0
        {"x", "-1", cfNumber, 0}, // no integer is -1
        {"x", "", cfNumber, -1},  // so it ranks before an empty cell
        {"", "1", cfNumber, -1},
        {"10", "9", cfNumber, 1}, // by value, not by text
        {"+5", "5", cfNumber, 0},
        {"-3", "x", cfNumber, -1},
        {"5 ", "-1", cfNumber, 0}, // a trailing blank makes it no integer
        {"1.5", "-1", cfNumber, 0},
        {"+-5", "-1", cfNumber, 0},
        {"99999999999", "-1", cfNumber, 0}, // beyond an integer
        {"-2147483648", "2147483647", cfNumber, -1},
        {"jan 2", "dec 1", cfDate, 1},
        {"dec 1", "jan 2", cfDate, -1},
        {"feb 3", "feb 3", cfDate, 0},
        {"", "jan 1", cfDate, -1},    // no date ranks first
        {"Jan 1", "soon", cfDate, 0}, // both no date
        {"10", "9", cfString, -1},    // as text
        {"apple", "banana", cfString, -1},
        {"ab", "a", cfString, 1},
        {"same", "same", cfString, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareTexts(c.a, c.b, c.format), c.result)
            << '"' << c.a << "\" vs \"" << c.b << "\" as " << c.format;
        EXPECT_EQ(CompareTexts(c.b, c.a, c.format), -c.result) << c.b << " vs " << c.a;
    }
}

TEST(GridCompareTest, TextComparisonIsCaseSensitive) {
    const int r = CompareTexts("Ship", "ship", cfString);
    EXPECT_NE(r, 0);
    EXPECT_EQ(CompareTexts("ship", "Ship", cfString), -r);
}
