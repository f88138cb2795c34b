#pragma once

#include "game_host.h"
#include "game_state.h"

namespace tumblo {

// Where the palette column stands in the drawing area: entry i covers
// x 400..436 and y 40*i..40*i+36.
inline constexpr int PaletteLeft = 400;
inline constexpr int PalettePitch = 40;
inline constexpr int PaletteEntries = 10;
inline constexpr int CellSize = 36;

// Editor mode on or off. Leaving makes the painted grid the level's start
// layout; entering ends the selection, so a cell painted over can never be
// pushed afterwards as the picked-up stone. Redraws either way.
void EditorModus1Click(GameState& state, GameHost& host);

// A mouse press at (x, y) of the drawing area, any button: picks a palette
// entry or paints the cells under the point (bounds inclusive, so a press on
// a line paints both cells). Nothing outside editor mode.
void PaintBox1MouseDown(GameState& state, GameHost& host, int x, int y);

} // namespace tumblo
