#pragma once

#include "solver/plane_board.h"

namespace tumblo {

struct PushOutcome {
    int dissolved;
    unsigned columns; // bit c: something in column c changed
};

// The game's rules for falling and dissolving on a PlaneBoard, with the
// walls of one level. They give the board the game's key handler gives,
// cell for cell (a test compares the two on many random boards), by shifts
// and masks: a neighbour check compares the planes with their shifted
// selves, and a fall moves the bits of a column's twelve cells.
class PlaneRules {
  public:
    // `planes`: how many planes the codes need.
    PlaneRules(Plane walls, int planes) : walls_(walls), planes_(planes) {}

    const Plane& walls() const { return walls_; }

    Plane stones(const PlaneBoard& board) const {
        Plane stones = board.planes[0];
        for (int j = 1; j < planes_; ++j) {
            stones |= board.planes[j];
        }
        return stones;
    }

    // Lets every stone fall and every touching pair dissolve, as the game
    // does after a key press, from any board. Returns how many stones
    // dissolved.
    int settle(PlaneBoard& board) const;

    // Moves the stone in cell `from` one column sideways (side -1 left, +1
    // right) into the blank there, lets it drop and meet its neighbours, and
    // settles the board, as one Left or Right key press with the stone
    // picked up does. The board must be still.
    PushOutcome push(PlaneBoard& board, int from, int side) const;

  private:
    // Each step for boards of P planes, the loops over the planes unrolled.
    template <int P> PushOutcome pushOn(PlaneBoard& board, int from, int side) const;
    template <int P> int settleOn(PlaneBoard& board) const;
    template <int P> static int codeAt(const PlaneBoard& board, int bit);
    template <int P> static void clear(PlaneBoard& board, const Plane& cells) {
        for (int j = 0; j < P; ++j) {
            board.planes[j] &= ~cells;
        }
    }
    // Lets the stones of `columns` (bit c: column c) fall as far as they go;
    // returns the columns where any moved.
    template <int P> unsigned fall(PlaneBoard& board, unsigned columns) const;
    // One pass of the game's neighbour checks; returns the cells blanked.
    template <int P> Plane dissolvePass(PlaneBoard& board) const;
    // The stones of `candidates` one by one, in the game's order.
    template <int P> Plane dissolveInOrder(PlaneBoard& board, Plane candidates) const;
    // Falls and dissolve passes from the blanks in `dirty` until the board
    // is still; adds what dissolved and where things changed to `outcome`.
    template <int P> void settleFrom(PlaneBoard& board, unsigned dirty, PushOutcome& outcome) const;

    Plane walls_;
    int planes_;
};

} // namespace tumblo
