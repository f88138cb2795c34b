#include "solver/solver.h"

#include "solver/board_packing.h"
#include "solver/push_bound.h"
#include "solver/state_store.h"

#include <climits>

namespace tumblo {

namespace {

// A move fits in a byte: the cell's row-major index and the direction.
std::uint8_t encodeMove(const Push& push) {
    const int cell = (push.row - 1) * Columns + (push.col - 1);
    return static_cast<std::uint8_t>(cell * 2 + (push.direction == Direction::right ? 1 : 0));
}

Push decodeMove(std::uint8_t move) {
    const int cell = move / 2;
    return {cell % Columns + 1, cell / Columns + 1,
            (move & 1) != 0 ? Direction::right : Direction::left};
}

bool canPush(const TLevel& board, const Push& push) {
    const int target = push.direction == Direction::left ? push.col - 1 : push.col + 1;
    return target >= 1 && target <= Columns && board.at(target, push.row) == Blank;
}

// Best-first over the boards by pushes made plus the bound on pushes still
// needed (A*). The bound never overestimates, so once no open board can
// promise fewer pushes than the best win found, that win is a shortest one.
// A board met again on a shorter way is opened again.
class Search {
  public:
    Search(const TLevel& start, const SolveLimits& limits)
        : packing_(start), bound_(start), store_(packing_.words()), limits_(limits) {}

    SolveResult run(const TLevel& start) {
        const auto startBound = bound_(start);
        if (!startBound) {
            return finish(SolveStatus::unsolvable);
        }
        packing_.pack(start, store_.next());
        store_.add(StateStore::NoParent, 0, 0);
        store_.setBound(0, *startBound);
        open(0, *startBound);

        TLevel board;
        for (;;) {
            while (lowest_ < open_.size() && open_[lowest_].empty()) {
                ++lowest_;
            }
            if (lowest_ >= open_.size() || static_cast<int>(lowest_) >= bestPushes_) {
                break;
            }
            const std::uint32_t id = open_[lowest_].back();
            open_[lowest_].pop_back();
            if (store_.depth(id) + store_.bound(id) != static_cast<int>(lowest_)) {
                continue; // opened again since on a shorter way
            }
            packing_.unpack(store_.board(id), board);
            if (!expand(id, board)) {
                return finish(SolveStatus::limitReached);
            }
        }
        if (bestPushes_ == INT_MAX) {
            return finish(SolveStatus::unsolvable);
        }
        result_.pushes = pathTo(bestParent_, bestLast_);
        return finish(SolveStatus::solved);
    }

  private:
    // Every push from the board; false when the store is full.
    bool expand(std::uint32_t id, const TLevel& board) {
        const int depth = store_.depth(id) + 1;
        for (int row = 1; row <= Rows; ++row) {
            for (int col = 1; col <= Columns; ++col) {
                if (!isStone(board.at(col, row))) {
                    continue;
                }
                for (const auto direction : {Direction::left, Direction::right}) {
                    const Push push{col, row, direction};
                    if (canPush(board, push) && !follow(id, board, push, depth)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    bool follow(std::uint32_t id, const TLevel& board, const Push& push, int depth) {
        ++result_.positions;
        if (runner_.run(board, push)) {
            if (depth < bestPushes_) {
                bestPushes_ = depth;
                bestParent_ = id;
                bestLast_ = push;
            }
            return true;
        }
        // Boards met before are common: look them up before working out a
        // bound. Boards that can never be cleared are not kept.
        packing_.pack(runner_.board(), store_.next());
        const auto added = store_.add(id, encodeMove(push), depth);
        if (added.isNew) {
            const auto bound = bound_(runner_.board());
            if (!bound) {
                store_.dropLast();
                return true;
            }
            if (limits_.maxStates != 0 && store_.size() > limits_.maxStates) {
                return false;
            }
            store_.setBound(added.id, *bound);
            if (depth + *bound < bestPushes_) {
                open(added.id, depth + *bound);
            }
        } else if (depth < store_.depth(added.id)) {
            store_.reroute(added.id, id, encodeMove(push), depth);
            open(added.id, depth + store_.bound(added.id));
        }
        return true;
    }

    void open(std::uint32_t id, int promise) {
        const auto at = static_cast<std::size_t>(promise);
        if (open_.size() <= at) {
            open_.resize(at + 1);
        }
        open_[at].push_back(id);
        lowest_ = std::min(lowest_, at);
    }

    std::vector<Push> pathTo(std::uint32_t id, const Push& last) const {
        std::vector<Push> pushes{last};
        for (; store_.parent(id) != StateStore::NoParent; id = store_.parent(id)) {
            pushes.push_back(decodeMove(store_.move(id)));
        }
        return {pushes.rbegin(), pushes.rend()};
    }

    SolveResult finish(SolveStatus status) {
        result_.status = status;
        result_.states =
            std::min(store_.size(), limits_.maxStates == 0 ? SIZE_MAX : limits_.maxStates);
        return std::move(result_);
    }

    BoardPacking packing_;
    PushBound bound_;
    StateStore store_;
    PushRunner runner_;
    SolveLimits limits_;
    // open_[f]: boards whose pushes made plus bound is f, the latest last.
    std::vector<std::vector<std::uint32_t>> open_;
    std::size_t lowest_ = 0;
    int bestPushes_ = INT_MAX;
    std::uint32_t bestParent_ = 0;
    Push bestLast_;
    SolveResult result_;
};

} // namespace

SolveResult solve(const TLevel& opened, const SolveLimits& limits) {
    PushRunner runner;
    const TLevel start = runner.settle(opened);
    if (countStones(start) == 0) {
        SolveResult cleared;
        cleared.status = SolveStatus::solved;
        return cleared;
    }
    return Search(start, limits).run(start);
}

} // namespace tumblo
