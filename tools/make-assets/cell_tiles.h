#pragma once

#include <QImage>

namespace assets {

// Square tiles of `size` pixels that repeat without seams in both directions.
QImage wallTile(int size);  // staggered stone bricks
QImage floorTile(int size); // dark empty cell with a faint grid edge

} // namespace assets
