#pragma once

#include "solver/fast_board.h"
#include "solver/plane_board.h"
#include "solver/stone_runs.h"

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
    // Knows where stones can be and the stone codes 1..stoneCodes of the
    // start board; walls never move and no other code ever appears.
    PushBound(const StoneRuns& runs, int stoneCodes);

    // Nothing when the board can never be cleared: a stone without a partner
    // that it could ever meet.
    std::optional<int> operator()(const PlaneBoard& board);

  private:
    static constexpr std::uint8_t Unreachable = 255;

    std::uint8_t& at(std::vector<std::uint8_t>& table, int a, int b) {
        return table[a * cells_ + b];
    }
    std::uint8_t at(const std::vector<std::uint8_t>& table, int a, int b) const {
        return table[a * cells_ + b];
    }
    void measureWays();
    template <int P> std::optional<int> boundOn(const PlaneBoard& board);
    std::optional<int> codeBound(const std::uint8_t* cells, int count);
    int splitBound(const std::uint8_t* cells, int count);
    int groupBound(const std::uint8_t* cells, unsigned members) const;
    int besideApart(const std::uint8_t* cells, unsigned others, int centre, unsigned taken) const;
    int lonerBound(const std::uint8_t* cells, int count) const;

    const StoneRuns& runs_;
    int cells_;
    // pushes_[a][b]: the fewest pushes from cell a to cell b (cells numbered
    // as StoneRuns does).
    std::vector<std::uint8_t> pushes_;
    // pairs_[a][b]: the fewest pushes that make stones in a and b neighbours.
    std::vector<std::uint8_t> pairs_;
    // beside_[a][x]: the fewest pushes from a into a neighbour of x.
    std::vector<std::uint8_t> beside_;
    // The neighbours of each cell that a stone can reach.
    std::vector<std::array<std::uint8_t, 4>> sides_;
    std::vector<std::uint8_t> sideCounts_;

    int codes_;
    int planes_;
    // The number of the cell of each plane bit (NoCell where no stone goes).
    std::array<std::uint8_t, Rows * Columns> cellOfBit_{};
    std::array<std::uint8_t, Rows * Columns> colourCells_{}; // of the colour at hand

    // The cheapest splits met lately, by the colour's cells.
    struct SplitMemo {
        std::uint64_t key = 0;
        int bound = 0;
    };
    std::vector<SplitMemo> splits_;
};

} // namespace tumblo
