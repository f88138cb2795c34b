/*
 * Maps stone colour numbers 1 to 8 to fixed RGB values and marks stones pale by their grey level.
 */
#include "tools/make-assets/palette.h"

#include <array>
#include <stdexcept>

namespace assets {

namespace {

constexpr std::array<QRgb, StoneColours> Colours{
    0xffdc3232, // red
    0xff3866e8, // blue
    0xff38b84a, // green
    0xfff8e23c, // yellow
    0xff9448d2, // purple
    0xfff5821e, // orange
    0xff34cbe0, // cyan
    0xfff6b2d6, // pink
};

std::size_t indexOf(int colour) {
    // Colour 0 or 9 throws instead of reading outside the array.
    if (colour < 1 || colour > StoneColours) {
        throw std::out_of_range("stone colour must be 1..8");
    }
    return static_cast<std::size_t>(colour - 1);
}

} // namespace

QColor stoneColour(int colour) {
    return QColor::fromRgb(Colours[indexOf(colour)]);
}

bool isPaleStone(int colour) {
    // A grey level above 150 counts as pale.
    return qGray(stoneColour(colour).rgb()) > 150;
}

} // namespace assets
