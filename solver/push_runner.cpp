/*
 * Lists the sideways pushes a still board offers and plays them through the game's own key
 * handling. One GameState is reused and overwritten by each call, so a result depends only on the
 * arguments. play puts the cursor on the stone and marks it selected before one Left or Right
 * press.
 */
#include "solver/push_runner.h"

#include "game/moves.h"
#include "game/rules.h"

namespace tumblo {

std::vector<Push> pushesOf(const TLevel& board) {
    std::vector<Push> pushes;
    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            if (!isStone(board.at(col, row))) {
                continue;
            }
            // Columns run from 1, so the col > 1 and col < Columns checks keep each neighbour read
            // inside the grid.
            if (col > 1 && board.at(col - 1, row) == Blank) {
                pushes.push_back({col, row, Direction::left});
            }
            if (col < Columns && board.at(col + 1, row) == Blank) {
                pushes.push_back({col, row, Direction::right});
            }
        }
    }
    return pushes;
}

TLevel PushRunner::settle(const TLevel& board) {
    state_.Board = board;
    tumblo::settle(state_, host_);
    return state_.Board;
}

KeyReport PushRunner::play(const TLevel& board, const Push& push) {
    // The state right after Space picked the stone up.
    state_.Board = board;
    state_.CursorCol = push.col;
    state_.CursorRow = push.row;
    state_.Selected = true;
    return pressKeyAndReport(state_, host_,
                             push.direction == Direction::left ? vk::Left : vk::Right);
}

} // namespace tumblo
