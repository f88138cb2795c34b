/*
 * Builds a random candidate level from `seed` and a recipe. It walls in the field, lays random
 * ledges, shuffles the eight stone codes so the colours vary, and scatters each colour's two or
 * three stones over blank cells (only in the tower columns when there are any). Then it lets the
 * board settle and returns nothing if settling took stones away. Every random choice comes from
 * one mt19937 in a fixed order, so reordering or adding a draw changes the level every existing
 * seed gives.
 */
#include "pack/candidate.h"

#include "solver/push_runner.h"

#include <random>
#include <utility>
#include <vector>

namespace tumblo {

namespace {

// Walls fill rows 1 and Rows and columns 1 and Columns; the inside stays as blank() made it.
TLevel framedField() {
    TLevel level = TLevel::blank();
    for (int col = 1; col <= Columns; ++col) {
        level.at(col, 1) = Wall;
        level.at(col, Rows) = Wall;
    }
    for (int row = 1; row <= Rows; ++row) {
        level.at(1, row) = Wall;
        level.at(Columns, row) = Wall;
    }
    return level;
}

} // namespace

std::optional<TLevel> makeCandidate(unsigned seed, const Recipe& recipe) {
    // The engine's output is fixed by the standard; the distributions and
    // the shuffle of the standard library are not, so they are made here.
    std::mt19937 random(seed);
    // An inclusive range taken by modulo of the raw engine output: pick(1, 4) is random() % 4,
    // giving 0..3, plus 1.
    const auto pick = [&](int low, int high) {
        return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
    };
    TLevel level = framedField();
    for (int n = 0; n < recipe.ledges; ++n) {
        // The last ledge cell, col + length - 1, is at most Columns - 1, so a ledge stays inside
        // the frame; ledges may overlap one another.
        const int row = pick(4, Rows - 1);
        const int length = pick(1, 4);
        const int col = pick(2, Columns - length);
        for (int c = col; c < col + length; ++c) {
            level.at(c, row) = Wall;
        }
    }
    std::vector<CellCode> codes{'1', '2', '3', '4', '5', '6', '7', '8'};
    // A Fisher-Yates shuffle built on pick, so the colour order depends on the seed alone.
    for (int i = static_cast<int>(codes.size()) - 1; i > 0; --i) {
        std::swap(codes[i], codes[pick(0, i)]);
    }
    std::vector<CellCode> stones;
    // The first `triples` colours get three stones and the rest two: colours 3 and triples 1 give
    // 3 + 2 + 2 = 7 stones.
    for (int colour = 0; colour < recipe.colours; ++colour) {
        stones.insert(stones.end(), colour < recipe.triples ? 3 : 2, codes[colour % codes.size()]);
    }
    std::vector<int> towerColumns;
    for (int n = 0; n < recipe.towers; ++n) {
        towerColumns.push_back(pick(2, Columns - 1));
    }
    for (CellCode code : stones) {
        // A stone that finds no blank cell in 100 draws is not placed.
        for (int tries = 0; tries < 100; ++tries) {
            const int col = towerColumns.empty()
                                ? pick(2, Columns - 1)
                                : towerColumns[pick(0, static_cast<int>(towerColumns.size()) - 1)];
            const int row = pick(2, Rows - 1);
            if (level.at(col, row) == Blank) {
                level.at(col, row) = code;
                break;
            }
        }
    }
    // Dropped into place: every stone must come to rest untouched.
    const TLevel settled = PushRunner().settle(level);
    // Settling dissolves stones that meet their partner as they fall, so a lower count means the
    // level would not open still.
    if (countStones(settled) != countStones(level)) {
        return std::nullopt;
    }
    return settled;
}

} // namespace tumblo
