#pragma once

#include "game/level.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumblo {

// Packs the boards that can grow out of one start board into a few 64-bit
// words. Walls never move and no stone code ever appears that the start board
// lacks, so only the cells that are not walls are stored, each as a small
// index: 0 for the blank, 1.. for the start board's stone codes.
class BoardPacking {
  public:
    explicit BoardPacking(const TLevel& start);

    std::size_t words() const { return words_; }
    // How many different stone codes the start board holds.
    int stoneCodes() const { return static_cast<int>(codes_.size()) - 1; }

    void pack(const TLevel& board, std::uint64_t* out) const;
    void unpack(const std::uint64_t* in, TLevel& board) const;

  private:
    TLevel walls_;                    // the start board's walls, all else blank
    std::vector<std::uint8_t> cells_; // row-major indices of the cells that are not walls
    std::vector<CellCode> codes_;     // index -> code; codes_[0] is the blank
    std::array<std::uint8_t, 256> indexOfCode_{};
    int bitsPerCell_ = 1;
    int cellsPerWord_ = 64;
    std::size_t words_ = 1;
};

} // namespace tumblo
