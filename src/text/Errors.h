#pragma once

#include <stdexcept>
#include <string>

namespace hq {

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

} // namespace hq
