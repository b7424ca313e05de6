#pragma once

#include "text/Errors.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

using TStringList = std::vector<std::string>;

// A window into one line of text that readers take apart from both ends.
// Positions are 1-based and inclusive, as callers save and restore StartPos.
class TTrace {
public:
    std::string Text;
    int StartPos = 1;
    int EndPos = 0;

    TTrace() = default;
    explicit TTrace(std::string text) { SetText(std::move(text)); }

    void SetText(std::string text);
    void Reset();

    std::string Rest() const;
    std::string_view RestView() const;
    bool Ends() const { return EndPos < StartPos; }

    int Number();
    std::string Before(std::string_view delim);
    std::string AfterLast(std::string_view delim);
    std::string Word();
    std::string Item();
    std::string QuotedItem();
};

std::string MakeFullPath(const std::string& folder, const std::string& fileName);
std::string MakeRelativePath(const std::string& folder, const std::string& fileName);
std::string WrapLine(const std::string& line, const std::string& breakStr,
                     std::string_view breakChars, int maxCol);
std::string Unquote(const std::string& text, char q);

inline int BoolToInt(bool b) { return b ? 1 : 0; }
inline bool IntToBool(int n) { return n != 0; }
inline bool StrToBool(std::string_view s) { return s != "0"; }

bool FindLine(const TStringList& lines, int& index, std::string_view key);
std::string FindKeyLine(const TStringList& lines, int start, std::string_view key);
int Indent(std::string_view text);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string StripComment(const std::string& text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
inline bool StartsWith(std::string_view text, std::string_view part) {
    return text.substr(0, part.size()) == part;
}

// Fills a list from the ", "-separated items after the first ": " of a text;
// the word "none" adds nothing. The converter turns one item into one element.
template <class List, class Converter>
void ParseList(const std::string& text, List& list, Converter&& convert) {
    list.clear();
    const auto colon = text.find(':');
    const auto start = colon == std::string::npos ? text.size() : std::min(text.size(), colon + 2);
    TTrace trace(text.substr(start));
    while (!trace.Ends()) {
        std::string item = trace.Item();
        if (item != "none")
            list.push_back(convert(item));
    }
}

// Splits a text into lines at CR LF, LF or a lone CR.
TStringList SplitLines(std::string_view text);

} // namespace hq
