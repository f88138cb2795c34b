#include "solver/push_bound.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <deque>

namespace tumblo {

namespace {

// A neighbour check takes at most its centre and four neighbours.
constexpr int LargestGroup = 5;
// Beyond this many stones of one code the exact split costs too much to
// compute; no bound (0) is still a true lower bound.
constexpr int MostStonesSplit = 8;
constexpr int Infinite = INT_MAX / 4;

// The cells that share a side with a cell, row-major indices.
std::vector<int> neighbours(int cell) {
    const int col = cell % Columns;
    const int row = cell / Columns;
    std::vector<int> result;
    if (row > 0) {
        result.push_back(cell - Columns);
    }
    if (row < Rows - 1) {
        result.push_back(cell + Columns);
    }
    if (col > 0) {
        result.push_back(cell - 1);
    }
    if (col < Columns - 1) {
        result.push_back(cell + 1);
    }
    return result;
}

int saturate(int value) {
    return value >= Infinite ? Infinite : value;
}

} // namespace

PushBound::PushBound(const TLevel& start) : pushes_(Cells), pairs_(Cells), around_(Cells) {
    for (int cell = 0; cell < Cells; ++cell) {
        const CellCode code = start.cells[cell];
        if (code != Wall) {
            openCells_.push_back(static_cast<std::uint8_t>(cell));
        }
        if (isStone(code) && slotOfCode_[code] == 0) {
            slotOfCode_[code] = static_cast<std::uint8_t>(++slots_);
        }
    }
    counts_.resize(slots_ + 1);
    cells_.resize((slots_ + 1) * Cells);
    measureWays(start);
}

void PushBound::measureWays(const TLevel& start) {
    const auto open = [&](int cell) { return start.cells[cell] != Wall; };
    for (int from = 0; from < Cells; ++from) {
        auto& dist = pushes_[from];
        dist.fill(Unreachable);
        if (!open(from)) {
            continue;
        }
        // Falling is free and a push costs one: 0-1 breadth-first.
        std::deque<int> queue{from};
        dist[from] = 0;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            const int col = cell % Columns;
            const auto reach = [&](int next, int cost) {
                if (open(next) && dist[cell] + cost < dist[next]) {
                    dist[next] = static_cast<std::uint8_t>(dist[cell] + cost);
                    cost == 0 ? queue.push_front(next) : queue.push_back(next);
                }
            };
            if (cell + Columns < Cells) {
                reach(cell + Columns, 0);
            }
            if (col > 0) {
                reach(cell - 1, 1);
            }
            if (col < Columns - 1) {
                reach(cell + 1, 1);
            }
        }
    }
    const auto cost = [](std::uint8_t d) { return d == Unreachable ? Infinite : int{d}; };
    const auto clamp = [](int value) {
        return static_cast<std::uint8_t>(std::min<int>(value, Unreachable));
    };
    std::vector<std::vector<int>> sides(Cells);
    for (int x = 0; x < Cells; ++x) {
        sides[x] = neighbours(x);
    }
    // beside[a][x]: the fewest pushes from a into a neighbour of x.
    std::vector<std::array<int, Cells>> beside(Cells);
    for (int a = 0; a < Cells; ++a) {
        for (int x = 0; x < Cells; ++x) {
            int best = Infinite;
            for (int n : sides[x]) {
                best = std::min(best, cost(pushes_[a][n]));
            }
            beside[a][x] = best;
            around_[a][x] = clamp(std::min(best, cost(pushes_[a][x])));
        }
    }
    for (int a = 0; a < Cells; ++a) {
        for (int b = 0; b < Cells; ++b) {
            int best = Infinite;
            for (int p = 0; p < Cells; ++p) {
                best = std::min(best, saturate(cost(pushes_[a][p]) + beside[b][p]));
            }
            pairs_[a][b] = clamp(best);
        }
    }
}

std::optional<int> PushBound::operator()(const TLevel& board) {
    std::fill(counts_.begin(), counts_.end(), 0);
    bool anyStone = false;
    const CellCode* codes = board.cells.data();
    for (const std::uint8_t cell : openCells_) {
        const int slot = slotOfCode_[codes[cell]];
        if (slot != 0) {
            cells_[slot * Cells + counts_[slot]++] = static_cast<std::uint8_t>(cell);
            anyStone = true;
        }
    }
    int total = 0;
    for (int slot = 1; slot <= slots_; ++slot) {
        const auto bound = codeBound(&cells_[slot * Cells], counts_[slot]);
        if (!bound) {
            return std::nullopt;
        }
        total += *bound;
    }
    // A still board with stones needs at least one push.
    return anyStone ? std::max(total, 1) : 0;
}

std::optional<int> PushBound::codeBound(const std::uint8_t* cells, int count) {
    if (count == 0) {
        return 0;
    }
    if (count > MostStonesSplit) {
        return 0;
    }
    const int bound = count == 2 ? pairs_[cells[0]][cells[1]] : splitBound(cells, count);
    if (bound >= Unreachable) {
        return std::nullopt;
    }
    return bound;
}

// The cheapest split of the stones into groups of two to five, remembered
// by their cells.
int PushBound::splitBound(const std::uint8_t* cells, int count) {
    std::uint64_t key = static_cast<std::uint64_t>(count);
    for (int i = 0; i < count; ++i) {
        key = key << 7 | cells[i];
    }
    if (const auto found = splits_.find(key); found != splits_.end()) {
        return found->second;
    }
    const unsigned all = (1U << count) - 1;
    // cheapest[m]: the cheapest split of the stones in m into groups.
    std::vector<int> cheapest(all + 1, Infinite);
    cheapest[0] = 0;
    for (unsigned mask = 1; mask <= all; ++mask) {
        // The group of the lowest stone in the mask, in all its choices.
        const unsigned lowest = mask & (~mask + 1);
        const unsigned rest = mask ^ lowest;
        for (unsigned others = rest; others != 0; others = (others - 1) & rest) {
            const unsigned group = others | lowest;
            if (std::popcount(group) <= LargestGroup) {
                cheapest[mask] = std::min(
                    cheapest[mask], saturate(cheapest[mask ^ group] + groupBound(cells, group)));
            }
        }
    }
    const int bound = std::min<int>(cheapest[all], Unreachable);
    splits_.emplace(key, static_cast<std::uint16_t>(bound));
    return bound;
}

int PushBound::groupBound(const std::uint8_t* cells, unsigned members) const {
    if (std::popcount(members) == 2) {
        const int a = std::countr_zero(members);
        const int b = std::countr_zero(members & (members - 1));
        const int cost = pairs_[cells[a]][cells[b]];
        return cost == Unreachable ? Infinite : cost;
    }
    int best = Infinite;
    for (int centre = 0; centre < Cells; ++centre) {
        int cost = 0;
        for (unsigned m = members; m != 0; m &= m - 1) {
            const int d = around_[cells[std::countr_zero(m)]][centre];
            cost = saturate(cost + (d == Unreachable ? Infinite : d));
        }
        best = std::min(best, cost);
    }
    return best;
}

} // namespace tumblo
