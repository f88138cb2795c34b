#pragma once

#include "game/level.h"

namespace tumblo {

// Where things stand in the drawing area, in pixels. Cell (c, r) covers
// x (c-1)*36..c*36 and y (r-1)*36..r*36; palette entry i covers x 400..436
// and y 40*i..40*i+36. The board picture draws these squares, the editor
// hit-tests them and the tile sheet holds one tile of this size per entry.
inline constexpr int CellSize = 36;
inline constexpr int PaletteLeft = 400;
inline constexpr int PalettePitch = 40;
inline constexpr int PaletteEntries = 10;
inline constexpr int TileCount = PaletteEntries;

inline constexpr int BoardWidth = Columns * CellSize;
inline constexpr int BoardHeight = Rows * CellSize;

// The whole drawing area.
inline constexpr int PictureWidth = 513;
inline constexpr int PictureHeight = 432;

} // namespace tumblo
