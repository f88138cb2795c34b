#pragma once

#include "game/geometry.h"

#include <QImage>

namespace assets {

using tumblo::CellSize;
using tumblo::TileCount;

// The game's tiles side by side, each `tileSize` pixels square: 0 wall,
// 1 empty cell, 2..9 stone colours 1..8 lying on an empty cell. Screens at
// twice the pixel density get the same drawing at twice the size.
QImage tileSheet(int tileSize = CellSize);

// One cell of the field as the game draws it, `size` pixels square:
// 0 wall, 1 empty, 2..9 stone.
void paintTile(QPainter& painter, QPoint topLeft, int tile, int size = CellSize);

} // namespace assets
