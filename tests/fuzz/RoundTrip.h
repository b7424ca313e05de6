#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace hq::fuzz {

// Reads text with roundTrip and then what it wrote, twice, so the readers also meet what
// the writers make of odd values. With HEXQUIRE_FUZZ_ROUND_TRIP set, the settings that
// the program wrote must also read back to themselves (the first writing may differ,
// since reading puts some values right, an index beyond its list): not undefined
// behaviour, but a layout or a name that drifts at every exit.
template <class RoundTrip>
void CheckRoundTrip(const char* file, std::string_view text, RoundTrip roundTrip) {
    auto joined = [](const std::vector<std::string>& lines) {
        std::string t;
        for (const auto& line : lines)
            t += line + "\r\n";
        return t;
    };
    std::vector<std::string> first, second, third;
    roundTrip(text, first);
    const bool readBack = roundTrip(joined(first), second) && roundTrip(joined(second), third);
    static const bool strict = std::getenv("HEXQUIRE_FUZZ_ROUND_TRIP") != nullptr;
    if (!strict) return;
    if (!readBack) {
        std::fprintf(stderr, "%s: the written settings do not read back\n", file);
        std::abort();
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
