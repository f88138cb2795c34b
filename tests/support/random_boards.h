/*
 * Draws reproducible random boards from a seeded Mersenne Twister: each next() call first draws
 * board-wide settings (framing, wall and stone densities, how many stone codes), then fills every
 * cell from them.
 */
#pragma once

#include "game/level.h"

#include <random>
#include <vector>

namespace tumblo {

// Boards of every kind: framed or open at the edges, few or many walls, one
// stone code up to `mostCodes` ("1".."8", then "a".."z", then "A".."Z"), and
// now and then codes outside those.
class RandomBoards {
  public:
    RandomBoards(unsigned seed, int mostCodes) : random_(seed), mostCodes_(mostCodes) {}

    TLevel next() {
        const bool framed = chance(0.5);
        const double walls = real(0.0, 0.35);
        const double stones = real(0.1, 0.7);
        std::vector<CellCode> codes;
        const int count = pick(1, mostCodes_);
        for (int i = 0; i < count; ++i) {
            // Index 0 gives '1', index 8 gives 'a' and index 34 gives 'A'.
            codes.push_back(static_cast<CellCode>(i < 8    ? '1' + i
                                                  : i < 34 ? 'a' + i - 8
                                                           : 'A' + i - 34));
        }
        // Appended to the same list, so each is drawn as often as any regular code.
        if (chance(0.1)) {
            codes.push_back(0);
            codes.push_back(255);
            codes.push_back('|');
        }
        TLevel board = TLevel::blank();
        for (int row = 1; row <= Rows; ++row) {
            for (int col = 1; col <= Columns; ++col) {
                const bool edge = row == 1 || row == Rows || col == 1 || col == Columns;
                // On a framed board an edge cell becomes a wall without drawing the wall chance,
                // so framing changes the rest of the random sequence.
                if ((framed && edge) || chance(walls)) {
                    board.at(col, row) = Wall;
                } else if (chance(stones)) {
                    // Only cells that did not become walls draw the stone chance; the rest stay
                    // blank.
                    board.at(col, row) = codes[pick(0, static_cast<int>(codes.size()) - 1)];
                }
            }
        }
        return board;
    }

    // Bounds are inclusive; public so tests can draw further numbers from the same stream.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  private:
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    double real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    std::mt19937 random_;
    int mostCodes_;
};

} // namespace tumblo
