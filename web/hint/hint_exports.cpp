// The solver as the hint's Web Worker calls it: a shortest way to clear the
// board from where it stands, of which the page shows the first push.
#include "game/level.h"
#include "solver/solver.h"
#include "web/hint/hint_answer.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>

namespace {

// What the stored boards and the open list may take: with the program and
// the growth of its memory the tab stays within 256 MB.
constexpr std::size_t HintSearchBytes = std::size_t{160} << 20;

tumblo::TLevel board;

tumblo::HintAnswer answer;

} // namespace

extern "C" {

// The 120 cells of the board, row after row; filled by the worker.
EMSCRIPTEN_KEEPALIVE unsigned char* hint_board() {
    return board.cells.data();
}

// Searches from the board and returns the answer.
EMSCRIPTEN_KEEPALIVE const tumblo::HintAnswer* hint_solve() {
    const tumblo::SolveLimits limits{tumblo::statesWithin(board, HintSearchBytes)};
    const tumblo::SolveResult result = tumblo::solve(board, limits);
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

} // extern "C"
