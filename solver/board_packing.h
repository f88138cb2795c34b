#pragma once

#include "solver/bit_stream.h"
#include "solver/fast_board.h"
#include "solver/stone_runs.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumblo {

// Packs the boards that can grow out of one start board into a few 64-bit
// words, column after column: the rows that hold a stone, from the highest to
// the lowest cell a stone can reach in the column, then those stones' codes.
// Walls never move, stones stay in the cells they can reach and their number
// only falls, so the size is fixed by the start board; the unused high bits
// stay zero and equal boards pack equal.
//
// A push changes a column or three: the parts of the others can be taken
// from the board the push started from.
class BoardPacking {
  public:
    // One column's part: at most 12 rows and 12 codes of 7 bits.
    struct ColumnPart {
        std::uint64_t bits[2];
        int count;
    };
    // By column, for the columns a stone can reach.
    using Parts = std::array<ColumnPart, Columns>;

    // At most 120 bits of rows and 120 codes of at most 7 bits (there are at
    // most 120 different codes).
    static constexpr std::size_t MaxWords = 16;

    // `start` holds every stone code 1..stoneCodes.
    BoardPacking(const FastBoard& start, const StoneRuns& runs, int stoneCodes);

    std::size_t words() const { return words_; }

    void pack(const FastBoard& board, std::uint64_t* out) const;
    void split(const FastBoard& board, Parts& parts) const;
    // Packs a board whose columns outside `changedColumns` (bit c: column c)
    // are those of the board `unchanged` was split from.
    void pack(const FastBoard& board, const Parts& unchanged, unsigned changedColumns,
              std::uint64_t* out) const;
    // Returns how many stones the board holds.
    int unpack(const std::uint64_t* in, FastBoard& board) const;

  private:
    struct Span {
        std::uint8_t col;
        std::uint8_t topRow;
        std::uint8_t rows;
    };

    int writeColumn(const FastBoard& board, const Span& span, BitWriter& writer) const;

    std::vector<Span> spans_;
    FastBoard walls_{}; // the start board's walls, every other cell blank
    int codeBits_ = 0;
    std::size_t words_ = 1;
};

} // namespace tumblo
