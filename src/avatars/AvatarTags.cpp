/*
 * Removes the hidden tags from a text, or appends the tags of one text to another. Both functions
 * scan from left to right, end a tag at the first "]" and treat an unclosed tag as running to the
 * end of the text.
 */
#include "avatars/AvatarTags.h"

namespace hq {

std::string StripTags(std::string_view text) {
    std::string result;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find("[#", pos);
        if (open == std::string_view::npos) {
            result.append(text.substr(pos));
            break;
        }
        // Blanks on both sides of a tag survive: "a [#x] b" gives "a", two blanks and "b".
        result.append(text.substr(pos, open - pos));
        const size_t close = text.find(']', open + 2);
        if (close == std::string_view::npos) break; // an unclosed tag runs to the end
        pos = close + 1;
    }
    return result;
}

// Tags already in text are kept, so replacing them takes a StripTags first. An unclosed "[#x" is
// copied as " [#x]", closed.
std::string CopyTags(std::string_view text, std::string_view from) {
    std::string result(text);
    size_t open = from.find("[#");
    while (open != std::string_view::npos) {
        const size_t start = open + 2;
        const size_t close = from.find(']', start);
        const size_t end = close == std::string_view::npos ? from.size() : close;
        result += " [#";
        result += from.substr(start, end - start);
        result += "]";
        if (close == std::string_view::npos) break;
        open = from.find("[#", close + 1);
    }
    return result;
}

} // namespace hq
