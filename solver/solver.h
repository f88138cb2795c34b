#pragma once

#include "game/level.h"
#include "solver/push_runner.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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
    // The memory the stored boards and the list of open ones took at the end.
    std::size_t bytes = 0;
};

// 0: no limit.
struct SolveLimits {
    std::size_t maxStates = 0;
};

// What a search may take by default: 1 GiB, so that it ends with a clear
// message long before a 2 GB machine runs out of memory.
inline constexpr std::size_t DefaultSearchBytes = std::size_t{1} << 30;

// How many states a search from `opened` can keep in `bytes` of memory, by
// the size of its boards (at least one).
std::size_t statesWithin(const TLevel& opened, std::size_t bytes);

// Finds a shortest way to clear `opened`, the board as the level is opened.
SolveResult solve(const TLevel& opened, const SolveLimits& limits = {});

class PushSearch;

// The same search in slices, for a caller that must come back to its own
// work now and then (the browser's worker: a WebAssembly function is only
// replaced by its optimised code when it is called anew).
class SteppedSolve {
  public:
    SteppedSolve(const TLevel& opened, const SolveLimits& limits = {});
    ~SteppedSolve();
    SteppedSolve(const SteppedSolve&) = delete;
    SteppedSolve& operator=(const SteppedSolve&) = delete;

    // Searches on until about `positions` more positions are made or the
    // search ends; then its result, the same as solve()'s.
    std::optional<SolveResult> advance(std::uint64_t positions);

  private:
    std::unique_ptr<PushSearch> search_;
    std::optional<SolveResult> done_;
};

} // namespace tumblo
