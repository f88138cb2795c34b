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
// compute; a weaker bound stands in.
constexpr int MostStonesSplit = 8;
constexpr int Infinite = INT_MAX / 4;
constexpr std::size_t SplitMemoSlots = std::size_t{1} << 15;

constexpr int Sides[] = {FastBoard::Up, FastBoard::Down, FastBoard::Left, FastBoard::Right};

int saturate(int value) {
    return value >= Infinite ? Infinite : value;
}

} // namespace

PushBound::PushBound(const StoneRuns& runs, int stoneCodes)
    : runs_(runs), cells_(runs.cellCount()), pushes_(cells_ * cells_), pairs_(cells_ * cells_),
      beside_(cells_ * cells_), sides_(cells_), sideCounts_(cells_), codes_(stoneCodes),
      planes_(std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(stoneCodes))))),
      splits_(SplitMemoSlots) {
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            cellOfBit_[Plane::bitOf(col, row)] = runs_.number(FastBoard::index(col, row));
        }
    }
    measureWays();
}

void PushBound::measureWays() {
    const auto number = [&](int index) { return runs_.number(index); };
    for (int from = 0; from < cells_; ++from) {
        // Falling is free and a push costs one: 0-1 breadth-first.
        std::vector<int> dist(cells_, Infinite);
        std::deque<int> queue{from};
        dist[from] = 0;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            const int index = runs_.indexOf(cell);
            for (const int step : {FastBoard::Down, FastBoard::Left, FastBoard::Right}) {
                const int next = number(index + step);
                const int cost = step == FastBoard::Down ? 0 : 1;
                if (next != StoneRuns::NoCell && dist[cell] + cost < dist[next]) {
                    dist[next] = dist[cell] + cost;
                    cost == 0 ? queue.push_front(next) : queue.push_back(next);
                }
            }
        }
        for (int to = 0; to < cells_; ++to) {
            at(pushes_, from, to) = static_cast<std::uint8_t>(std::min<int>(dist[to], Unreachable));
        }
    }
    const auto cost = [](std::uint8_t d) { return d == Unreachable ? Infinite : int{d}; };
    const auto clamp = [](int value) {
        return static_cast<std::uint8_t>(std::min<int>(value, Unreachable));
    };
    for (int x = 0; x < cells_; ++x) {
        for (const int step : Sides) {
            const int n = number(runs_.indexOf(x) + step);
            if (n != StoneRuns::NoCell) {
                sides_[x][sideCounts_[x]++] = static_cast<std::uint8_t>(n);
            }
        }
    }
    for (int a = 0; a < cells_; ++a) {
        for (int x = 0; x < cells_; ++x) {
            int best = Infinite;
            for (int side = 0; side < sideCounts_[x]; ++side) {
                best = std::min(best, cost(at(pushes_, a, sides_[x][side])));
            }
            at(beside_, a, x) = clamp(best);
        }
    }
    for (int a = 0; a < cells_; ++a) {
        for (int b = 0; b < cells_; ++b) {
            int best = Infinite;
            for (int p = 0; p < cells_; ++p) {
                best = std::min(best, saturate(cost(at(pushes_, a, p)) + cost(at(beside_, b, p))));
            }
            at(pairs_, a, b) = clamp(best);
        }
    }
}

std::optional<int> PushBound::operator()(const PlaneBoard& board) {
    return withPlanes(planes_, [&](auto planes) { return boundOn<planes>(board); });
}

template <int P> std::optional<int> PushBound::boundOn(const PlaneBoard& board) {
    Plane left = board.planes[0];
    for (int j = 1; j < P; ++j) {
        left |= board.planes[j];
    }
    if (!left.any()) {
        return 0;
    }
    int total = 0;
    // Colour by colour: the cells whose planes spell the code.
    for (int code = 1; code <= codes_ && left.any(); ++code) {
        Plane colour = left;
        for (int j = 0; j < P; ++j) {
            colour &= (code >> j & 1) != 0 ? board.planes[j] : ~board.planes[j];
        }
        left &= ~colour;
        int count = 0;
        for (; colour.any(); colour.dropFirst()) {
            colourCells_[count++] = cellOfBit_[colour.first()];
        }
        const auto bound = codeBound(colourCells_.data(), count);
        if (!bound) {
            return std::nullopt;
        }
        total += *bound;
    }
    // A still board with stones needs at least one push.
    return std::max(total, 1);
}

std::optional<int> PushBound::codeBound(const std::uint8_t* cells, int count) {
    if (count == 0) {
        return 0;
    }
    int bound = 0;
    if (count == 2) {
        bound = at(pairs_, cells[0], cells[1]);
    } else if (count <= MostStonesSplit) {
        bound = splitBound(cells, count);
    } else {
        bound = lonerBound(cells, count);
    }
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
    SplitMemo& memo = splits_[(key * 0x9E3779B97F4A7C15U) >> 49];
    if (memo.key == key) {
        return memo.bound;
    }
    const unsigned all = (1U << count) - 1;
    // cheapest[m]: the cheapest split of the stones in m into groups.
    int cheapest[1U << MostStonesSplit];
    std::fill(cheapest, cheapest + all + 1, Infinite);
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
    memo = {key, std::min<int>(cheapest[all], Unreachable)};
    return memo.bound;
}

int PushBound::groupBound(const std::uint8_t* cells, unsigned members) const {
    if (std::popcount(members) == 2) {
        const int a = std::countr_zero(members);
        const int b = std::countr_zero(members & (members - 1));
        const int cost = at(pairs_, cells[a], cells[b]);
        return cost == Unreachable ? Infinite : cost;
    }
    // One member goes into the centre, each other one onto a neighbour of its
    // own.
    int best = Infinite;
    for (int centre = 0; centre < cells_; ++centre) {
        for (unsigned c = members; c != 0; c &= c - 1) {
            const std::uint8_t toCentre = at(pushes_, cells[std::countr_zero(c)], centre);
            if (toCentre != Unreachable) {
                const unsigned others = members & ~(c & (~c + 1));
                best = std::min(best, saturate(toCentre + besideApart(cells, others, centre, 0)));
            }
        }
    }
    return best;
}

// The fewest pushes that put the stones `others` on different neighbours of
// `centre`, none of those in `taken`: every way tried, as there are at most
// four of each.
int PushBound::besideApart(const std::uint8_t* cells, unsigned others, int centre,
                           unsigned taken) const {
    if (others == 0) {
        return 0;
    }
    const int stone = cells[std::countr_zero(others)];
    const unsigned rest = others & (others - 1);
    int best = Infinite;
    for (int side = 0; side < sideCounts_[centre]; ++side) {
        const std::uint8_t toSide = at(pushes_, stone, sides_[centre][side]);
        if ((taken >> side & 1U) == 0 && toSide != Unreachable) {
            best = std::min(
                best, saturate(toSide + besideApart(cells, rest, centre, taken | 1U << side)));
        }
    }
    return best;
}

// Too many stones for the exact split: every group costs at least what its
// dearest member needs to meet any partner at all, and has at most five
// members.
int PushBound::lonerBound(const std::uint8_t* cells, int count) const {
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        int cheapest = Infinite;
        for (int j = 0; j < count; ++j) {
            const std::uint8_t pair = at(pairs_, cells[i], cells[j]);
            if (j != i && pair != Unreachable) {
                cheapest = std::min<int>(cheapest, pair);
            }
        }
        if (cheapest == Infinite) {
            return Unreachable;
        }
        sum += cheapest;
    }
    return (sum + LargestGroup - 1) / LargestGroup;
}

} // namespace tumblo
