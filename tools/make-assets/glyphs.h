#pragma once

#include <QImage>

namespace assets {

// 32 x 16 strips: the 16 x 16 glyph on the left, its greyed disabled copy
// on the right. Transparent background. `scale` 2 gives 64 x 32 strips of
// the same drawing for screens of twice the density.
QImage globeGlyph(int scale = 1);
QImage okCheckGlyph(int scale = 1);

} // namespace assets
