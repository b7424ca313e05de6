#pragma once

#include "text/Errors.h"

#include <string>
#include <string_view>

namespace hq {

// The whole text must be an optional sign and decimal digits within 32 bits.
int StrToInt(std::string_view text);
// The whole text must be an optional sign, digits and an optional "." fraction;
// "." is the decimal separator whatever the locale.
double StrToReal(std::string_view text);
// Bounds of the numbers that the program counts or indexes with, so that no later
// sum, offset or index overflows: a number outside them makes its line a bad one.
inline constexpr int MaxSkillLevel = 1000;
inline constexpr int MaxPictureIndex = 1000; // far more pictures than any list holds
// A move rate divides and multiplies movement points: 0 (no effect), or a magnitude
// between these two.
inline constexpr double MinMoveRate = 0.001;
inline constexpr double MaxMoveRate = 1000;

// StrToInt, refusing a value outside min..max; what names the field in the message.
int BoundedInt(std::string_view text, int min, int max, std::string_view what);
// A value read for what outside min..max.
void CheckBounds(int value, int min, int max, std::string_view what);
// StrToReal, refusing a move rate outside the bounds above.
double MoveRateValue(std::string_view text);

// One digit after the decimal point, rounded, with ".".
std::string FormatReal(double value);

} // namespace hq
