#pragma once

#include "text/Errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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
    explicit TTrace(std::string_view text) { SetText(std::string(text)); }
    explicit TTrace(const char* text) { SetText(std::string(text)); }

    void SetText(std::string text);
    void Reset();

    std::string Rest() const;
    std::string_view RestView() const;
    bool Ends() const { return EndPos < StartPos; }

    int Number();
    std::string Before(std::string_view delim);
    // As Before and Item, but as views into Text, valid while Text is unchanged.
    std::string_view BeforeView(std::string_view delim);
    std::string_view ItemView();
    std::string AfterLast(std::string_view delim);
    std::string Word();
    std::string Item();
    std::string QuotedItem();
};

// Raises ENaN for a number missing in the line.
[[noreturn]] void ThrowNaN(std::string_view line);

// Reads an optional "-" and the digits at the start of rest and moves past them; raises
// ENaN naming the whole line when there are none or they pass the range of int. Inline:
// readers take hundreds of thousands of numbers from a report.
inline int TakeNumber(std::string_view& rest, std::string_view line) {
    size_t i = 0;
    const bool negative = !rest.empty() && rest[0] == '-';
    if (negative) i = 1;
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long value = 0;
    const size_t first = i;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
        if (value <= limit) value = value * 10 + (rest[i] - '0');
        ++i;
    }
    if (i == first || value > limit) ThrowNaN(line);
    rest.remove_prefix(i);
    return static_cast<int>(negative ? -value : value);
}

// The eight characters of w that are ".", ";" or ",", each as the high bit of its byte.
// Only the lowest such bit is certain: a match may set bits above it that match nothing.
inline std::uint64_t ItemStops(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    auto zeroByte = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    return zeroByte(w ^ (ones * '.')) | zeroByte(w ^ (ones * ';')) | zeroByte(w ^ (ones * ','));
}

// Where an item may end: ".", ";" or a "," followed by a blank (or by nothing); npos
// when nothing ends it. Every piece of every report line passes here, so the text is
// read eight characters at a time, and the first stop among them is taken from the
// bits that mark it.
inline size_t ItemEnd(std::string_view rest) {
    const char* p = rest.data();
    const size_t n = rest.size();
    auto ends = [&](size_t i) { return p[i] != ',' || i + 1 == n || p[i + 1] == ' '; };
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            const std::uint64_t stops = ItemStops(w);
            if (stops == 0) {
                i += 8;
                continue;
            }
            const size_t at = i + static_cast<size_t>(std::countr_zero(stops)) / 8;
            if (ends(at)) return at;
            i = at + 1; // a comma inside the item: read on after it
        }
    }
    for (; i < n; ++i) {
        const char c = p[i];
        if ((c == '.' || c == ';' || c == ',') && ends(i)) return i;
    }
    return std::string_view::npos;
}

// How often a character stands in report text, roughly: blanks most, then lower-case
// letters in the order of English, and digits, capitals and punctuation seldom.
inline constexpr auto CharCommonness = [] {
    std::array<std::uint8_t, 256> t{};
    constexpr std::string_view byFrequency = "zqxjkvbpygfwmucldrhsnioate";
    for (size_t i = 0; i < byFrequency.size(); ++i)
        t[static_cast<unsigned char>(byFrequency[i])] = static_cast<std::uint8_t>(i + 1);
    t[' '] = 30;
    return t;
}();

// A part to search for, with the place of its rarest character, which a search
// looks for first.
struct TSearchKey {
    std::string_view Text;
    size_t Anchor = 0;
    constexpr TSearchKey(const char* text) : TSearchKey(std::string_view(text)) {} // NOLINT
    constexpr TSearchKey(std::string_view text) : Text(text) { // NOLINT: converts on purpose
        for (size_t i = 1; i < text.size(); ++i)
            if (CharCommonness[static_cast<unsigned char>(text[i])] <
                CharCommonness[static_cast<unsigned char>(text[Anchor])])
                Anchor = i;
    }
};

// The same as text.find(key, from). std::string_view::find stops at every place of the
// key's first character, which for keys such as " (" or ", " is every blank of the line;
// this stops only where the key's rarest character stands.
inline size_t FindPart(std::string_view text, const TSearchKey& key, size_t from = 0) {
    const size_t n = key.Text.size();
    if (from > text.size() || n > text.size() - from)
        return n == 0 && from <= text.size() ? from : std::string_view::npos;
    if (n == 0) return from;
    if (n == 1) {
        const void* at = std::memchr(text.data() + from, key.Text[0], text.size() - from);
        return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data())
                  : std::string_view::npos;
    }
    const size_t k = key.Anchor;
    const char anchor = key.Text[k];
    const char* const base = text.data();
    const char* p = base + from + k;
    const char* const end = base + text.size() - (n - 1 - k);
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, anchor, static_cast<size_t>(end - p)));
        if (!p) return std::string_view::npos;
        if (std::memcmp(p - k, key.Text.data(), n) == 0) return static_cast<size_t>(p - k - base);
        ++p;
    }
    return std::string_view::npos;
}

// Reads text it does not own as TTrace reads its own, for the readers' hot paths,
// which call it for every piece of every line: hence all inline.
class TLineCursor {
public:
    explicit TLineCursor(std::string_view text) : line_(text), rest_(text) {}

    std::string_view Rest() const { return rest_; }
    bool Ends() const { return rest_.empty(); }
    int Number() { return TakeNumber(rest_, line_); }
    std::string_view Before(std::string_view delim) {
        const size_t p = delim.empty() ? std::string_view::npos : FindPart(rest_, delim);
        const std::string_view head = rest_.substr(0, p);
        rest_ = p == std::string_view::npos ? std::string_view() : rest_.substr(p + delim.size());
        return head;
    }
    // Up to the next ", ", "." or ";"; the rest is read as if one space followed it.
    std::string_view Item() {
        const size_t i = ItemEnd(rest_);
        if (i == std::string_view::npos) return std::exchange(rest_, std::string_view());
        const std::string_view item = rest_.substr(0, i);
        rest_.remove_prefix(std::min(rest_.size(), i + 2));
        return item;
    }

private:
    std::string_view line_; // named by the message of a missing number
    std::string_view rest_;
};

std::string MakeFullPath(const std::string& folder, const std::string& fileName);
std::string MakeRelativePath(const std::string& folder, const std::string& fileName);
std::string WrapLine(const std::string& line, const std::string& breakStr,
                     std::string_view breakChars, int maxCol);
std::string Unquote(const std::string& text, char q);

inline int BoolToInt(bool b) {
    return b ? 1 : 0;
}
inline bool IntToBool(int n) {
    return n != 0;
}
inline bool StrToBool(std::string_view s) {
    return s != "0";
}

bool FindLine(const TStringList& lines, int& index, std::string_view key);
std::string FindKeyLine(const TStringList& lines, int start, std::string_view key);
// Inline, with IsBlank: the readers ask both of nearly every line.
inline int Indent(std::string_view text) {
    int n = 0;
    while (n < static_cast<int>(text.size()) && text[n] == ' ')
        ++n;
    return n;
}
inline bool IsSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
inline bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!IsSpace(c)) return false;
    return true;
}
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string_view TrimView(std::string_view text);
std::string_view TrimLeftView(std::string_view text);
std::string_view StripComment(std::string_view text);
// Joins a continuation line to a wrapped line with one blank between them, whatever
// blanks the line ends with or the continuation is indented by: readers take numbers
// only right after their delimiters.
void AppendWrapped(std::string& text, std::string_view continuation);
inline bool Contains(std::string_view text, std::string_view part) {
    return FindPart(text, TSearchKey(part)) != std::string_view::npos;
}
inline bool StartsWith(std::string_view text, std::string_view part) {
    return text.substr(0, part.size()) == part;
}

// Fills a list from the ", "-separated items after the first ": " of a text;
// the word "none" adds nothing. The converter turns one item (a std::string, or a
// std::string_view when it takes one) into one element.
template <class List, class Converter>
void ParseList(std::string_view text, List& list, Converter&& convert) {
    list.clear();
    const auto colon = text.find(':');
    const auto start = colon == std::string::npos ? text.size() : std::min(text.size(), colon + 2);
    TLineCursor trace(text.substr(start));
    // Lists are kept by every region of every turn: grown once, to about their size.
    if constexpr (requires { list.reserve(size_t{}); }) {
        size_t items = 1;
        for (size_t p = FindPart(text, ", ", start); p != std::string_view::npos;
             p = FindPart(text, ", ", p + 2))
            ++items;
        if (items > 1) // one item, or "none", needs no room ahead
            list.reserve(items);
    }
    while (!trace.Ends()) {
        const std::string_view item = trace.Item();
        if (item == "none") continue;
        if constexpr (std::is_invocable_v<Converter, std::string_view>)
            list.push_back(convert(item));
        else
            list.push_back(convert(std::string(item)));
    }
}

// Splits a text into lines at CR LF, LF or a lone CR.
TStringList SplitLines(std::string_view text);
// The same as views into the text, which must outlive them.
std::vector<std::string_view> SplitLineViews(std::string_view text);

} // namespace hq
