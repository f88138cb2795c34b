// The solver as the hint's Web Worker calls it: a shortest way to clear the
// board from where it stands, of which the page shows the first push.
#include "game/level.h"
#include "solver/solver.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>

namespace {

// What the stored boards and the open list may take: with the program and
// the growth of its memory the tab stays within 256 MB.
constexpr std::size_t HintSearchBytes = std::size_t{160} << 20;

tumblo::TLevel board;

struct HintAnswer {
    std::int32_t status = 0; // 0 solved, 1 unsolvable, 2 limit reached
    std::int32_t pushes = 0; // pushes still needed
    std::int32_t col = 0;    // the first push: stone and direction
    std::int32_t row = 0;
    std::int32_t right = 0;
    std::int32_t positions = 0;
} answer;

} // namespace

extern "C" {

// The 120 cells of the board, row after row; filled by the worker.
EMSCRIPTEN_KEEPALIVE unsigned char* hint_board() {
    return board.cells.data();
}

// Searches from the board and returns the answer's six numbers.
EMSCRIPTEN_KEEPALIVE const HintAnswer* hint_solve() {
    const tumblo::SolveLimits limits{tumblo::statesWithin(board, HintSearchBytes)};
    const tumblo::SolveResult result = tumblo::solve(board, limits);
    answer = HintAnswer{};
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
        answer.status = 1;
        break;
    case tumblo::SolveStatus::limitReached:
        answer.status = 2;
        break;
    }
    return &answer;
}

} // extern "C"
