#pragma once

#include "game/level.h"
#include "solver/plane_board.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tumblo {

// A board laid out for working out where stones can go: cells run column
// after column, top to bottom, 16 to a column: row 0 and rows 13..15 are
// walls, and so are the columns 0 and 11 on either side. Every neighbour of
// a playing cell therefore lies inside the array, and walking the cells in
// index order visits them in the order of a PlaneBoard's bits.
//
// A cell holds a small number instead of the game's code: 0 for the blank,
// Wall for a wall, 1.. for the stone codes (see StoneCodes).
struct FastBoard {
    using Cell = std::uint8_t;

    static constexpr int Stride = 16;
    static constexpr int Up = -1;
    static constexpr int Down = 1;
    static constexpr int Left = -Stride;
    static constexpr int Right = Stride;
    static constexpr int Size = (Columns + 2) * Stride;
    static constexpr Cell Empty = 0;
    static constexpr Cell Wall = 255;

    std::array<Cell, Size> cells;

    static constexpr int index(int col, int row) { return col * Stride + row; }
    static constexpr int colOf(int index) { return index / Stride; }
    static constexpr int rowOf(int index) { return index % Stride; }
    static constexpr bool isStone(Cell cell) { return cell != Empty && cell != Wall; }

    Cell& operator[](int index) { return cells[index]; }
    Cell operator[](int index) const { return cells[index]; }
};

// The stone codes a board can hold, numbered 1.. in the order they first
// appear in it (row after row).
class StoneCodes {
  public:
    explicit StoneCodes(const TLevel& board);

    int count() const { return static_cast<int>(codes_.size()) - 1; }
    // A code the board did not hold becomes a wall: never compare it.
    FastBoard::Cell cellOf(CellCode code) const { return cellOfCode_[code]; }

    // How many bit planes the codes take.
    int planes() const;

    FastBoard toFast(const TLevel& board) const;
    PlaneBoard toPlanes(const TLevel& board) const;
    TLevel toLevel(const PlaneBoard& board, const Plane& walls) const;
    static Plane wallsOf(const TLevel& board);

  private:
    std::vector<CellCode> codes_; // cell -> code; codes_[0] is the blank
    std::array<FastBoard::Cell, 256> cellOfCode_{};
};

} // namespace tumblo
