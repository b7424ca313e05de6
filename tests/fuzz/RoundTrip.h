#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace hq::fuzz {

// Reads text with roundTrip and then what it wrote, twice: the settings that the program
// wrote must read back to themselves. The first writing may differ, since reading
// puts some values right (an index beyond its list); the second and third may not.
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
    if (!roundTrip(joined(first), second) || !roundTrip(joined(second), third)) {
        std::fprintf(stderr, "%s: the written settings do not read back\n", file);
        std::abort();
    }
    if (second == third)
        return;
    size_t i = 0;
    while (i < second.size() && i < third.size() && second[i] == third[i])
        ++i;
    std::fprintf(stderr, "%s: line %zu changes when read back: \"%s\" becomes \"%s\"\n", file,
                 i + 1, i < second.size() ? second[i].c_str() : "",
                 i < third.size() ? third[i].c_str() : "");
    std::abort();
}

} // namespace hq::fuzz
