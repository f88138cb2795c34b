/*
 * Searches a run of seeds for a made level whose solver par lies in a grade's range, and keeps the
 * closest solvable miss as a fallback.
 */
#include "pack/graded_level.h"

#include "solver/solver.h"

#include <utility>

namespace tumblo {

namespace {

// How far a par lies outside the grade's range.
int distance(const Grade& grade, int par) {
    // With the range 5..6, a par of 3 gives 2, a par of 8 gives 2 and a par of 5 gives 0.
    if (par < grade.minPar) {
        return grade.minPar - par;
    }
    return par > grade.maxPar ? par - grade.maxPar : 0;
}

} // namespace

std::optional<GradedLevel> makeGradedLevel(unsigned firstSeed, unsigned seeds, const Grade& grade) {
    std::optional<GradedLevel> closest;
    for (unsigned n = 0; n < seeds; ++n) {
        const unsigned seed = firstSeed + n;
        const auto candidate = makeCandidate(seed, grade.recipe);
        if (!candidate) {
            continue;
        }
        SolveResult result = solve(*candidate, SolveLimits{GradingStates});
        // An empty solution means a board that is already clear, with a par of 0; it is not kept.
        if (result.status != SolveStatus::solved || result.pushes.empty()) {
            continue;
        }
        GradedLevel level{*candidate, seed, std::move(result.pushes)};
        const int off = distance(grade, level.par());
        if (off == 0) {
            return level;
        }
        // The strict < keeps the earliest seed among equally close pars.
        if (!closest || off < distance(grade, closest->par())) {
            closest = std::move(level);
        }
    }
    return closest;
}

} // namespace tumblo
