#include "solver/fast_board.h"

namespace tumblo {

StoneCodes::StoneCodes(const TLevel& board) : codes_{Blank} {
    cellOfCode_.fill(FastBoard::Wall);
    cellOfCode_[Blank] = FastBoard::Empty;
    for (const CellCode code : board.cells) {
        if (isStone(code) && cellOfCode_[code] == FastBoard::Wall) {
            cellOfCode_[code] = static_cast<FastBoard::Cell>(codes_.size());
            codes_.push_back(code);
        }
    }
}

CellCode StoneCodes::codeOf(FastBoard::Cell cell) const {
    return cell == FastBoard::Wall ? Wall : codes_[cell];
}

FastBoard StoneCodes::toFast(const TLevel& board) const {
    FastBoard fast;
    fast.cells.fill(FastBoard::Wall);
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            fast[FastBoard::index(col, row)] = cellOf(board.at(col, row));
        }
    }
    return fast;
}

TLevel StoneCodes::toLevel(const FastBoard& fast) const {
    TLevel board;
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            board.at(col, row) = codeOf(fast[FastBoard::index(col, row)]);
        }
    }
    return board;
}

} // namespace tumblo
