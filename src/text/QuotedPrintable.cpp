/*
 * Recognises quoted-printable text in a list of line views and turns it back into plain bytes. A
 * caller gets the first body line either from the mail headers or by judging the content itself,
 * and hands that index to the decoder, which copies everything before it unchanged. The checks and
 * the decoder share the same trimming and the same escape reader, so what a check accepts as an
 * escape is what decoding replaces. Nothing is kept between calls, and the input views are not
 * altered.
 */
#include "text/QuotedPrintable.h"

#include "text/MyStrings.h"

#include <algorithm>
#include <cctype>

namespace hq {

namespace {

// Encoders write capitals; "=fa" in "Mode=fast" is no escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The line without the blanks that the mail may have added at its end.
std::string_view Encoded(std::string_view line) {
    // A soft break is told by "=" as the last character, so a blank left behind it would hide the
    // break.
    while (!line.empty() && IsSpace(line.back()))
        line.remove_suffix(1);
    return line;
}

// The byte of the escape at line[at], a "=" and two hex digits; -1 when there is none.
int EscapeAt(std::string_view line, size_t at) {
    // Both digits must lie inside the line: in "a=3" the "=" is at 1, and 1 + 2 reaches the size
    // 3, so there is no escape.
    if (at + 2 >= line.size()) return -1;
    const int high = HexValue(line[at + 1]), low = HexValue(line[at + 2]);
    // "=3D" gives 3 * 16 + 13 = 61, the byte of "=" itself.
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

size_t QuotedPrintableBody(const std::vector<std::string_view>& lines, size_t end) {
    constexpr std::string_view name = "Content-Transfer-Encoding:";
    end = std::min(end, lines.size());
    size_t header = std::string_view::npos;
    bool encoded = false;
    // No early exit: a later header overrides an earlier one, also when it names another encoding
    // and so sets encoded back to false.
    for (size_t i = 0; i < end; ++i) {
        if (!SameNoCase(lines[i].substr(0, name.size()), name)) continue;
        header = i;
        encoded = SameNoCase(TrimView(lines[i].substr(name.size())), "quoted-printable");
    }
    if (!encoded) return std::string_view::npos;
    for (size_t i = header + 1; i < end; ++i)
        if (IsBlank(lines[i])) return i + 1;
    return end;
}

bool HasOnlyEscapes(std::string_view line) {
    line = Encoded(line);
    // Stepping by 3 passes the two digits; a position beyond the end just makes find return npos.
    for (size_t at = line.find('='); at != std::string_view::npos; at = line.find('=', at + 3))
        if (at + 1 < line.size() && EscapeAt(line, at) < 0) return false;
    return true;
}

bool HasOnlyEscapes(const std::vector<std::string_view>& lines, size_t from) {
    for (size_t i = from; i < lines.size(); ++i)
        if (!HasOnlyEscapes(lines[i])) return false;
    return true;
}

bool PlainlyQuotedPrintable(const std::vector<std::string_view>& lines, size_t from) {
    bool softBreak = false, escape = false;
    for (size_t i = from; i < lines.size(); ++i) {
        const std::string_view line = Encoded(lines[i]);
        if (line.find('=') == std::string_view::npos) continue;
        if (!HasOnlyEscapes(line)) return false;
        // The line holds a "=", so it is not empty and back() is valid.
        softBreak = softBreak || line.back() == '=';
        escape = escape || Contains(line, "=3D") || Contains(line, "=20");
    }
    return softBreak && escape;
}

std::string DecodeQuotedPrintable(const std::vector<std::string_view>& lines, size_t from) {
    size_t size = 0;
    // Decoding never lengthens a line, so this sum is enough room for the whole result.
    for (const std::string_view line : lines)
        size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = i < from ? lines[i] : Encoded(lines[i]);
        bool joined = false;
        size_t done = 0;
        for (size_t at = i < from ? std::string_view::npos : line.find('=');
             at != std::string_view::npos; at = line.find('=', done)) {
            text += line.substr(done, at - done);
            if (at + 1 == line.size()) {
                joined = true;
                done = line.size();
                break;
            }
            const int byte = EscapeAt(line, at);
            text += byte < 0 ? '=' : static_cast<char>(byte);
            // After a "=" that starts no escape only that character is passed, so "=fast" keeps
            // its letters.
            done = byte < 0 ? at + 1 : at + 3;
        }
        text += line.substr(std::min(done, line.size()));
        if (!joined) text += '\n';
    }
    return text;
}

} // namespace hq
