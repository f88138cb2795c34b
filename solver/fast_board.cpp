/*
 * Numbers a start board's stone codes 1.. and converts boards between the game's TLevel and the
 * solver's FastBoard and PlaneBoard forms. Every conversion maps through the constructor's two
 * tables, so the constructor must see every code a converted board holds.
 */
#include "solver/fast_board.h"

#include <algorithm>
#include <bit>

namespace tumblo {

StoneCodes::StoneCodes(const TLevel& board) : codes_{Blank} {
    cellOfCode_.fill(FastBoard::Wall);
    cellOfCode_[Blank] = FastBoard::Empty;
    for (const CellCode code : board.cells) {
        // Every code starts out as Wall, so Wall here means not yet numbered; each first-seen
        // stone gets the next number, codes_.size().
        if (isStone(code) && cellOfCode_[code] == FastBoard::Wall) {
            cellOfCode_[code] = static_cast<FastBoard::Cell>(codes_.size());
            codes_.push_back(code);
        }
    }
}

FastBoard StoneCodes::toFast(const TLevel& board) const {
    FastBoard fast;
    // Filling with walls first keeps the border cells as walls: row 0, the rows past Rows, and
    // columns 0 and Columns + 1.
    fast.cells.fill(FastBoard::Wall);
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            fast[FastBoard::index(col, row)] = cellOf(board.at(col, row));
        }
    }
    return fast;
}

int StoneCodes::planes() const {
    // The bits the largest number needs: 3 codes take 2 planes, 4 take 3, and none still take 1.
    return std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(count()))));
}

PlaneBoard StoneCodes::toPlanes(const TLevel& board) const {
    PlaneBoard planes;
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            // Number 5, binary 101, sets the cell in planes 0 and 2.
            const int cell = isStone(board.at(col, row)) ? cellOf(board.at(col, row)) : 0;
            for (int j = 0; j < PlaneBoard::MostPlanes; ++j) {
                if ((cell >> j & 1) != 0) {
                    planes.planes[j] |= Plane::cell(Plane::bitOf(col, row));
                }
            }
        }
    }
    return planes;
}

Plane StoneCodes::wallsOf(const TLevel& board) {
    Plane walls;
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            if (board.at(col, row) == Wall) {
                walls |= Plane::cell(Plane::bitOf(col, row));
            }
        }
    }
    return walls;
}

TLevel StoneCodes::toLevel(const PlaneBoard& planes, const Plane& walls) const {
    TLevel board;
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            const int bit = Plane::bitOf(col, row);
            int cell = 0;
            for (int j = 0; j < PlaneBoard::MostPlanes; ++j) {
                cell |= planes.planes[j].has(bit) ? 1 << j : 0;
            }
            // Walls come from their own plane; a nonzero number indexes codes_ back to its game
            // code.
            board.at(col, row) = walls.has(bit) ? Wall : cell == 0 ? Blank : codes_[cell];
        }
    }
    return board;
}

} // namespace tumblo
