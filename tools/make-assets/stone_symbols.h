#pragma once

#include <QPainterPath>
#include <QRectF>

namespace assets {

// The shape printed on stone colour 1..8 (disc, square, triangle, diamond,
// cross, star, ring, bars), fitted into `box`, so that players who cannot
// tell the colours apart can still tell the stones apart.
QPainterPath stoneSymbol(int colour, const QRectF& box);

} // namespace assets
