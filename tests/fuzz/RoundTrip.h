#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace hq::fuzz {

// What a harness asks of the text that the program wrote.
enum class TReadBack {
    // It reads whole, to the same lines.
    Exactly,
    // The history files: when it reads whole, it reads to the same lines in any order.
    // Codes are written as they are, and one holding a separator (read from a quoted
    // field) makes a bad line; and records stand in the order the reader made them,
    // which a file that names a skill before the skill's own line changes once more.
    SameLinesWhenWhole,
};

// Reads text with roundTrip and then what it wrote, twice, so the readers also meet what
// the writers make of odd values. With HEXQUIRE_FUZZ_ROUND_TRIP set, what the program
// wrote must also read back to itself (the first writing may differ, since reading puts
// some values right, an index beyond its list): not undefined behaviour, but a layout or
// a name that drifts at every exit.
template <class RoundTrip>
void CheckRoundTrip(const char* file, std::string_view text, RoundTrip roundTrip,
                    TReadBack readBack = TReadBack::Exactly) {
    auto joined = [](const std::vector<std::string>& lines) {
        std::string t;
        for (const auto& line : lines)
            t += line + "\r\n";
        return t;
    };
    std::vector<std::string> first, second, third;
    roundTrip(text, first);
    const bool whole = roundTrip(joined(first), second) && roundTrip(joined(second), third);
    static const bool strict = std::getenv("HEXQUIRE_FUZZ_ROUND_TRIP") != nullptr;
    if (!strict) return;
    const bool anyOrder = readBack == TReadBack::SameLinesWhenWhole;
    if (!whole) {
        if (anyOrder) return;
        std::fprintf(stderr, "%s: what was written does not read back\n", file);
        std::abort();
    }
    if (anyOrder) {
        std::sort(second.begin(), second.end());
        std::sort(third.begin(), third.end());
    }
    if (second == third) return;
    size_t i = 0;
    while (i < second.size() && i < third.size() && second[i] == third[i])
        ++i;
    std::fprintf(stderr, "%s: line %zu changes when read back: \"%s\" becomes \"%s\"\n", file,
                 i + 1, i < second.size() ? second[i].c_str() : "",
                 i < third.size() ? third[i].c_str() : "");
    std::abort();
}

} // namespace hq::fuzz
