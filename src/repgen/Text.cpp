#include "repgen/Text.h"

namespace hq::repgen {

void TText::Wrapped(std::string_view text, int indent, std::string_view prefix) {
    int ind = indent;
    for (;;) {
        size_t room = ind < Width - 10 ? static_cast<size_t>(Width - ind) : 10;
        size_t cut = std::string_view::npos;
        if (text.size() > room) {
            cut = text.rfind(' ', room);
            if (cut == std::string_view::npos || cut == 0)
                cut = text.find(' ', room); // one word longer than the room: keep it whole
        }
        S += prefix;
        S.append(static_cast<size_t>(ind), ' ');
        if (cut == std::string_view::npos) {
            S += text;
            S += '\n';
            return;
        }
        S += text.substr(0, cut);
        S += '\n';
        text.remove_prefix(cut + 1);
        ind = indent + 2;
    }
}

std::string Money10(int tenths) {
    // Appended piece by piece: "$" + std::to_string(...) trips a false -Wrestrict in GCC 12.
    std::string s = "$";
    s += std::to_string(tenths / 10);
    s += '.';
    s += std::to_string(tenths % 10);
    return s;
}

} // namespace hq::repgen
