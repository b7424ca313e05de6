/*
 * Turns a small character picture into the cursor, one character per pixel, going through a 32-bit
 * image with alpha so the area around the hand stays transparent.
 */
#include "map/HandCursor.h"

#include <QImage>
#include <QPixmap>
#include <iterator>
#include <string>

namespace hq {

namespace {

// An open hand seen from the palm: 'X' outline, '.' fill, blank transparent.
const char* const HandPicture[] = {
    "       XX        ", "    XXX..XXX     ", "   X..X..X..X    ", "   X..X..X..XXX  ",
    "   X..X..X..X..X ", "   X..X..X..X..X ", " XXX..X..X..X..X ", "X..X..X..X..X..X ",
    "X..X...........X ", "X..............X ", " X.............X ", " X............X  ",
    "  X...........X  ", "  X...........X  ", "   X.........X   ", "   X.........X   ",
    "   XXXXXXXXXXX   ",
};

} // namespace

QCursor MakeHandCursor() {
    const int height = static_cast<int>(std::size(HandPicture));
    // The first row sets the width for every row, so all rows must have its 17 characters; a
    // shorter one would be read past its end.
    const int width = static_cast<int>(std::char_traits<char>::length(HandPicture[0]));
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char c = HandPicture[y][x];
            image.setPixel(x, y, c == 'X' ? 0xff000000u : c == '.' ? 0xffffffffu : 0u);
        }
    // Column 8 is the middle of the 17.
    return QCursor(QPixmap::fromImage(image), 8, 9);
}

} // namespace hq
