#pragma once

#include <QImage>

namespace assets {

// 32 x 16 strips: the 16 x 16 glyph on the left, its greyed disabled copy
// on the right. Transparent background.
QImage globeGlyph();
QImage okCheckGlyph();

} // namespace assets
