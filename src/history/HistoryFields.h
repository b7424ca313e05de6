#pragma once

#include "text/Errors.h"

#include <string>
#include <string_view>

namespace hq {

// A field of a history file could not be converted.
class EConvertError : public EError {
public:
    using EError::EError;
};

// The whole text must be an optional sign and decimal digits within 32 bits.
int StrToInt(std::string_view text);
// The whole text must be an optional sign, digits and an optional "." fraction;
// "." is the decimal separator whatever the locale.
double StrToReal(std::string_view text);
// One digit after the decimal point, rounded, with ".".
std::string FormatReal(double value);

// The history files have no escapes: a double quote would end a quoted value
// early, and a line break would split the record, so both are replaced.
std::string FileText(std::string_view text);
// An object's name or type inside the map history's object list, where ".",
// ";" and ", " end or split an entry and " [" starts the number.
std::string ObjectListText(std::string_view text, bool isName);

} // namespace hq
