#pragma once

#include <string>
#include <string_view>

namespace hq::repgen {

// The growing report text. Long lines are wrapped the way the game server does it: at most
// 70 columns, broken at spaces only, continuation lines indented two more than the first,
// so that joining them with single spaces gives the unwrapped text back.
class TText {
public:
    static constexpr int Width = 70;

    std::string S;

    void Line(std::string_view line) {
        S += line;
        S += '\n';
    }
    void Blank() { S += '\n'; }
    // Prefix goes before every line, outside the 70 columns (";" for template comments).
    void Wrapped(std::string_view text, int indent, std::string_view prefix = {});
};

// "$12.3" from tenths.
std::string Money10(int tenths);

} // namespace hq::repgen
