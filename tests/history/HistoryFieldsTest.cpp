/*
 * Pins down how single fields of the history files turn from text into numbers and back. The
 * parsers take a whole string or throw EConvertError, so accepted and refused texts stand in
 * separate tables, and both directions are run once more under a locale with a decimal comma.
 */
#include "history/HistoryFields.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace hq;

TEST(HistoryFieldsTest, StrictIntegers) {
    // The lowest int is written as a difference because 2147483648 on its own does not fit an int.
    const std::pair<const char*, int> good[] = {{"0", 0},
                                                {"42", 42},
                                                {"-7", -7},
                                                {"+7", 7},
                                                {"007", 7},
                                                {"2147483647", 2147483647},
                                                {"-2147483648", -2147483647 - 1}};
    for (auto [text, value] : good)
        EXPECT_EQ(StrToInt(text), value) << text;
    for (const char* text : {"", "-", "+", " 1", "1 ", "1x", "x1", "1.0", "0x10", "--1",
                             "2147483648", "-2147483649", "99999999999999999999"})
        EXPECT_THROW(StrToInt(text), EConvertError) << text;
}

TEST(HistoryFieldsTest, StrictReals) {
    const std::pair<const char*, double> good[] = {{"0.5", 0.5}, {"1", 1},  {"-1.5", -1.5},
                                                   {"+2.0", 2},  {"3.", 3}, {".5", 0.5}};
    for (auto [text, value] : good)
        EXPECT_DOUBLE_EQ(StrToReal(text), value) << text;
    for (const char* text : {"", ".", "-", "0,5", "1e3", "inf", "nan", " 1.0", "1.0 ", "1.2.3"})
        EXPECT_THROW(StrToReal(text), EConvertError) << text;
}

TEST(HistoryFieldsTest, RealsUseAPointWhateverTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied, since a later setlocale call may overwrite the string that old points to.
    const std::string saved = old ? old : "C";
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if ((comma = std::setlocale(LC_ALL, name))) break;
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(FormatReal(0.5), "0.5");
    EXPECT_DOUBLE_EQ(StrToReal("0.5"), 0.5);
    // The locale belongs to the whole process, so later tests would run under the comma one;
    // EXPECT lets a failed check still get here.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(HistoryFieldsTest, FormatsOneDecimal) {
    EXPECT_EQ(FormatReal(0.5), "0.5");
    EXPECT_EQ(FormatReal(1), "1.0");
    EXPECT_EQ(FormatReal(0.96), "1.0");
    EXPECT_EQ(FormatReal(0.25), "0.2"); // the binary value is rounded to even, as printf does
    EXPECT_EQ(FormatReal(-3.14), "-3.1");
    // Infinity comes out as a number that StrToReal can read back, for it refuses "inf".
    EXPECT_EQ(FormatReal(1.0 / 0.0), "0.0");
}
