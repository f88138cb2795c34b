#pragma once

#include <QColor>

namespace assets {

inline constexpr int StoneColours = 8;

// Body colour of stone colour 1..8. Hues are spread round the wheel and the
// lightness varies too, so neighbours differ even in greyscale.
QColor stoneColour(int colour);

// True for the pale stones, which carry a dark symbol instead of a light one.
bool isPaleStone(int colour);

} // namespace assets
