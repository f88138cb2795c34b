#pragma once

#include "game/game_host.h"
#include "game/game_state.h"
#include "game/key_report.h"

#include <vector>

namespace tumblo {

// Blanks every neighbour (above, below, left, right; inside the grid) whose
// code equals that of cell (col, row) and returns whether any did. The centre
// itself is left for the caller to blank.
bool neighbourCheck(TLevel& board, int col, int row);

// Lets every stone fall and every pair of touching equal stones dissolve,
// cycle after cycle, until the board is still. Redraws twice a cycle and
// starts "solve" once for every stone that dissolves with its neighbours.
// With `rounds`, adds what each round that changed the board did.
void settle(GameState& state, GameHost& host, std::vector<SettleRound>* rounds = nullptr);

// No stone can fall and no two equal stones touch: a key would change
// nothing of the board before its own move.
bool isStill(const TLevel& board);

// The stones of `before` that are blank in `after`, column by column.
std::vector<Cell> dissolvedCells(const TLevel& before, const TLevel& after);

} // namespace tumblo
