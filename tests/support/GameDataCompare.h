#pragma once

// Game data files written from a game of JSON reports and from one of their text twins.
#include "text/MyStrings.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace hq::test {

// An item line of "game.data": CODE, "name", "plural", and the rest.
struct TItemLine {
    std::string Code, Name, Plural, Rest;
};

inline std::optional<TItemLine> SplitItemLine(const std::string& line) {
    const size_t name = line.find(", \""), plural = line.find("\", \"", name + 3);
    if (name == std::string::npos || plural == std::string::npos) return std::nullopt;
    const size_t rest = line.find("\", ", plural + 4);
    if (rest == std::string::npos) return std::nullopt;
    return TItemLine{line.substr(0, name), line.substr(name + 3, plural - name - 3),
                     line.substr(plural + 4, rest - plural - 4), line.substr(rest + 3)};
}

// The game data files line by line: the item names only the JSON tells may differ.
inline void CompareGameData(const std::string& textFile, const std::string& jsonFile) {
    const auto text = SplitLines(LoadFile(textFile).value_or(""));
    const auto json = SplitLines(LoadFile(jsonFile).value_or(""));
    ASSERT_EQ(text.size(), json.size());
    bool items = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i].starts_with("[")) items = text[i] == "[Items]";
        const auto t = items ? SplitItemLine(text[i]) : std::nullopt;
        const auto j = items ? SplitItemLine(json[i]) : std::nullopt;
        if (!t || !j) {
            EXPECT_EQ(text[i], json[i]);
            continue;
        }
        EXPECT_EQ(t->Code, j->Code);
        EXPECT_EQ(t->Rest, j->Rest) << t->Code;
        if (!t->Name.empty() && !t->Name.starts_with("unfinished ")) {
            EXPECT_EQ(t->Name, j->Name);
        }
        if (!t->Plural.empty()) {
            EXPECT_EQ(t->Plural, j->Plural) << t->Code;
        }
    }
}

} // namespace hq::test
