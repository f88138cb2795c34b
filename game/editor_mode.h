#pragma once

#include "game/game_host.h"
#include "game/game_state.h"
#include "game/key_report.h"

#include <vector>

namespace tumblo {

// Editor mode on or off. Leaving makes the painted grid the level's start
// layout; entering ends the selection, so a cell painted over can never be
// pushed afterwards as the picked-up stone. Redraws either way.
void toggleEditor(GameState& state, GameHost& host);

// What a press in editor mode did: the palette entry it picked (-1: none)
// and the cells it painted, in the order painted.
struct PaintResult {
    int chosenTile = -1;
    std::vector<Cell> painted;
};

// A mouse press at (x, y) of the drawing area, any button: picks a palette
// entry or paints the cells under the point (bounds inclusive, so a press on
// a line paints both cells), with a redraw after each. Nothing outside
// editor mode.
PaintResult paintAt(GameState& state, GameHost& host, int x, int y);

} // namespace tumblo
