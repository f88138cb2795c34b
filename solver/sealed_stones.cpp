#include "solver/sealed_stones.h"

#include <vector>

namespace tumblo {

namespace {

// The cells of a row or a column in every column or row.
constexpr Plane line(bool isRow, int at) {
    Plane cells;
    for (int i = 1; i <= (isRow ? Columns : Rows); ++i) {
        cells |= Plane::cell(isRow ? Plane::bitOf(i, at) : Plane::bitOf(at, i));
    }
    return cells;
}

constexpr Plane TopRow = line(true, 1);
constexpr Plane BottomRow = line(true, Rows);
constexpr Plane LeftColumn = line(false, 1);
constexpr Plane RightColumn = line(false, Columns);

} // namespace

SealedStones::SealedStones(const StoneRuns& runs, const Plane& walls, int planes)
    : walls_(walls), planes_(planes) {
    // From every cell a stone can be in, down freely and sideways by pushes,
    // through any cell but a wall.
    for (int from = 0; from < runs.cellCount(); ++from) {
        const int start = runs.indexOf(from);
        const int fromBit = Plane::bitOf(FastBoard::colOf(start), FastBoard::rowOf(start));
        std::vector<int> todo{start};
        std::array<bool, FastBoard::Size> seen{};
        seen[start] = true;
        while (!todo.empty()) {
            const int index = todo.back();
            todo.pop_back();
            reachedFrom_[Plane::bitOf(FastBoard::colOf(index), FastBoard::rowOf(index))] |=
                Plane::cell(fromBit);
            for (const int step : {FastBoard::Down, FastBoard::Left, FastBoard::Right}) {
                const int next = index + step;
                if (runs.number(next) != StoneRuns::NoCell && !seen[next]) {
                    seen[next] = true;
                    todo.push_back(next);
                }
            }
        }
    }
}

Plane SealedStones::heldInPlace(Plane stones) const {
    for (;;) {
        const Plane holds = walls_ | stones;
        const Plane held = stones & (holds.up() | BottomRow) & (holds.right() | LeftColumn) &
                           (holds.left() | RightColumn);
        if (held == stones) {
            return stones;
        }
        stones = held;
    }
}

template <int P>
bool SealedStones::partnerCanReach(const PlaneBoard& board, int bit, const Plane& stones) const {
    const Plane cell = Plane::cell(bit);
    Plane sameColour = stones & ~cell;
    for (int j = 0; j < P; ++j) {
        sameColour &= (board.planes[j] & cell).any() ? board.planes[j] : ~board.planes[j];
    }
    return (reachedFrom_[bit - 1] & sameColour).any();
}

bool SealedStones::any(const PlaneBoard& board) const {
    return withPlanes(planes_, [&](auto planes) { return anyOn<planes>(board); });
}

template <int P> bool SealedStones::anyOn(const PlaneBoard& board) const {
    Plane stones = board.planes[0];
    for (int j = 1; j < P; ++j) {
        stones |= board.planes[j];
    }
    Plane sealed = heldInPlace(stones);
    while (sealed.any()) {
        // A partner may still come down onto a stone whose cell above is
        // open: such a stone is not sealed, nor maybe those it held.
        Plane open = sealed & ~((walls_ | sealed).down() | TopRow);
        Plane reachable;
        for (; open.any(); open.dropFirst()) {
            if (partnerCanReach<P>(board, open.first(), stones)) {
                reachable |= Plane::cell(open.first());
            }
        }
        if (!reachable.any()) {
            return true;
        }
        sealed = heldInPlace(sealed & ~reachable);
    }
    return false;
}

} // namespace tumblo
