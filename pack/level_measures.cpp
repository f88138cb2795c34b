/*
 * Measures a level by a chain of bounded searches. The solver finds the par, restricted searches
 * test whether chain reactions or waiting are needed, and a solve after each first push counts
 * traps. Each stage can stop early with a verdict once the wish rejects the level or a search hits
 * the position limit, and the later measures then keep their defaults.
 */
#include "pack/level_measures.h"

#include "pack/restricted_search.h"
#include "solver/push_runner.h"
#include "solver/solver.h"

namespace tumblo {

std::optional<Traps> countTraps(const TLevel& start, std::size_t maxPositions) {
    Traps counted;
    PushRunner runner;
    // A push for which run returns true counts among the first pushes but never as a trap; for any
    // other push, the board it leaves is solved.
    for (const Push& push : pushesOf(start)) {
        ++counted.firstPushes;
        if (runner.run(start, push)) {
            continue;
        }
        const SolveResult rest = solve(runner.board(), {maxPositions});
        // One search over the limit makes the whole count unknown, rather than counting that push
        // either way.
        if (rest.status == SolveStatus::limitReached) {
            return std::nullopt;
        }
        counted.traps += rest.status == SolveStatus::unsolvable ? 1 : 0;
    }
    return counted;
}

Measurement measureLevel(const TLevel& opened, std::size_t maxPositions, const Wish& wish) {
    Measurement result;
    // Records the verdict and the name of the measure, then returns a copy holding the measures
    // worked out so far.
    const auto stop = [&](Verdict verdict, std::string_view at = {}) {
        result.verdict = verdict;
        result.tooBigAt = at;
        return result;
    };
    LevelMeasures& m = result.measures;
    const SolveResult best = solve(opened, {maxPositions});
    if (best.status != SolveStatus::solved) {
        return best.status == SolveStatus::unsolvable ? stop(Verdict::unsolvable)
                                                      : stop(Verdict::tooBig, "par");
    }
    m.par = static_cast<int>(best.pushes.size());
    m.positions = best.states;
    if (m.par < wish.minPar || m.par > wish.maxPar) {
        return stop(Verdict::unwanted);
    }

    // The restricted searches and the trap count start from the settled board, while the par is
    // solved from `opened` as given.
    const TLevel start = PushRunner().settle(opened);
    // The budget is the par, so false means that no solution of par pushes does without a chain
    // reaction.
    const auto chainFree = clearsWithin(start, m.par, Restriction::noChainReaction, maxPositions);
    if (!chainFree) {
        return stop(Verdict::tooBig, "chain");
    }
    m.needsChain = !*chainFree;
    if (wish.chain && !m.needsChain) {
        return stop(Verdict::unwanted);
    }

    const auto waitFree = clearsWithin(start, m.par, Restriction::noWaiting, maxPositions);
    if (!waitFree) {
        return stop(Verdict::tooBig, "wait");
    }
    m.needsWait = !*waitFree;
    if (wish.wait && !m.needsWait) {
        return stop(Verdict::unwanted);
    }

    const auto traps = countTraps(start, maxPositions);
    if (!traps) {
        return stop(Verdict::tooBig, "traps");
    }
    m.firstPushes = traps->firstPushes;
    m.traps = traps->traps;
    if (m.traps < wish.minTraps) {
        return stop(Verdict::unwanted);
    }
    return result;
}

} // namespace tumblo
