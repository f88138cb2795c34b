// The solver as the hint's Web Worker calls it: a shortest way to clear the
// board from where it stands, of which the page shows the first push.
#include "game/level.h"
#include "solver/solver.h"
#include "web/hint/hint_answer.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// What the stored boards and the open list may take: with the program and
// the growth of its memory the tab stays within 256 MB.
constexpr std::size_t HintSearchBytes = std::size_t{160} << 20;

tumblo::TLevel board;

tumblo::HintAnswer answer;

// The search hint_start began and hint_step carries on.
std::unique_ptr<tumblo::SteppedSolve> search;

const tumblo::HintAnswer* answerOf(const tumblo::SolveResult& result) {
    answer = tumblo::HintAnswer{};
    answer.positions = static_cast<std::int32_t>(result.positions);
    switch (result.status) {
    case tumblo::SolveStatus::solved:
        answer.pushes = static_cast<std::int32_t>(result.pushes.size());
        if (!result.pushes.empty()) {
            answer.col = result.pushes.front().col;
            answer.row = result.pushes.front().row;
            answer.right = result.pushes.front().direction == tumblo::Direction::right ? 1 : 0;
        }
        break;
    case tumblo::SolveStatus::unsolvable:
        answer.status = tumblo::HintAnswer::unsolvable;
        break;
    case tumblo::SolveStatus::limitReached:
        answer.status = tumblo::HintAnswer::limitReached;
        break;
    }
    return &answer;
}

tumblo::SolveLimits hintLimits() {
    return {tumblo::statesWithin(board, HintSearchBytes)};
}

} // namespace

extern "C" {

// The 120 cells of the board, row after row; filled by the worker.
EMSCRIPTEN_KEEPALIVE unsigned char* hint_board() {
    return board.cells.data();
}

// Searches from the board and returns the answer.
EMSCRIPTEN_KEEPALIVE const tumblo::HintAnswer* hint_solve() {
    return answerOf(tumblo::solve(board, hintLimits()));
}

// The same search in slices: hint_start begins it from the board, and each
// hint_step searches on for about `positions` positions and returns the
// answer once the search has ended (null before). The worker calls again
// and again, so that the engine's optimised code, made while the first
// slices run, takes over.
EMSCRIPTEN_KEEPALIVE void hint_start() {
    search = std::make_unique<tumblo::SteppedSolve>(board, hintLimits());
}

// Ends the search hint_start began before its answer, which gives its
// memory back to the module.
EMSCRIPTEN_KEEPALIVE void hint_stop() {
    search.reset();
}

EMSCRIPTEN_KEEPALIVE const tumblo::HintAnswer* hint_step(std::uint32_t positions) {
    if (!search) {
        return nullptr;
    }
    const auto result = search->advance(positions);
    if (!result) {
        return nullptr;
    }
    search.reset();
    return answerOf(*result);
}

} // extern "C"
