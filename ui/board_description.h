#pragma once

#include "game/game_state.h"
#include "game/key_report.h"
#include "game/level.h"

#include <QString>

#include <vector>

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

// What a screen reader is told of a command, beside the board's
// description: each a whole sentence, starting with a capital.

// A text as it is said: its first letter a capital.
QString spoken(QString text);

// A key that cleared the board, said before the box of the win: the push,
// the stones that dissolved and the win ("0 Steine übrig. Gewonnen.").
QString describeWin(const KeyReport& report, CellCode pushed);

// A level file opened: its name (the file's, without ".rlv").
QString describeOpened(const QString& levelName);

// `code` painted into `cells` by the editor.
QString describePaint(CellCode code, const std::vector<Cell>& cells);

// The tile the editor paints with from now on.
QString describeChosen(CellCode code);

// The level saved as the file `fileName`.
QString describeSaved(const QString& fileName);

} // namespace tumblo
