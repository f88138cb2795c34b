#include "solver/solver.h"

#include "solver/fast_board.h"
#include "solver/open_list.h"
#include "solver/plane_rules.h"
#include "solver/push_bound.h"
#include "solver/sealed_stones.h"
#include "solver/state_store.h"
#include "solver/stone_runs.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>

namespace tumblo {

namespace {

// A move fits in a byte: the cell's row-major index and the direction.
std::uint8_t encodeMove(int bit, int side) {
    const int cell = (Plane::rowOf(bit) - 1) * Columns + (Plane::colOf(bit) - 1);
    return static_cast<std::uint8_t>(cell * 2 + (side > 0 ? 1 : 0));
}

// A board's key in the store: its planes word by word, as many as its codes
// need. Kept as they are, the boards need no packing on the way in nor
// unpacking on the way out, which costs more than their larger size.
constexpr std::size_t MostKeyWords = 2 * PlaneBoard::MostPlanes;

void writeKey(const PlaneBoard& board, int planes, std::uint64_t* key) {
    for (int j = 0; j < planes; ++j) {
        key[2 * j] = board.planes[j].low;
        key[2 * j + 1] = board.planes[j].high;
    }
}

void readKey(const std::uint64_t* key, int planes, PlaneBoard& board) {
    for (int j = 0; j < planes; ++j) {
        board.planes[j] = {key[2 * j], key[2 * j + 1]};
    }
}

Push decodeMove(std::uint8_t move) {
    const int cell = move / 2;
    return {cell % Columns + 1, cell / Columns + 1,
            (move & 1) != 0 ? Direction::right : Direction::left};
}

} // namespace

// Best-first over the boards by pushes made plus the bound on pushes still
// needed (A*). The bound never overestimates, so once no open board can
// promise fewer pushes than the best win found, that win is a shortest one.
// A board met again on a shorter way is opened again.
class PushSearch {
  public:
    PushSearch(const TLevel& start, const SolveLimits& limits)
        : codes_(start), start_(codes_.toPlanes(start)), runs_(codes_.toFast(start)),
          rules_(StoneCodes::wallsOf(start), codes_.planes()), planes_(codes_.planes()),
          bound_(runs_, codes_.count()), sealed_(runs_, rules_.walls(), codes_.planes()),
          store_(2 * planes_), limits_(limits), key_(2 * planes_) {
        for (const StoneRuns::Run& run : runs_.runs()) {
            const int bottom =
                Plane::bitOf(FastBoard::colOf(run.bottom), FastBoard::rowOf(run.bottom));
            runBits_.push_back({bottom, bottom - run.length});
        }
    }

    std::uint64_t positions() const { return result_.positions; }

    // Searches on until `positions` positions are made in all; the result
    // once the search has ended.
    std::optional<SolveResult> advance(std::uint64_t positions) {
        // Memory that runs out before the state limit is a limit as well.
        try {
            if (!started_) {
                started_ = true;
                const auto startBound = bound_(start_);
                if (!startBound || sealed_.any(start_)) {
                    return finish(SolveStatus::unsolvable);
                }
                writeKey(start_, planes_, key_.data());
                const auto id = store_.add(store_.find(key_.data()), key_.data(),
                                           StateStore::NoParent, 0, 0, *startBound);
                open_.add(id, store_.bound(id), 0);
            }
            PlaneBoard board;
            while (result_.positions < positions) {
                const auto next = open_.pop(bestPushes_);
                if (!next) {
                    return bestPushes_ == INT_MAX ? finish(SolveStatus::unsolvable)
                                                  : finishSolved();
                }
                if (store_.depth(next->id) != next->depth ||
                    next->depth + store_.bound(next->id) != next->promise) {
                    continue; // opened again since on a shorter way
                }
                readKey(store_.board(next->id), planes_, board);
                if (!expand(next->id, board)) {
                    return finish(SolveStatus::limitReached);
                }
            }
        } catch (const std::bad_alloc&) {
            return finish(SolveStatus::limitReached);
        }
        return std::nullopt;
    }

  private:
    // The boards one expansion makes.
    struct Child {
        PlaneBoard board;
        std::array<std::uint64_t, MostKeyWords> key;
        std::uint64_t hash;
        std::uint8_t move;
    };

    // Every push from the board; false when the store is full. On a still
    // board the stones are the stacks of the runs, taken from the bottom.
    bool expand(std::uint32_t id, const PlaneBoard& board) {
        // All the boards first, so that the table's slots are on their way
        // into the cache while the rules run; then the lookups.
        childCount_ = 0;
        const Plane stones = rules_.stones(board);
        const Plane blanks = ~(stones | rules_.walls());
        const Plane canGoLeft = stones & blanks.right();
        const Plane canGoRight = stones & blanks.left();
        for (const auto& [bottom, aboveTop] : runBits_) {
            for (int bit = bottom; bit != aboveTop && stones.has(bit); --bit) {
                if (canGoLeft.has(bit)) {
                    play(id, board, bit, -1);
                }
                if (canGoRight.has(bit)) {
                    play(id, board, bit, 1);
                }
            }
        }
        for (std::size_t i = 0; i < childCount_; ++i) {
            if (!keep(id, i)) {
                return false;
            }
        }
        return true;
    }

    void play(std::uint32_t id, const PlaneBoard& board, int bit, int side) {
        ++result_.positions;
        Child& child = nextChild();
        child.board = board;
        rules_.push(child.board, bit, side);
        if (!rules_.stones(child.board).any()) {
            --childCount_;
            const int depth = store_.depth(id) + 1;
            if (depth < bestPushes_) {
                bestPushes_ = depth;
                bestParent_ = id;
                bestLast_ = {Plane::colOf(bit), Plane::rowOf(bit),
                             side < 0 ? Direction::left : Direction::right};
            }
            return;
        }
        child.move = encodeMove(bit, side);
        writeKey(child.board, planes_, child.key.data());
        child.hash = store_.hash(child.key.data());
        store_.prefetchSlot(child.hash);
    }

    // Boards met before are common: they are looked up before a bound is
    // worked out. Boards that can never be cleared (a stone without a
    // partner it could meet, or sealed for good) are not kept.
    bool keep(std::uint32_t id, std::size_t i) {
        const Child& child = children_[i];
        const int depth = store_.depth(id) + 1;
        const StateStore::Probe probe = store_.find(child.key.data(), child.hash);
        // One push takes at most one push off the bound of the board it
        // starts from, so that bound less one holds here too.
        const int inherited = store_.bound(id) - 1;
        if (probe.id == StateStore::NotFound) {
            const auto bound = bound_(child.board);
            if (!bound || sealed_.any(child.board)) {
                return true;
            }
            if ((limits_.maxStates != 0 && store_.size() >= limits_.maxStates) ||
                !store_.canAdd(depth)) {
                return false;
            }
            const auto added = store_.add(probe, child.key.data(), id, child.move, depth,
                                          std::max(*bound, inherited));
            if (depth + store_.bound(added) < bestPushes_) {
                open_.add(added, depth + store_.bound(added), depth);
            }
        } else if (depth < store_.depth(probe.id)) {
            store_.reroute(probe.id, id, child.move, depth);
            store_.raiseBound(probe.id, inherited);
            open_.add(probe.id, depth + store_.bound(probe.id), depth);
        }
        return true;
    }

    Child& nextChild() {
        if (childCount_ == children_.size()) {
            children_.emplace_back();
        }
        return children_[childCount_++];
    }

    std::vector<Push> pathTo(std::uint32_t id, const Push& last) const {
        std::vector<Push> pushes{last};
        for (; store_.parent(id) != StateStore::NoParent; id = store_.parent(id)) {
            pushes.push_back(decodeMove(store_.move(id)));
        }
        return {pushes.rbegin(), pushes.rend()};
    }

    SolveResult finishSolved() {
        result_.pushes = pathTo(bestParent_, bestLast_);
        return finish(SolveStatus::solved);
    }

    SolveResult finish(SolveStatus status) {
        result_.status = status;
        result_.states = store_.size();
        result_.bytes = store_.bytesUsed() + open_.bytesUsed();
        return std::move(result_);
    }

    StoneCodes codes_;
    PlaneBoard start_;
    StoneRuns runs_;
    PlaneRules rules_;
    // Each run's bottom cell and the cell above its top, as plane bits.
    std::vector<std::pair<int, int>> runBits_;
    int planes_;
    PushBound bound_;
    SealedStones sealed_;
    StateStore store_;
    SolveLimits limits_;
    bool started_ = false;
    OpenList open_;
    std::vector<std::uint64_t> key_;
    std::vector<Child> children_;
    std::size_t childCount_ = 0;
    int bestPushes_ = INT_MAX;
    std::uint32_t bestParent_ = 0;
    Push bestLast_;
    SolveResult result_;
};

std::size_t statesWithin(const TLevel& opened, std::size_t bytes) {
    const TLevel start = PushRunner().settle(opened);
    const StoneCodes codes(start);
    const std::size_t words = 2 * codes.planes();
    // The store, and the open list's entry with room to grow; the last
    // block of boards may be mostly empty.
    const std::size_t perState = StateStore::mostBytesPerState(words) + 2 * sizeof(std::uint32_t);
    const std::size_t lastBlock = StateStore::blockBytes(words);
    return std::max<std::size_t>(1, (bytes > lastBlock ? bytes - lastBlock : 0) / perState);
}

SteppedSolve::SteppedSolve(const TLevel& opened, const SolveLimits& limits) {
    // The game's own rules settle the board as opened.
    const TLevel start = PushRunner().settle(opened);
    if (countStones(start) == 0) {
        done_ = SolveResult{};
        done_->status = SolveStatus::solved;
        return;
    }
    try {
        search_ = std::make_unique<PushSearch>(start, limits);
    } catch (const std::bad_alloc&) {
        done_ = SolveResult{};
        done_->status = SolveStatus::limitReached;
    }
}

SteppedSolve::~SteppedSolve() = default;

std::optional<SolveResult> SteppedSolve::advance(std::uint64_t positions) {
    if (!done_) {
        const std::uint64_t made = search_->positions();
        try {
            done_ = search_->advance(positions > UINT64_MAX - made ? UINT64_MAX : made + positions);
        } catch (const std::bad_alloc&) {
            done_ = SolveResult{};
            done_->status = SolveStatus::limitReached; // no memory left even for the result
        }
        if (done_) {
            search_.reset(); // its memory goes back at once
        }
    }
    return done_;
}

SolveResult solve(const TLevel& opened, const SolveLimits& limits) {
    SteppedSolve search(opened, limits);
    return *search.advance(UINT64_MAX);
}

} // namespace tumblo
