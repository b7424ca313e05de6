#pragma once

#include <string>

namespace hq {

inline constexpr int ExitUsage = 2;

// Prints the usage with a reason to standard error and returns the exit status for it.
int UsageError(const std::string& reason);
void PrintUsage(bool toError);

} // namespace hq
