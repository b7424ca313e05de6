/*
 * Turns the text of single fields into numbers and back, refusing whatever is not a number from
 * end to end. StrToInt and StrToReal check the form of the text; BoundedInt and MoveRateValue call
 * them first and look at the range afterwards, so the message tells a malformed value from one
 * that is too large or too small. Refusals leave as EConvertError.
 */
#include "history/HistoryFields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace hq {

static bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int StrToInt(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    long long value = 0;
    for (char c : digits) {
        if (!IsDigit(c))
            throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
        value = value * 10 + (c - '0');
        // The limit is one above the largest int because the sign is applied later: "-2147483648"
        // must get through, while "2147483648" is refused after the loop. Checking after each
        // digit also keeps value from overflowing, however long the text is.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max())
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return static_cast<int>(value);
}

double StrToReal(std::string_view text) {
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) body.remove_prefix(1);
    size_t i = 0, digits = 0;
    while (i < body.size() && IsDigit(body[i]))
        ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i]))
            ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass this check,
    // while "", "+" and "." do not. Passing it also proves that text is not empty, which text[0]
    // below relies on.
    if (digits == 0 || i != body.size())
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    // from_chars takes no "+" and never looks at the locale.
    const std::string_view number = text[0] == '+' ? text.substr(1) : text;
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != number.data() + number.size())
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

void CheckBounds(int value, int min, int max, std::string_view what) {
    if (value < min || value > max)
        throw EConvertError("the " + std::string(what) + " " + std::to_string(value) +
                            " is out of range (" + std::to_string(min) + " to " +
                            std::to_string(max) + ")");
}

int BoundedInt(std::string_view text, int min, int max, std::string_view what) {
    const int value = StrToInt(text);
    CheckBounds(value, min, max, what);
    return value;
}

double MoveRateValue(std::string_view text) {
    const double value = StrToReal(text);
    const double size = std::fabs(value);
    // The magnitude is compared, so -0.5 passes as 0.5 does. Zero is let through first, since it
    // lies below the minimum; 0.0005 is refused.
    if (value != 0 && (size < MinMoveRate || size > MaxMoveRate))
        throw EConvertError("the move rate " + std::string(text) +
                            " is out of range (0, or from 0.001 to 1000 with either sign)");
    return value;
}

std::string FormatReal(double value) {
    // "nan" and "inf" would not read back.
    if (!std::isfinite(value)) value = 0;
    // Fixed notation writes out all the digits: the largest double has 309 before the point, which
    // with sign, point and one decimal makes 312 characters.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buf, end) : std::string("0.0");
}

} // namespace hq
