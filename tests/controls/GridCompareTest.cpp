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
        {"", "0", TColFormat::Number, 0},   // empty is 0
        {"x", "-1", TColFormat::Number, 0}, // no integer is -1
        {"x", "", TColFormat::Number, -1},  // so it ranks before an empty cell
        {"", "1", TColFormat::Number, -1},
        {"10", "9", TColFormat::Number, 1}, // by value, not by text
        {"+5", "5", TColFormat::Number, 0},
        {"-3", "x", TColFormat::Number, -1},
        {"5 ", "-1", TColFormat::Number, 0}, // a trailing blank makes it no integer
        {"1.5", "-1", TColFormat::Number, 0},
        {"+-5", "-1", TColFormat::Number, 0},
        {"99999999999", "-1", TColFormat::Number, 0}, // beyond an integer
        {"-2147483648", "2147483647", TColFormat::Number, -1},
        {"jan 2", "dec 1", TColFormat::Date, 1},
        {"dec 1", "jan 2", TColFormat::Date, -1},
        {"feb 3", "feb 3", TColFormat::Date, 0},
        {"", "jan 1", TColFormat::Date, -1},    // no date ranks first
        {"Jan 1", "soon", TColFormat::Date, 0}, // both no date
        {"10", "9", TColFormat::String, -1},    // as text
        {"apple", "banana", TColFormat::String, -1},
        {"ab", "a", TColFormat::String, 1},
        {"same", "same", TColFormat::String, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareTexts(c.a, c.b, c.format), c.result)
            << '"' << c.a << "\" vs \"" << c.b << "\" as " << static_cast<int>(c.format);
        EXPECT_EQ(CompareTexts(c.b, c.a, c.format), -c.result) << c.b << " vs " << c.a;
    }
}

TEST(GridCompareTest, TextComparisonIsCaseSensitive) {
    const int r = CompareTexts("Ship", "ship", TColFormat::String);
    EXPECT_NE(r, 0);
    EXPECT_EQ(CompareTexts("ship", "Ship", TColFormat::String), -r);
}
