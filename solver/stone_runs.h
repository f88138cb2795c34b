#pragma once

#include "solver/fast_board.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tumblo {

// Where the stones of a start board can ever be. A stone moves only down or,
// pushed, sideways, and walls never move; so the cells it can reach follow
// from the walls alone. In a column those cells form runs standing on a wall
// or the floor, and on a still board the stones of a run lie in one stack
// from its bottom.
class StoneRuns {
  public:
    struct Run {
        std::uint8_t bottom; // FastBoard index of the lowest cell
        std::uint8_t length; // cells a stone can reach, upwards from the bottom
    };

    explicit StoneRuns(const FastBoard& start);

    // Column by column, top to bottom.
    const std::vector<Run>& runs() const { return runs_; }
    // The cells a stone can reach, numbered 0.. in FastBoard order, and
    // NoCell for the others.
    static constexpr std::uint8_t NoCell = 255;
    int cellCount() const { return cellCount_; }
    std::uint8_t number(int index) const { return numbers_[index]; }
    int indexOf(int number) const { return indices_[number]; }

  private:
    std::vector<Run> runs_;
    int cellCount_ = 0;
    std::array<std::uint8_t, FastBoard::Size> numbers_{};
    std::vector<std::uint8_t> indices_;
};

} // namespace tumblo
