#pragma once

#include "solver/fast_board.h"

namespace tumblo {

// The game's rules for falling and dissolving, played on a FastBoard without
// a window. They give the board the game's key handler gives, cell for cell
// (a test compares the two on many random boards), but touch only the cells
// a push can have changed: on a still board, only stones that have just moved
// can meet an equal neighbour.

// Lets every stone fall and every touching pair dissolve, as the game does
// after a key press, from any board. Returns how many stones dissolved.
int settleFast(FastBoard& board);

struct PushOutcome {
    int dissolved;
    unsigned columns; // bit c: something in column c changed
};

// Moves the stone in `from` one cell sideways (step FastBoard::Left or
// Right) into the blank there, lets it drop and meet its neighbours, and
// settles the board, as one Left or Right key press with the stone picked up
// does. The board must be still.
PushOutcome pushFast(FastBoard& board, int from, int step);

} // namespace tumblo
