#pragma once

#include "game/level.h"

namespace tumblo {

// Where things stand in the drawing area, in pixels. Cell (c, r) covers
// x (c-1)*36..c*36 and y (r-1)*36..r*36; palette entry i covers x 400..436
// and y 40*i..40*i+36. The board picture draws these squares, the editor
// hit-tests them and the tile sheet holds one tile of this size per entry.
inline constexpr int CellSize = 36;
inline constexpr int PaletteEntries = 10;
inline constexpr int TileCount = PaletteEntries;

inline constexpr int BoardWidth = Columns * CellSize;
inline constexpr int BoardHeight = Rows * CellSize;

// Palette entries stand four pixels apart, so each keeps its own frame.
inline constexpr int PaletteGap = 4;
inline constexpr int PalettePitch = CellSize + PaletteGap;
// One pitch of background between the grid and the palette, so that no
// press can both paint a cell and pick an entry.
inline constexpr int PaletteLeft = BoardWidth + PalettePitch;
// The background right of the palette column, as wide as the window has
// always kept it (room for a wider palette without moving the window).
inline constexpr int RightMargin = 77;

// The whole drawing area: the grid's height, which the palette's ten
// entries fit into, and the palette column and its margin beside the grid.
inline constexpr int PictureWidth = PaletteLeft + CellSize + RightMargin;
inline constexpr int PictureHeight = BoardHeight;
static_assert(PaletteEntries * PalettePitch <= PictureHeight);
// The frames drawn around the cursor's cell and the palette's picked entry
// (0xRRGGBB): red, and yellow on the odd blink phase while a stone is picked
// up.
inline constexpr unsigned FrameRgb = 0xFF0000;
inline constexpr unsigned BlinkFrameRgb = 0xFFFF00;

// The size every picture and window test was made for.
static_assert(PictureWidth == 513 && PictureHeight == 432 && PaletteLeft == 400);

} // namespace tumblo
