#pragma once

#include "solver/plane_board.h"
#include "solver/stone_runs.h"

#include <array>

namespace tumblo {

// Stones sealed for good: a stone whose cell below and cells beside are
// walls, the grid's edge or other sealed stones never moves, and it never
// dissolves when the cell above it is such a cell too, or one that no other
// stone of its colour can ever reach. A board with a sealed stone can never
// be cleared. Sealed stones hold each other: they are found as the largest
// set of stones that keeps to these rules.
class SealedStones {
  public:
    // The walls and the cells a stone can reach never change.
    SealedStones(const StoneRuns& runs, const Plane& walls, int planes);

    bool any(const PlaneBoard& board) const;

  private:
    // The stones among `stones` whose neighbours below and beside are walls,
    // the edge or stones of the set itself, down to the largest such set.
    Plane heldInPlace(Plane stones) const;
    template <int P> bool anyOn(const PlaneBoard& board) const;
    template <int P>
    bool partnerCanReach(const PlaneBoard& board, int bit, const Plane& stones) const;

    Plane walls_;
    int planes_;
    // Of each cell, the cells from which a stone can get there.
    std::array<Plane, Rows * Columns> reachedFrom_{};
};

} // namespace tumblo
