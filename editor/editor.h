#pragma once

#include "game/game_host.h"
#include "game/game_state.h"
#include "game/key_report.h"

#include <optional>
#include <vector>

namespace tumblo {

// Editor mode on or off. Leaving makes the painted grid the level's start
// layout; entering ends the selection, so a cell painted over can never be
// pushed afterwards as the picked-up stone. Redraws either way.
void toggleEditor(GameState& state, GameHost& host);

// A mouse press at (x, y) of the drawing area, any button: picks a palette
// entry or paints the cells under the point (bounds inclusive, so a press on
// a line paints both cells). Nothing outside editor mode.
void paintAt(GameState& state, GameHost& host, int x, int y);

// What a press at (x, y) hits: the palette entry, and the cells in the order
// paintAt paints them (none, one, two on a line, four where lines cross).
std::optional<int> paletteEntryAt(int x, int y);
std::vector<Cell> cellsAt(int x, int y);

} // namespace tumblo
