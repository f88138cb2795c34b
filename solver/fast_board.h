#pragma once

#include "game/level.h"

#include <array>
#include <cstdint>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tumblo {

// The solver's own copy of a board, laid out for speed. Cells run column
// after column, top to bottom, 16 to a column: row 0 and rows 13..15 are
// walls, and so are the columns 0 and 11 on either side. Every neighbour of
// a playing cell therefore lies inside the array, and walking the cells in
// index order visits them in the order the game's dissolve pass does.
//
// A cell holds a small number instead of the game's code: 0 for the blank,
// Wall for a wall, 1.. for the stone codes (see StoneCodes).
struct alignas(16) FastBoard {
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

    // Bit r set: row r of the column holds a stone, or is blank.
    std::uint16_t stoneRows(int col) const;
    std::uint16_t emptyRows(int col) const;

    Cell& operator[](int index) { return cells[index]; }
    Cell operator[](int index) const { return cells[index]; }

    friend bool operator==(const FastBoard&, const FastBoard&) = default;
};

// The stone codes a board can hold, numbered 1.. in the order they first
// appear in it (row after row).
class StoneCodes {
  public:
    explicit StoneCodes(const TLevel& board);

    int count() const { return static_cast<int>(codes_.size()) - 1; }
    // A code the board did not hold becomes a wall: never compare it.
    FastBoard::Cell cellOf(CellCode code) const { return cellOfCode_[code]; }
    CellCode codeOf(FastBoard::Cell cell) const;

    FastBoard toFast(const TLevel& board) const;
    TLevel toLevel(const FastBoard& board) const;

  private:
    std::vector<CellCode> codes_; // cell -> code; codes_[0] is the blank
    std::array<FastBoard::Cell, 256> cellOfCode_{};
};

#ifdef __SSE2__
// A column is one 16-byte vector: compares and a mask of the lanes.
inline std::uint16_t FastBoard::stoneRows(int col) const {
    const __m128i column = _mm_load_si128(reinterpret_cast<const __m128i*>(&cells[col * Stride]));
    const __m128i notStone = _mm_or_si128(_mm_cmpeq_epi8(column, _mm_setzero_si128()),
                                          _mm_cmpeq_epi8(column, _mm_set1_epi8(-1)));
    return static_cast<std::uint16_t>(~_mm_movemask_epi8(notStone));
}

inline std::uint16_t FastBoard::emptyRows(int col) const {
    const __m128i column = _mm_load_si128(reinterpret_cast<const __m128i*>(&cells[col * Stride]));
    return static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(column, _mm_setzero_si128())));
}
#else
inline std::uint16_t FastBoard::stoneRows(int col) const {
    unsigned rows = 0;
    for (int row = 0; row < Stride; ++row) {
        rows |= (isStone(cells[col * Stride + row]) ? 1U : 0U) << row;
    }
    return static_cast<std::uint16_t>(rows);
}

inline std::uint16_t FastBoard::emptyRows(int col) const {
    unsigned rows = 0;
    for (int row = 0; row < Stride; ++row) {
        rows |= (cells[col * Stride + row] == Empty ? 1U : 0U) << row;
    }
    return static_cast<std::uint16_t>(rows);
}
#endif

} // namespace tumblo
