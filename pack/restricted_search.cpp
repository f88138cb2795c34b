/*
 * Decides whether a still board can be cleared within a push budget under one restriction. With
 * noChainReaction, pushes that set off a chain reaction are skipped. With noWaiting, after a push
 * whose stone survives, the next push must move that same stone. The search goes depth-first, cut
 * by the solver's lower bound and a table of visited positions. The tooBig_ flag is set once the
 * table grows past the limit; it unwinds the search, and run then reports nothing.
 */
#include "pack/restricted_search.h"

#include "pack/push_trace.h"
#include "pack/visited_positions.h"
#include "solver/fast_board.h"
#include "solver/push_bound.h"
#include "solver/stone_runs.h"

#include <algorithm>
#include <vector>

namespace tumblo {

namespace {

// One past the last cell index (Rows * Columns - 1), so no real cell matches it.
constexpr std::uint8_t NoStoneMoving = Rows * Columns;

struct Next {
    TLevel board;
    std::uint8_t moving = NoStoneMoving;
    // The lower bound on the pushes still needed from `board`, used to order the tries.
    int bound = 0;
};

// Depth-first, the most promising push first, never deeper than the
// budget allows by the solver's lower bound. A position reached again in
// as many pushes or more has nothing new to offer.
class RestrictedSearch {
  public:
    RestrictedSearch(const TLevel& start, int budget, Restriction restriction, std::size_t limit)
        : codes_(start), runs_(codes_.toFast(start)), bound_(runs_, codes_.count()),
          visited_(start), budget_(budget), restriction_(restriction), limit_(limit) {}

    std::optional<bool> run(const TLevel& start) {
        if (!visited_.fits()) {
            return std::nullopt;
        }
        const auto bound = bound_(codes_.toPlanes(start));
        // With no bound, or one over the budget, the answer is false without any search.
        if (!bound || *bound > budget_) {
            return false;
        }
        visited_.reach(start, NoStoneMoving, 0);
        const bool found = clears(start, NoStoneMoving, 0);
        if (tooBig_) {
            return std::nullopt;
        }
        return found;
    }

  private:
    bool clears(const TLevel& board, std::uint8_t moving, int pushes) {
        std::vector<Next> nexts;
        for (const Push& push : pushesOf(board)) {
            // Under noWaiting, `moving` names the cell of the stone that must go next, and other
            // pushes are skipped; under noChainReaction it always stays NoStoneMoving.
            if (moving != NoStoneMoving && moving != cellIndex(push.col, push.row)) {
                continue;
            }
            const PushTrace trace = tracePush(board, push);
            if (restriction_ == Restriction::noChainReaction && trace.isChainReaction()) {
                continue;
            }
            // A clearing push ends the search at once, before the board's remaining pushes are
            // tried.
            if (trace.cleared) {
                return true;
            }
            if (auto next = worthVisiting(trace, pushes + 1)) {
                nexts.push_back(*next);
            }
            if (tooBig_) {
                return false;
            }
        }
        // Lowest bound first; stable_sort keeps pushesOf order among ties, so the search runs the
        // same way every time.
        std::stable_sort(nexts.begin(), nexts.end(),
                         [](const Next& a, const Next& b) { return a.bound < b.bound; });
        for (const Next& next : nexts) {
            if (clears(next.board, next.moving, pushes + 1) || tooBig_) {
                // Gives true when found; when the limit was hit, it gives false, which run turns
                // into nothing.
                return !tooBig_;
            }
        }
        return false;
    }

    std::optional<Next> worthVisiting(const PushTrace& trace, int pushes) {
        const auto bound = bound_(codes_.toPlanes(trace.board));
        // Cut when the pushes so far plus the lower bound exceed the budget.
        if (!bound || pushes + *bound > budget_) {
            return std::nullopt;
        }
        Next next{trace.board, NoStoneMoving, *bound};
        if (restriction_ == Restriction::noWaiting && trace.pushedStone) {
            next.moving = cellIndex(trace.pushedStone->col, trace.pushedStone->row);
        }
        // `moving` is part of the key, so the same board with a different stone due next is a
        // different position.
        if (!visited_.reach(next.board, next.moving, pushes)) {
            return std::nullopt;
        }
        // Checked after each new position, so the search stops as soon as the table passes the
        // limit.
        tooBig_ = visited_.size() > limit_;
        return next;
    }

    static std::uint8_t cellIndex(int col, int row) {
        // Column 1, row 1 gives 0; column 2, row 3 gives 2 * Columns + 1.
        return static_cast<std::uint8_t>((row - 1) * Columns + (col - 1));
    }

    StoneCodes codes_;
    StoneRuns runs_;
    PushBound bound_;
    VisitedPositions visited_;
    int budget_;
    Restriction restriction_;
    std::size_t limit_;
    bool tooBig_ = false;
};

} // namespace

std::optional<bool> clearsWithin(const TLevel& start, int pushes, Restriction restriction,
                                 std::size_t maxPositions) {
    // An empty board clears in zero pushes, whatever the budget.
    if (countStones(start) == 0) {
        return true;
    }
    return RestrictedSearch(start, pushes, restriction, maxPositions).run(start);
}

} // namespace tumblo
