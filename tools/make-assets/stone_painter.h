#pragma once

#include <QPainter>
#include <QRectF>

namespace assets {

enum class StoneDetail {
    Plain,    // flat body with a rim, for icons of 24 px and less
    Glossy,   // shading and highlight, no symbol
    Complete, // shading, highlight and the colour's symbol
};

// Paints stone colour 1..8 filling the square `cell`, over whatever is
// already there.
void paintStone(QPainter& painter, const QRectF& cell, int colour, StoneDetail detail);

} // namespace assets
