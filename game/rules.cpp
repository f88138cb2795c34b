#include "game/rules.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tumblo {

namespace {

int countFallingStones(const TLevel& board) {
    // Rows 1..11 against the row below each.
    const CellCode* cells = board.cells.data();
    int count = 0;
    for (int i = 0; i < (Rows - 1) * Columns; ++i) {
        // Bitwise, not short-circuit: no branch, so the loop vectorises.
        count += (cells[i] != Wall) & (cells[i] != Blank) & (cells[i + Columns] == Blank);
    }
    return count;
}

bool isCursorCell(const GameState& state, int col, int row) {
    return col == state.CursorCol && row == state.CursorRow;
}

constexpr int cellIndex(int col, int row) {
    return (row - 1) * Columns + (col - 1);
}

// For each cell, the row its stone was in when the round began; kept only
// while a report is wanted.
using StartRows = std::array<std::int8_t, Rows * Columns>;

// One pass over the columns, each walked from the bottom up, so a stack of
// stones above a gap comes down exactly one row. Returns whether anything
// moved.
bool gravityPass(GameState& state, StartRows* startRows) {
    TLevel& board = state.Board;
    if (countFallingStones(board) == 0) {
        return false; // the usual case: a still column set
    }
    bool moved = false;
    for (int col = 1; col <= Columns; ++col) {
        for (int row = Rows - 1; row >= 1; --row) {
            if (board.at(col, row + 1) == Blank && isStone(board.at(col, row))) {
                board.at(col, row + 1) = board.at(col, row);
                board.at(col, row) = Blank;
                moved = true;
                if (startRows) {
                    (*startRows)[cellIndex(col, row + 1)] = (*startRows)[cellIndex(col, row)];
                }
                // The picked-up stone fell away from under the cursor: the
                // selection goes with it rather than stay on whatever
                // takes the cell's place.
                if (state.Selected && isCursorCell(state, col, row)) {
                    state.Selected = false;
                }
            }
        }
    }
    return moved;
}

// Would the neighbour check of (col, row) blank the cursor's cell?
bool checkReachesCursor(const GameState& state, int col, int row) {
    if (isCursorCell(state, col, row)) {
        return true;
    }
    const int distance = std::abs(state.CursorCol - col) + std::abs(state.CursorRow - row);
    return distance == 1 &&
           state.Board.at(state.CursorCol, state.CursorRow) == state.Board.at(col, row);
}

// Cells whose right-hand neighbour lies in the same row.
constexpr auto notInLastColumn = [] {
    std::array<std::uint8_t, Rows * Columns - 1> mask{};
    for (std::size_t i = 0; i < mask.size(); ++i) {
        mask[i] = i % Columns != Columns - 1;
    }
    return mask;
}();

// Whether any stone touches an equal one below it or to its right. Written
// without branches, so the compiler vectorises the scans.
bool anyEqualStonesTouch(const TLevel& board) {
    const CellCode* cells = board.cells.data();
    int touching = 0;
    for (int i = 0; i < (Rows - 1) * Columns; ++i) {
        touching |= (cells[i] != Wall) & (cells[i] != Blank) & (cells[i] == cells[i + Columns]);
    }
    for (int i = 0; i < Rows * Columns - 1; ++i) {
        touching |= (cells[i] != Wall) & (cells[i] != Blank) & (cells[i] == cells[i + 1]) &
                    notInLastColumn[i];
    }
    return touching != 0;
}

// Column by column, top to bottom: each stone takes its matching neighbours
// with it at the moment the pass reaches it. Blanks written earlier in the
// pass count at once.
void dissolvePass(GameState& state, GameHost& host) {
    // With no equal stones touching, the pass could blank nothing: skip it.
    if (!anyEqualStonesTouch(state.Board)) {
        return;
    }
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            if (!isStone(state.Board.at(col, row))) {
                continue;
            }
            const bool reachesCursor = checkReachesCursor(state, col, row);
            if (neighbourCheck(state.Board, col, row)) {
                state.Board.at(col, row) = Blank;
                if (reachesCursor) {
                    state.Selected = false;
                }
                host.playEffect(Effect::solve);
            }
        }
    }
}

std::vector<Fall> fallsOf(const TLevel& fallen, const StartRows& startRows) {
    std::vector<Fall> falls;
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            const int from = startRows[cellIndex(col, row)];
            if (isStone(fallen.at(col, row)) && from != row) {
                falls.push_back({col, from, row});
            }
        }
    }
    return falls;
}

} // namespace

bool neighbourCheck(TLevel& board, int col, int row) {
    const CellCode probe = board.at(col, row);
    bool dissolved = false;
    const auto visit = [&](int c, int r) {
        if (c < 1 || c > Columns || r < 1 || r > Rows) {
            return;
        }
        if (board.at(c, r) == probe) {
            board.at(c, r) = Blank;
            dissolved = true;
        }
    };
    visit(col, row - 1);
    visit(col, row + 1);
    visit(col - 1, row);
    visit(col + 1, row);
    return dissolved;
}

bool isStill(const TLevel& board) {
    return countFallingStones(board) == 0 && !anyEqualStonesTouch(board);
}

std::vector<Cell> dissolvedCells(const TLevel& before, const TLevel& after) {
    std::vector<Cell> cells;
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            if (isStone(before.at(col, row)) && after.at(col, row) == Blank) {
                cells.push_back({col, row});
            }
        }
    }
    return cells;
}

void settle(GameState& state, GameHost& host, std::vector<SettleRound>* rounds) {
    StartRows startRows{};
    TLevel before;
    TLevel fallen;
    for (;;) {
        if (rounds) {
            before = state.Board;
            for (int i = 0; i < Rows * Columns; ++i) {
                startRows[i] = static_cast<std::int8_t>(i / Columns + 1);
            }
        }
        while (gravityPass(state, rounds ? &startRows : nullptr)) {
        }
        host.redraw(state.Board);
        if (rounds) {
            fallen = state.Board;
        }
        dissolvePass(state, host);
        host.redraw(state.Board);
        if (rounds && before != state.Board) {
            rounds->push_back({fallsOf(fallen, startRows), dissolvedCells(fallen, state.Board)});
        }
        if (countFallingStones(state.Board) == 0) {
            return;
        }
    }
}

} // namespace tumblo
