#pragma once

#include "game/game_state.h"
#include "game/key_report.h"
#include "game/level.h"

#include <QString>

namespace tumblo {

// What a screen reader says of the drawing area, in German: the cursor's
// column and row (counted from 1), what that cell of `shown` holds, whether
// a stone is picked up and how many stones are left; in editor mode also
// the tile chosen in the palette.
QString describeBoard(const GameState& state, const TLevel& shown);

// What a push did, before the board's description: which stone went which
// way and where it lies now, or that it dissolved, and how many stones
// dissolved after it. Empty when the key pushed nothing.
QString describePush(const KeyReport& report, CellCode pushed);

// The name of what a cell code shows ("Mauer", "leer", "roter Stein", ...).
QString cellName(CellCode code);

} // namespace tumblo
