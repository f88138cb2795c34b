#pragma once

#include <QIcon>
#include <QImage>

namespace tumblo {

// A button glyph strip holds the normal picture and, beside it, its greyed
// copy for the disabled state, each as high as the strip. Pictures without
// an alpha channel take the colour of their bottom-left pixel as transparent.
// `doubleStrip`, when given, holds the same glyphs at twice the size, which
// the icon shows on screens of twice the pixel density.
QIcon iconFromGlyphStrip(const QImage& strip, const QImage& doubleStrip = {});

} // namespace tumblo
