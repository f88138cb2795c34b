#include "solver/plane_rules.h"

#include <bit>

namespace tumblo {

namespace {

// The cells holding a stone whose neighbour, brought here by `toHere`,
// holds an equal one: equal in every plane.
template <int P, class Shift>
Plane equalNeighbours(const PlaneBoard& board, const Plane& stones, Shift toHere) {
    Plane same = stones & toHere(stones);
    for (int j = 0; j < P; ++j) {
        same &= ~(board.planes[j] ^ toHere(board.planes[j]));
    }
    return same;
}

Plane neighboursOf(const Plane& cells) {
    return cells.up() | cells.down() | cells.left() | cells.right();
}

// Bit c set for every column c that holds a bit of `cells`.
unsigned columnsOf(const Plane& cells) {
    unsigned columns = 0;
    for (int col = 1; col <= Columns; ++col) {
        columns |= cells.column(col) != 0 ? 1U << col : 0U;
    }
    return columns;
}

// The stones of a board of P planes.
template <int P> Plane stonesOf(const PlaneBoard& board) {
    Plane stones = board.planes[0];
    for (int j = 1; j < P; ++j) {
        stones |= board.planes[j];
    }
    return stones;
}

} // namespace

template <int P> int PlaneRules::codeAt(const PlaneBoard& board, int bit) {
    const Plane cell = Plane::cell(bit);
    int code = 0;
    for (int j = 0; j < P; ++j) {
        code |= (board.planes[j] & cell).any() ? 1 << j : 0;
    }
    return code;
}

template <int P> unsigned PlaneRules::fall(PlaneBoard& board, unsigned columns) const {
    unsigned moved = 0;
    for (; columns != 0; columns &= columns - 1) {
        const int col = std::countr_zero(columns);
        unsigned bits[P];
        unsigned stones = 0;
        for (int j = 0; j < P; ++j) {
            bits[j] = board.planes[j].column(col);
            stones |= bits[j];
        }
        // A stone hangs when the cell under it is blank; the floor holds the
        // bottom row.
        unsigned held = stones | walls_.column(col);
        const unsigned hanging = stones & ~(held >> 1 | 1U << (Rows - 1));
        if (hanging == 0) {
            continue;
        }
        // From the lowest hanging stone up, every stone drops onto what
        // lies under it; the stones below that one are at rest.
        unsigned falling = stones & ((2U << (31 - std::countl_zero(hanging))) - 1);
        held |= 1U << Rows;
        while (falling != 0) {
            const int row = 31 - std::countl_zero(falling);
            falling ^= 1U << row;
            const int rest = std::countr_zero(held & ~((2U << row) - 1)) - 1;
            if (rest != row) {
                for (int j = 0; j < P; ++j) {
                    const unsigned bit = bits[j] >> row & 1U;
                    bits[j] ^= bit << row | bit << rest;
                }
                held ^= 1U << row | 1U << rest;
            }
        }
        for (int j = 0; j < P; ++j) {
            board.planes[j].setColumn(col, bits[j]);
        }
        moved |= 1U << col;
    }
    return moved;
}

template <int P> Plane PlaneRules::dissolvePass(PlaneBoard& board) const {
    const Plane stones = stonesOf<P>(board);
    const auto shifted = [&](auto toHere) { return equalNeighbours<P>(board, stones, toHere); };
    const Plane above = shifted([](const Plane& p) { return p.down(); });
    const Plane below = shifted([](const Plane& p) { return p.up(); });
    const Plane leftOf = shifted([](const Plane& p) { return p.right(); });
    const Plane rightOf = shifted([](const Plane& p) { return p.left(); });
    const Plane touching = above | below | leftOf | rightOf;
    if (!touching.any()) {
        return {};
    }
    // Where every touching stone has one equal neighbour, they touch in
    // pairs, and the pass takes each pair whole, in any order.
    const Plane crowded =
        (above & (below | leftOf | rightOf)) | (below & (leftOf | rightOf)) | (leftOf & rightOf);
    if (crowded.any()) {
        return dissolveInOrder<P>(board, touching);
    }
    clear<P>(board, touching);
    return touching;
}

// The game's pass walks the stones column by column, top to bottom, which is
// the order of the bits; each takes its equal neighbours with it and blanks
// as it goes. A stone that touches no equal stone when the pass starts
// finds none during it, so only the candidates need the walk.
template <int P> Plane PlaneRules::dissolveInOrder(PlaneBoard& board, Plane candidates) const {
    Plane left = stonesOf<P>(board);
    Plane gone;
    for (; candidates.any(); candidates.dropFirst()) {
        const int bit = candidates.first();
        if (!left.has(bit)) {
            continue;
        }
        const int code = codeAt<P>(board, bit);
        Plane same;
        for (Plane near = neighboursOf(Plane::cell(bit)) & left; near.any(); near.dropFirst()) {
            if (codeAt<P>(board, near.first()) == code) {
                same |= Plane::cell(near.first());
            }
        }
        if (same.any()) {
            same |= Plane::cell(bit);
            clear<P>(board, same);
            left &= ~same;
            gone |= same;
        }
    }
    return gone;
}

template <int P>
void PlaneRules::settleFrom(PlaneBoard& board, unsigned dirty, PushOutcome& outcome) const {
    for (;;) {
        const unsigned moved = fall<P>(board, dirty);
        if (moved == 0) {
            return;
        }
        outcome.columns |= moved;
        const Plane gone = dissolvePass<P>(board);
        if (!gone.any()) {
            return;
        }
        outcome.dissolved += gone.count();
        dirty = columnsOf(gone);
        outcome.columns |= dirty;
    }
}

template <int P> int PlaneRules::settleOn(PlaneBoard& board) const {
    PushOutcome outcome{0, 0};
    // The first round's pass runs whether anything fell or not: the board
    // may hold touching stones from the start.
    fall<P>(board, (2U << Columns) - 2);
    const Plane gone = dissolvePass<P>(board);
    outcome.dissolved = gone.count();
    settleFrom<P>(board, columnsOf(gone), outcome);
    return outcome.dissolved;
}

template <int P> PushOutcome PlaneRules::pushOn(PlaneBoard& board, int from, int side) const {
    // The pushed stone's code, and the other stones of its colour: the
    // cells that agree with it in every plane.
    const Plane fromCell = Plane::cell(from);
    Plane stones = stonesOf<P>(board) ^ fromCell;
    Plane partners = stones;
    int code = 0;
    for (int j = 0; j < P; ++j) {
        if ((board.planes[j] & fromCell).any()) {
            code |= 1 << j;
            board.planes[j] ^= fromCell;
            partners &= board.planes[j];
        } else {
            partners &= ~board.planes[j];
        }
    }
    const int col = Plane::colOf(from) + side;
    const int row = Plane::rowOf(from) - 1; // counted from 0, as the column's bits
    const unsigned held = stones.column(col) | walls_.column(col) | 1U << Rows;
    const int rest = std::countr_zero(held & ~((2U << row) - 1)) - 1;
    const Plane landing = Plane::cell(Plane::bitOf(col, rest + 1));
    for (int j = 0; j < P; ++j) {
        if ((code >> j & 1) != 0) {
            board.planes[j] |= landing;
        }
    }

    // The stone's own check where it lands.
    PushOutcome outcome{0, 1U << Plane::colOf(from) | 1U << col};
    unsigned dirty = 1U << Plane::colOf(from);
    Plane same = neighboursOf(landing) & partners;
    if (same.any()) {
        same |= landing;
        clear<P>(board, same);
        outcome.dissolved = same.count();
        dirty |= columnsOf(same);
        outcome.columns |= dirty;
    }
    settleFrom<P>(board, dirty, outcome);
    return outcome;
}

int PlaneRules::settle(PlaneBoard& board) const {
    return withPlanes(planes_, [&](auto planes) { return settleOn<planes>(board); });
}

PushOutcome PlaneRules::push(PlaneBoard& board, int from, int side) const {
    return withPlanes(planes_, [&](auto planes) { return pushOn<planes>(board, from, side); });
}

} // namespace tumblo
