/*
 * Composes the texts that say what was being done when an error or fault was met; ReportFault logs
 * such a text and wraps it for the player.
 */
#include "text/Errors.h"

#include <cstdio>
#include <cstdlib>

namespace hq {

std::string DoingText(std::string_view doing, std::string_view message, std::string_view kept) {
    std::string text = std::string(doing) + ": " + std::string(message);
    if (kept.empty()) return text;
    if (text.empty() || (text.back() != '.' && text.back() != '!' && text.back() != '?'))
        text += '.';
    return text + " " + std::string(kept);
}

std::string ReportFault(std::string_view doing, const std::exception& fault) {
    const std::string what = DoingText(doing, fault.what());
    std::fprintf(stderr, "fault: %s\n", what.c_str());
    std::fflush(stderr);
#ifdef HEXQUIRE_SANITIZE
    std::abort();
#endif
    // DoingText puts in at least ": ", so what is not empty and back() is valid.
    return "Internal fault: " + what + (what.back() == '.' ? "" : ".") +
           " This is a fault of the program, not a problem of your files.";
}

} // namespace hq
