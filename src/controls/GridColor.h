#pragma once

namespace hq {

// A colour as the settings store it: red in the low byte, then green, then blue.
// Values with the top byte 0xFF name a colour of the desktop theme instead (the low
// byte says which); the widget resolves them from its palette when it draws.
using TColor = int;

constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(0xFF000000u | index);
}
constexpr bool IsSystemColor(TColor c) {
    return (static_cast<unsigned>(c) >> 24) == 0xFFu;
}
constexpr TColor RGBColor(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;

constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);

} // namespace hq
