/*
 * Echoes each question with its preset answer to standard error and counts errors in one
 * process-wide total, shared by all prompt objects; warnings and a No leave that total unchanged.
 */
#include "CliPrompts.h"

#include <iostream>

namespace hq {

// One command runs per process.
static int errorsShown = 0;

void TCliPrompts::ShowError(const std::string& message) {
    std::cerr << "Error: " << message << '\n';
    ++errorsShown;
}

void TCliPrompts::ShowWarning(const std::string& message) {
    std::cerr << "Warning: " << message << '\n';
}

int TCliPrompts::ErrorsShown() {
    return errorsShown;
}

bool TCliPrompts::Answer(const std::string& question) const {
    std::cerr << question << (yes_ ? " Yes (--yes)\n" : " No (use --yes to answer Yes)\n");
    return yes_;
}

} // namespace hq
