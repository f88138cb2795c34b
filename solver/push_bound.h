#pragma once

#include "game/level.h"

#include <absl/container/flat_hash_map.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tumblo {

// A lower bound on the pushes that still clear a board, from the walls alone.
// A stone goes sideways only when pushed, one column per push, and otherwise
// only down; so a stone that could, with every other stone gone and free to
// stop anywhere, reach a cell in no fewer than d pushes needs at least d in
// the game too. Stones vanish in neighbour checks: a centre with some of its
// four neighbours. Each colour's stones must be split into such groups; the
// pushes of the cheapest split, summed over the colours, never overestimate.
class PushBound {
  public:
    // Knows the walls and the stone codes of the start board; walls never
    // move and no other code ever appears.
    explicit PushBound(const TLevel& start);

    // Nothing when the board can never be cleared: a stone without a partner
    // that it could ever meet.
    std::optional<int> operator()(const TLevel& board);

  private:
    static constexpr int Cells = Rows * Columns;
    static constexpr std::uint8_t Unreachable = 255;

    void measureWays(const TLevel& start);
    std::optional<int> codeBound(const std::uint8_t* cells, int count);
    int splitBound(const std::uint8_t* cells, int count);
    int groupBound(const std::uint8_t* cells, unsigned members) const;

    // pushes_[a][b]: the fewest pushes from cell a to cell b.
    std::vector<std::array<std::uint8_t, Cells>> pushes_;
    // pairs_[a][b]: the fewest pushes that make stones in a and b neighbours.
    std::vector<std::array<std::uint8_t, Cells>> pairs_;
    // around_[a][x]: the fewest pushes from a into x or one of its neighbours.
    std::vector<std::array<std::uint8_t, Cells>> around_;

    std::vector<std::uint8_t> openCells_; // row-major indices of the cells that are not walls
    std::array<std::uint8_t, 256> slotOfCode_{}; // 0: not a stone of the start board
    int slots_ = 0;
    std::vector<std::uint8_t> counts_;
    std::vector<std::uint8_t> cells_; // slot-major, Cells each
    absl::flat_hash_map<std::uint64_t, std::uint16_t> splits_;
};

} // namespace tumblo
