#pragma once

#include "solver/plane_board.h"
#include "solver/stone_runs.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumblo {

// Packs the boards that can grow out of one start board into a few 64-bit
// words: of every cell a stone can reach, one bit for each of the board's
// planes. Walls never move and stones stay in the cells they can reach, so
// each run of such cells has a field of its own in a fixed place, holding
// the run's bits of plane 0, then those of plane 1, and so on; equal boards
// pack equal.
//
// A push changes a column or three: the board it started from, packed, has
// the fields of the others already.
class BoardPacking {
  public:
    // At most 120 cells of at most 7 planes.
    static constexpr std::size_t MaxWords = 15;

    BoardPacking(const StoneRuns& runs, int planes);

    std::size_t words() const { return words_; }

    void pack(const PlaneBoard& board, std::uint64_t* out) const;
    // Packs a board whose columns outside `changedColumns` (bit c: column c)
    // are those of the board packed in `unchanged`.
    void pack(const PlaneBoard& board, const std::uint64_t* unchanged, unsigned changedColumns,
              std::uint64_t* out) const;
    // Fills the board's planes; those past its own stay as they are.
    void unpack(const std::uint64_t* in, PlaneBoard& board) const;

  private:
    // Cells of a run, its top cell in the lowest bits of each plane's part,
    // at bits [shift, shift + length * planes) of the key from word `word` on.
    struct Field {
        std::uint64_t mask;   // as many ones as the field has bits
        std::uint64_t inWord; // mask << shift
        std::uint64_t inNext; // the field's bits in word + 1, if any
        std::uint64_t cells;  // as many ones as the field has cells
        std::uint8_t topRow;  // counted from 0
        std::uint8_t length;
        std::uint8_t word;
        std::uint8_t shift;
    };

    static std::uint64_t readField(const std::uint64_t* in, const Field& field);
    static void writeField(std::uint64_t* out, const Field& field, std::uint64_t value);

    // Rewrites the fields of the columns in `columns` (bit c: column c), for
    // boards of P planes.
    template <int P>
    void packColumns(const PlaneBoard& board, unsigned columns, std::uint64_t* out) const;
    template <int P> void unpackOn(const std::uint64_t* in, PlaneBoard& board) const;

    std::vector<Field> fields_;                 // column after column, top to bottom
    std::uint8_t firstField_[Columns + 2] = {}; // the fields of column c: [first[c], first[c + 1])
    int planes_ = 1;
    std::size_t words_ = 1;
};

} // namespace tumblo
