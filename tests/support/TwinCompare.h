#pragma once

// What a JSON report and its text twin make: their dumps and their game data files, alike
// but for what only the JSON tells (the README lists it).
#include "MiniJson.h"
#include "text/MyStrings.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace hq::test {

// The battle as the text reader keeps it, which takes an indented line for the
// continuation of the one above.
inline std::vector<std::string> JoinedAsText(const JsonValue& lines) {
    std::vector<std::string> joined;
    for (const auto& l : lines.elements) {
        const std::string& s = l.text;
        if (!joined.empty() && !s.empty() && s[0] == ' ' && !IsBlank(s))
            joined.back() += ' ' + Trim(s);
        else
            joined.push_back(s);
    }
    return joined;
}

// What only the JSON tells: both names of an item, where the text shows one, and the
// name of a ship under construction, which the text prefixes with "unfinished".
inline bool OnlyJsonTells(const std::string& path, const JsonValue& text) {
    const bool itemName =
        path.starts_with("items[]") && (path.ends_with(".name") || path.ends_with(".plural"));
    return itemName && (text.text.empty() || text.text.starts_with("unfinished "));
}

// Compares two dumps field by field; every difference but those allowed is a failure.
inline void Compare(const JsonValue& text, const JsonValue& json, const std::string& path) {
    if (path.ends_with(".battle") && text.IsArray() && json.IsArray()) {
        std::vector<std::string> lines;
        for (const auto& l : text.elements)
            lines.push_back(l.text);
        EXPECT_EQ(lines, JoinedAsText(json)) << path;
        return;
    }
    ASSERT_EQ(text.kind, json.kind) << path;
    if (text.IsObject()) {
        ASSERT_EQ(text.Keys(), json.Keys()) << path;
        for (const auto& [key, value] : text.members)
            Compare(value, json[key], path + "." + key);
    } else if (text.IsArray()) {
        ASSERT_EQ(text.size(), json.size()) << path;
        for (size_t i = 0; i < text.size(); ++i)
            Compare(text[i], json[i], path + "[]");
    } else if (!OnlyJsonTells(path.substr(1), text)) {
        EXPECT_EQ(text.text, json.text) << path;
        EXPECT_EQ(text.number, json.number) << path;
        EXPECT_EQ(text.boolean, json.boolean) << path;
    }
}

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
