#pragma once

#include <string>

namespace hq {

// How the texts of a grid column compare.
enum class TColFormat {
    String, // the desktop's collation, case-sensitive
    Number, // integers; empty text is 0, anything else that is no integer is -1
    Date,   // short game dates ("jan 3") by month count; no date is -1
};

// -1, 0 or +1. Texts that do not convert never fail: they take their fallback value.
int CompareTexts(const std::string& a, const std::string& b, TColFormat format);
// The number a TColFormat::Number or TColFormat::Date text compares by.
int NumericKey(const std::string& text, TColFormat format);

} // namespace hq
