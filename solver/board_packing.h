#pragma once

#include "solver/fast_board.h"
#include "solver/stone_runs.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumblo {

// Packs the still boards that can grow out of one start board into a few
// 64-bit words: the height of each run's stack, then the stones' codes in
// FastBoard order. Walls never move, stones lie only in the runs and their
// number only falls, so the size is fixed by the start board; the unused
// high bits stay zero and equal boards pack equal.
class BoardPacking {
  public:
    // At most 120 bits of heights (one per cell at most) and 120 codes of
    // at most 7 bits (there are at most 120 different codes).
    static constexpr std::size_t MaxWords = 16;

    // `start` is still and holds every stone code 1..stoneCodes.
    BoardPacking(const FastBoard& start, const StoneRuns& runs, int stoneCodes);

    std::size_t words() const { return words_; }

    void pack(const FastBoard& board, std::uint64_t* out) const;
    // Returns how many stones the board holds.
    int unpack(const std::uint64_t* in, FastBoard& board) const;

  private:
    struct Field {
        std::uint8_t col;
        std::uint8_t bottomRow;
        std::uint8_t heightBits;
    };

    std::vector<Field> fields_;
    FastBoard walls_{}; // the start board's walls, every other cell blank
    int codeBits_ = 0;
    std::size_t words_ = 1;
};

} // namespace tumblo
