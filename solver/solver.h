#pragma once

#include "game/level.h"
#include "solver/push_runner.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumblo {

enum class SolveStatus { solved, unsolvable, limitReached };

struct SolveResult {
    SolveStatus status = SolveStatus::unsolvable;
    // The fewest pushes that clear the level, from the settled start board.
    std::vector<Push> pushes;
    // Different boards stored, and boards produced by pushes (repeats included).
    std::size_t states = 0;
    std::uint64_t positions = 0;
};

// 0: no limit.
struct SolveLimits {
    std::size_t maxStates = 0;
};

// Finds a shortest way to clear `opened`, the board as the level is opened.
SolveResult solve(const TLevel& opened, const SolveLimits& limits = {});

} // namespace tumblo
