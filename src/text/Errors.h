#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hq {

// The program's own errors: what a file, a report or the player's input can cause. A
// caller that shows errors to the player catches EError, never std::exception: anything
// else is a fault of the program.

// The program's general error; every typed error derives from it.
class EError : public std::runtime_error {
public:
    explicit EError(const std::string& message) : std::runtime_error(message) {}
};

// A number was expected at the cursor but not found.
class ENaN : public EError {
public:
    using EError::EError;
};

// A file could not be read or written.
class EFileError : public EError {
public:
    using EError::EError;
};

// A field of a history file could not be converted.
class EConvertError : public EError {
public:
    using EError::EError;
};

// The report ended where a section needed more lines.
class EEndOfRep : public EError {
public:
    using EError::EError;
};

// The file is no turn report, or its header cannot be read.
class EWrongRep : public EError {
public:
    using EError::EError;
};

// A number of the report lies outside what any game holds (a coordinate beyond
// any world, a negative or absurd count). Like a missing number, it abandons
// the block, exit or section it stands in, and the reading goes on.
class EOutOfRange : public ENaN {
public:
    using ENaN::ENaN;
};

// A fault: an exception that is not an EError, which no file can cause, met while doing
// what doing says. It goes to standard error as "fault: DOING: WHAT"; the sanitizer build
// then aborts, so that the test that met it fails. Returns what the player is told instead.
std::string ReportFault(std::string_view doing, const std::exception& fault);

// "DOING: MESSAGE", and then what was kept, as one text.
std::string DoingText(std::string_view doing, std::string_view message, std::string_view kept = {});

} // namespace hq
