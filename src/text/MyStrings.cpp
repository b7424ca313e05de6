/*
 * Takes lines of text apart and cleans, wraps, searches and splits them. The TTrace readers look
 * at the line through RestView and then narrow the window: most move StartPos forward, AfterLast
 * pulls EndPos back, and the text stays as SetText left it. Each read therefore depends on the
 * ones before it, until Reset opens the whole line again. The free functions keep no state between
 * calls; SplitLines and SplitLineViews share one template that counts line ends before it cuts.
 */
#include "text/MyStrings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <filesystem>
#include <utility>

namespace hq {

void TTrace::SetText(std::string text) {
    Text = std::move(text);
    Reset();
}

// An empty text gives StartPos 1 and EndPos 0, which Ends() takes as finished.
void TTrace::Reset() {
    StartPos = 1;
    EndPos = static_cast<int>(Text.size());
}

// Both positions are public and the readers may leave StartPos beyond the end, so they are clamped
// before the 1-based inclusive window becomes a substr: in "abc", 2 to 3 gives "bc".
std::string_view TTrace::RestView() const {
    const int first = std::max(StartPos, 1);
    const int last = std::min(EndPos, static_cast<int>(Text.size()));
    if (last < first) return {};
    return std::string_view(Text).substr(first - 1, last - first + 1);
}

std::string TTrace::Rest() const {
    return std::string(RestView());
}

int TTrace::Number() {
    std::string_view rest = RestView();
    const size_t before = rest.size();
    const int value = TakeNumber(rest, Text);
    // Moves by what TakeNumber took: "-12 men" brings StartPos from 1 to 4. When it throws, this
    // line is not reached and StartPos stays.
    StartPos += static_cast<int>(before - rest.size());
    return value;
}

void ThrowNaN(std::string_view line) {
    throw ENaN("Number expected, but not found in \"" + std::string(line) + "\"");
}

std::string TTrace::Before(std::string_view delim) {
    return std::string(BeforeView(delim));
}

// An empty delimiter counts as not found. The returned piece leaves the delimiter out, but
// StartPos moves past it.
std::string_view TTrace::BeforeView(std::string_view delim) {
    const std::string_view rest = RestView();
    const size_t p = delim.empty() ? std::string_view::npos : rest.find(delim);
    if (p == std::string_view::npos) {
        // Moves on as if the delimiter stood after the rest: "abc" read up to ", " takes StartPos
        // from 1 to 6.
        StartPos += static_cast<int>(rest.size() + delim.size());
        // A window reaching outside Text has a rest shorter than itself, so the step above may
        // fall short of its end.
        if (!Ends()) StartPos = EndPos + 1;
        return rest;
    }
    StartPos += static_cast<int>(p + delim.size());
    return rest.substr(0, p);
}

// Cuts from the right: "a (b (c" with " (" returns "c" and sets EndPos to 4, leaving "a (b". When
// the delimiter is missing, the result is empty and the window is unchanged.
std::string TTrace::AfterLast(std::string_view delim) {
    const std::string_view rest = RestView();
    const size_t p = delim.empty() ? std::string_view::npos : rest.rfind(delim);
    if (p == std::string_view::npos) return {};
    std::string result(rest.substr(p + delim.size()));
    EndPos = StartPos + static_cast<int>(p) - 1;
    return result;
}

// The stopping character stays in the window, so a second call without moving StartPos returns an
// empty word.
std::string TTrace::Word() {
    const std::string_view rest = RestView();
    const size_t p = rest.find_first_of(", .");
    const size_t n = p == std::string_view::npos ? rest.size() : p;
    StartPos += static_cast<int>(n);
    return std::string(rest.substr(0, n));
}

std::string TTrace::Item() {
    return std::string(ItemView());
}

std::string_view TTrace::ItemView() {
    const std::string_view rest = RestView();
    // The rest is read as if one space followed it, so a final "," ends an item too.
    const size_t i = ItemEnd(rest);
    if (i == std::string_view::npos) {
        // The maximum keeps a StartPos that is already further past the end from moving back.
        StartPos = std::max(StartPos, EndPos + 1);
        return rest;
    }
    // Skips the stop and the one character after it: "a, b" goes from 1 to 4, the "b".
    StartPos += static_cast<int>(i + 2);
    return rest.substr(0, i);
}

// Separators inside the quotes belong to the item. Without a closing quote, everything after the
// opening one is returned and the window is used up.
std::string TTrace::QuotedItem() {
    const std::string_view rest = RestView();
    if (rest.empty() || rest[0] != '"') return Item();
    const size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) {
        std::string result(rest.substr(1));
        StartPos = EndPos + 1;
        return result;
    }
    std::string result(rest.substr(1, close - 1));
    StartPos += static_cast<int>(close + 1);
    // Drops what stands between the closing quote and the next separator, and the separator too,
    // so the next read starts at the following item.
    Item();
    return result;
}

// A name with a folder part of its own, even a relative one such as "sub/a.txt", is returned
// unchanged.
std::string MakeFullPath(const std::string& folder, const std::string& fileName) {
    if (std::filesystem::path(fileName).has_parent_path()) return fileName;
    return (std::filesystem::path(folder) / fileName).string();
}

// Shortens only files directly in the folder: with "/g", "/g/a.txt" becomes "a.txt" but
// "/g/sub/a.txt" stays whole. The comparison is plain text.
std::string MakeRelativePath(const std::string& folder, const std::string& fileName) {
    std::string dir = folder;
    if (dir.empty() || dir.back() != '/') dir += '/';
    const size_t slash = fileName.rfind('/');
    if (slash != std::string::npos && fileName.compare(0, slash + 1, dir) == 0)
        return fileName.substr(slash + 1);
    return fileName;
}

// Breaks after the last break character once a line passes maxCol: "aa bb cc" at blanks with
// maxCol 5 becomes "aa bb ", breakStr, "cc". The break character stays at the line's end, and a
// piece without one may run longer than maxCol.
std::string WrapLine(const std::string& line, const std::string& breakStr,
                     std::string_view breakChars, int maxCol) {
    auto isBreakChar = [&](char c) { return breakChars.find(c) != std::string_view::npos; };
    std::string result;
    const size_t len = line.size();
    size_t lineStart = 0;               // first character of the output line being built
    size_t breakAt = std::string::npos; // last break character seen on this output line
    bool inQuotes = false;
    size_t pos = 0;
    while (pos < len) {
        bool existingBreak = false;
        const char c = line[pos];
        if (!inQuotes && !breakStr.empty() && line.compare(pos, breakStr.size(), breakStr) == 0) {
            existingBreak = true;
            // Stops on the last character of the break, so that it is copied whole with its line.
            pos += breakStr.size() - 1;
            breakAt = pos;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && isBreakChar(c)) {
            breakAt = pos;
        }
        ++pos;
        const int col = static_cast<int>(pos - lineStart);
        // No line is cut while a quote is open; when it closes too far right, the cut falls at the
        // last break character before it.
        if (inQuotes || breakAt == std::string::npos || breakAt < lineStart) continue;
        if (!existingBreak && col <= maxCol) continue;
        result.append(line, lineStart, breakAt - lineStart + 1);
        size_t next = breakAt + 1;
        while (next < len && (isBreakChar(line[next]) || line[next] == '\r' || line[next] == '\n'))
            ++next;
        if (!existingBreak && next < len) result += breakStr;
        lineStart = next;
        // What lies between next and pos was scanned already and holds no usable break character,
        // so pos need not go back.
        pos = std::max(pos, next);
        breakAt = std::string::npos;
    }
    if (lineStart < len) result.append(line, lineStart, std::string::npos);
    return result;
}

// Takes at most one q from each end, then makes each doubled q inside single: "a""b" within quotes
// gives a"b.
std::string Unquote(const std::string& text, char q) {
    std::string_view s = text;
    if (!s.empty() && s.front() == q) s.remove_prefix(1);
    if (!s.empty() && s.back() == q) s.remove_suffix(1);
    std::string result;
    result.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        result += s[i];
        if (s[i] == q && i + 1 < s.size() && s[i + 1] == q) ++i;
    }
    return result;
}

// index is both the start and the result, and is unchanged on failure. To search on after a hit,
// the caller must first raise it.
bool FindLine(const TStringList& lines, int& index, std::string_view key) {
    for (int i = std::max(index, 0); i < static_cast<int>(lines.size()); ++i) {
        if (Contains(lines[i], key)) {
            index = i;
            return true;
        }
    }
    return false;
}

// A blank line ends the search and is itself returned, so a blank or empty result means that the
// key was not found.
std::string FindKeyLine(const TStringList& lines, int start, std::string_view key) {
    for (int i = std::max(start, 0); i < static_cast<int>(lines.size()); ++i) {
        if (Contains(lines[i], key) || IsBlank(lines[i])) return lines[i];
    }
    return {};
}

std::string_view TrimView(std::string_view text) {
    size_t a = 0, b = text.size();
    while (a < b && IsSpace(text[a]))
        ++a;
    while (b > a && IsSpace(text[b - 1]))
        --b;
    return text.substr(a, b - a);
}

std::string_view TrimLeftView(std::string_view text) {
    size_t a = 0;
    while (a < text.size() && IsSpace(text[a]))
        ++a;
    return text.substr(a);
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}
std::string TrimLeft(std::string_view text) {
    return std::string(TrimLeftView(text));
}

// Without a ";", find gives npos and substr keeps the whole text.
std::string_view StripComment(std::string_view text) {
    return text.substr(0, text.find(';'));
}

void AppendWrapped(std::string& text, std::string_view continuation) {
    while (!text.empty() && IsSpace(text.back()))
        text.pop_back();
    text += ' ';
    text += TrimView(continuation);
}

static size_t CountOf(std::string_view text, std::string_view part) {
    size_t n = 0;
    // Steps by one, so overlapping matches would count too; "\r\n" cannot overlap itself.
    for (size_t p = text.find(part); p != std::string_view::npos; p = text.find(part, p + 1))
        ++n;
    return n;
}

// Counts in blocks of byte-sized sums, which the compiler turns into vector code; a
// block as long as whole vectors leaves no bytes to count one by one.
static size_t CountChar(std::string_view text, char c) {
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t end = std::min(text.size(), i + 240);
        // A block has at most 240 characters, so its sum fits a byte, whose limit is 255.
        unsigned char block = 0;
        for (; i < end; ++i)
            block = static_cast<unsigned char>(block + (text[i] == c));
        n += block;
    }
    return n;
}

template <class Lines> static Lines Split(std::string_view text) {
    Lines lines;
    // Most reports have no CR at all: one quick search tells so.
    const bool anyCr = !text.empty() && std::memchr(text.data(), '\r', text.size()) != nullptr;
    const size_t crs = anyCr ? CountChar(text, '\r') : 0;
    const size_t crLfs = crs == 0 ? 0 : CountOf(text, "\r\n");
    // Only LF or only CR LF: one search per line. Otherwise every lone CR ends a line too.
    const bool mixed = crs != crLfs;
    const char end = crs > 0 && crLfs == 0 ? '\r' : '\n';
    // Growing a list of a whole report's lines step by step costs more than counting them.
    lines.reserve(CountChar(text, end) + (mixed ? crs : 0) + 1);
    const char* start = text.data();
    const char* const last = text.data() + text.size();
    // A final line end adds no empty line: "a\n" gives one line, "a\n\n" gives "a" and an empty
    // one.
    while (start < last) {
        const char* stop = static_cast<const char*>(std::memchr(start, end, last - start));
        if (!stop) stop = last;
        std::string_view line(start, static_cast<size_t>(stop - start));
        // Cuts at lone CRs within the piece: "a\rb\r\nc" first yields "a\rb\r", which becomes "a"
        // and "b". A CR at the very end is left for the strip below, being half of a CR LF.
        for (size_t cr;
             mixed && (cr = line.find('\r')) != std::string_view::npos && cr + 1 < line.size();) {
            lines.emplace_back(line.substr(0, cr));
            line.remove_prefix(cr + 1);
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = stop + 1;
    }
    return lines;
}

TStringList SplitLines(std::string_view text) {
    return Split<TStringList>(text);
}

std::vector<std::string_view> SplitLineViews(std::string_view text) {
    return Split<std::vector<std::string_view>>(text);
}

} // namespace hq
