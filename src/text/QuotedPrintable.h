#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hq {

// Mail bodies sent quoted-printable: a "=" at a line's end joins the line to the next one
// (a soft break), and "=3D" stands for the byte of its two hex digits. Blanks at the end
// of an encoded line are the mail's, not the text's.

// The first line of the body whose mail headers, among lines before end, declare it
// quoted-printable (the last "Content-Transfer-Encoding" header among them counts, and
// its headers end at a blank line); npos when they do not.
size_t QuotedPrintableBody(const std::vector<std::string_view>& lines, size_t end);

// Whether every "=" of the line starts an escape of two hex digits or is a soft break.
bool HasOnlyEscapes(std::string_view line);
// The same for the lines from from on.
bool HasOnlyEscapes(const std::vector<std::string_view>& lines, size_t from);

// Whether the lines from from on plainly are quoted-printable: some end in a soft break,
// some hold "=3D" or "=20", and every "=" starts an escape or is a soft break.
bool PlainlyQuotedPrintable(const std::vector<std::string_view>& lines, size_t from);

// The lines, each ended by a line feed, those from from on decoded: soft breaks join
// lines, escapes become their bytes, and any other "=" stays as it is.
std::string DecodeQuotedPrintable(const std::vector<std::string_view>& lines, size_t from);

} // namespace hq
