#pragma once

#include <QImage>

namespace assets {

// Turns a picture drawn with premultiplied alpha into straight alpha
// (Format_ARGB32) with exact integer arithmetic. Qt's own conversion divides
// by alpha with the processor's approximate reciprocal, whose last bit
// differs between processor makers, so the same drawing gave PNGs that
// differed by one level in a few edge pixels from machine to machine.
// The source must be Format_ARGB32_Premultiplied.
QImage straightAlpha(const QImage& premultiplied);

} // namespace assets
