#pragma once

#include "game/level.h"
#include "pack/candidate.h"
#include "solver/push_runner.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tumblo {

// What a made level must be: its recipe and the range of its par.
struct Grade {
    Recipe recipe;
    int minPar = 1;
    int maxPar = 1;
};

// A level made from a seed, proven solvable by the solver, with one of its
// shortest solutions (its length is the par).
struct GradedLevel {
    TLevel level;
    unsigned seed = 0;
    std::vector<Push> solution;

    int par() const { return static_cast<int>(solution.size()); }
};

// The most boards a grading search may keep. The recipes of the grades stay
// far below it; a candidate that reaches it is passed over as too hard.
inline constexpr std::size_t GradingStates = 20'000;

// The first level, from the seeds `firstSeed`, `firstSeed` + 1, ... up to
// `seeds` of them, whose par lies in the grade's range; when none does,
// the solvable one whose par came closest (the first of those). Nothing
// when no seed gave a solvable level at all. The same seeds give the same
// level with every standard library (see makeCandidate).
std::optional<GradedLevel> makeGradedLevel(unsigned firstSeed, unsigned seeds, const Grade& grade);

} // namespace tumblo
