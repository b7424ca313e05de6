#pragma once

#include <string>
#include <vector>

namespace hq::test {

// Free texts that every writer of the program's files must carry through unchanged: the
// headers and keys that readers search for, what the lines split on, quotes and escapes,
// blanks at the ends, line breaks and a long text. All differ, none is empty, and none
// holds a "/" (an avatar's picture field is split at its first one).
inline std::vector<std::string> HostileTexts() {
    std::vector<std::string> texts = {
        "[Structs]",
        "See the [Terrain] chapter.",
        "[Weather]",
        "[Underworld]",
        "[Game Manager]",
        "\"",
        "\"\"",
        "The \"Best\" Traders",
        "\"r\"n\"[ end\"",
        "comma, period. semicolon; colon: end,",
        "Exits: none. Wanted: \"1 X 2\". Structs: \"A [1] : B\". ",
        "name [7] : type",
        "[",
        "] : ",
        "x = y",
        "Games=\"x\"",
        "FixedMap=1",
        "  blanks around  ",
        " ",
        "line\r\nbreak",
        "cr\ronly",
        "lf\nonly",
        "\r\n\r\n[Items]\r\n",
        "C:\\Reps\\new\\",
        "'single'",
    };
    std::string longest;
    while (longest.size() < 200000)
        longest += "\"a, b. [c] : d\"\r\n";
    texts.push_back(longest);
    return texts;
}

} // namespace hq::test
