#include "game/moves.h"

#include "game/level_commands.h"
#include "game/rules.h"

#include <algorithm>

namespace tumblo {

namespace {

bool isArrow(std::uint16_t key) {
    return key >= vk::Left && key <= vk::Down;
}

// The picked-up stone moves one column into the blank under the cursor,
// drops row by row with the cursor riding along, and then meets its
// neighbours.
void push(GameState& state, GameHost& host, int fromCol, int fromRow) {
    TLevel& board = state.Board;
    if (board.at(state.CursorCol, state.CursorRow) != Blank) {
        state.CursorCol = fromCol; // refused: something is in the way
        return;
    }
    board.at(state.CursorCol, state.CursorRow) = board.at(fromCol, fromRow);
    board.at(fromCol, fromRow) = Blank;

    while (state.CursorRow < Rows && board.at(state.CursorCol, state.CursorRow + 1) == Blank) {
        board.at(state.CursorCol, state.CursorRow + 1) = board.at(state.CursorCol, state.CursorRow);
        board.at(state.CursorCol, state.CursorRow) = Blank;
        ++state.CursorRow;
        host.redraw(board);
    }

    if (neighbourCheck(board, state.CursorCol, state.CursorRow)) {
        board.at(state.CursorCol, state.CursorRow) = Blank;
        state.Selected = false;
        host.playEffect(Effect::solve);
    }
}

void winSequence(GameState& state, GameHost& host) {
    host.redraw(state.Board);
    host.playEffect(Effect::win);
    host.showMessage(WinText, WinCaption, MessageIcon::information);
    state.Board = state.StartBoard;
    host.redraw(state.Board);
    openLevel(state, host);
}

} // namespace

void pressKey(GameState& state, GameHost& host, std::uint16_t key) {
    if (state.EditorMode) {
        return;
    }
    if (key == vk::Space) {
        state.Selected =
            !state.Selected && isStone(state.Board.at(state.CursorCol, state.CursorRow));
    }
    const int fromCol = state.CursorCol;
    const int fromRow = state.CursorRow;
    if (isArrow(key)) {
        host.playEffect(Effect::move);
    }
    if (!state.Selected) {
        state.CursorRow += (key == vk::Down) - (key == vk::Up);
    }
    state.CursorCol += (key == vk::Right) - (key == vk::Left);
    state.CursorCol = std::clamp(state.CursorCol, 1, Columns);
    state.CursorRow = std::clamp(state.CursorRow, 1, Rows);

    if (state.Selected && state.CursorCol != fromCol) {
        push(state, host, fromCol, fromRow);
    }

    settle(state, host);
    state.StoneCount = countStones(state.Board);
    if (state.StoneCount == 0) {
        winSequence(state, host);
    }
    host.redraw(state.Board);
}

void restart(GameState& state, GameHost& host) {
    state.Board = state.StartBoard;
    state.resetCursor();
    host.redraw(state.Board);
}

} // namespace tumblo
