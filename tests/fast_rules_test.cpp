// The solver's own rules against the game's key handler, board for board.

#include "game/moves.h"
#include "game/rules.h"
#include "solver/fast_rules.h"
#include "tests/support/level_helpers.h"
#include "tests/support/random_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace tumblo;

namespace {

// Counts the dissolving stones the game announces with the "solve" sound.
class SolveCounter final : public NullHost {
  public:
    int solves = 0;
    void playEffect(Effect effect) override { solves += effect == Effect::solve ? 1 : 0; }
};

// What the game's key handler left: the board, whether the press won, and how many solve sounds it
// played.
struct CoreResult {
    TLevel board;
    bool cleared;
    int solves;
};

// One Left or Right press with the stone in (col, row) picked up.
CoreResult corePush(const TLevel& board, int col, int row, int step) {
    // The cursor is set on the stone with it picked up, so a Left or Right press moves that stone
    // one cell.
    GameState state;
    state.Board = board;
    state.CursorCol = col;
    state.CursorRow = row;
    state.Selected = true;
    SolveCounter host;
    const KeyReport report = pressKeyAndReport(state, host, step < 0 ? vk::Left : vk::Right);
    return {state.Board, report.won, host.solves};
}

// The game's own settle with a host that ignores every effect: the reference for settleFast.
TLevel coreSettle(const TLevel& board) {
    GameState state;
    state.Board = board;
    NullHost host;
    settle(state, host);
    return state.Board;
}

// Each random board goes through settleFast and through the game's settle. The boards and the
// dissolved counts must agree, and the count must equal the stones lost. More than half the boards
// must dissolve something, so the check is not run on still boards alone.
TEST(FastRules, SettleAgreesWithTheGameOnRandomBoards) {
    RandomBoards boards(7, 8);
    int dissolving = 0;
    for (int n = 0; n < DIFFERENTIAL_BOARDS; ++n) {
        const TLevel board = boards.next();
        const StoneCodes codes(board);
        FastBoard fast = codes.toFast(board);
        const int dissolved = settleFast(fast);
        const TLevel expected = coreSettle(board);
        ASSERT_EQ(codes.toLevel(fast), expected)
            << "board " << n << ":" << testing::PrintToString(board);
        ASSERT_EQ(dissolved, countStones(board) - countStones(expected)) << "board " << n;
        dissolving += dissolved > 0 ? 1 : 0;
    }
    EXPECT_GT(dissolving, DIFFERENTIAL_BOARDS / 2);
}

// Random walks of pushes from random still boards: each push on both
// sides, then the walk goes on from the board the game left.
TEST(FastRules, PushAgreesWithTheKeyHandlerOnRandomPositions) {
    RandomBoards boards(11, 8);
    long positions = 0;
    long chains = 0;
    long clears = 0;
    while (positions < DIFFERENTIAL_POSITIONS) {
        const TLevel start = coreSettle(boards.next());
        const StoneCodes codes(start);
        TLevel board = start;
        for (int push = 0; push < 40; ++push) {
            // Candidates are stones with a blank cell beside them inside columns 1 to Columns.
            std::vector<std::pair<int, int>> pushes; // (cell index, step)
            for (int col = 1; col <= Columns; ++col) {
                for (int row = 1; row <= Rows; ++row) {
                    if (!isStone(board.at(col, row))) {
                        continue;
                    }
                    for (const int step : {-1, 1}) {
                        const int target = col + step;
                        if (target >= 1 && target <= Columns && board.at(target, row) == Blank) {
                            pushes.emplace_back(FastBoard::index(col, row), step);
                        }
                    }
                }
            }
            if (pushes.empty()) {
                break;
            }
            const auto [from, step] = pushes[boards.pick(0, static_cast<int>(pushes.size()) - 1)];
            const int col = FastBoard::colOf(from);
            const int row = FastBoard::rowOf(from);
            const CoreResult expected = corePush(board, col, row, step);
            FastBoard fast = codes.toFast(board);
            const FastBoard before = fast;
            // The direction is given as an index offset: a column is Stride cells long, so a step
            // of -1 becomes -Stride.
            const PushOutcome outcome = pushFast(fast, from, step * FastBoard::Stride);
            ++positions;
            const TLevel got = codes.toLevel(fast);
            // A clear is judged by the stone count alone; on a clear the walk then ends without
            // comparing boards.
            ASSERT_EQ(countStones(got) == 0, expected.cleared)
                << "push " << col << ' ' << row << ' ' << step << " on"
                << testing::PrintToString(board);
            ASSERT_EQ(outcome.dissolved, countStones(board) - countStones(got));
            // Every column whose cells changed, border columns 0 and Columns + 1 included, must
            // have its bit set in outcome.columns. A push from column 3 to column 4 needs at least
            // bits 3 and 4.
            for (int c = 0; c < Columns + 2; ++c) {
                const bool same = std::equal(before.cells.begin() + FastBoard::index(c, 0),
                                             before.cells.begin() + FastBoard::index(c + 1, 0),
                                             fast.cells.begin() + FastBoard::index(c, 0));
                ASSERT_TRUE(same || (outcome.columns >> c & 1U) != 0) << "column " << c;
            }
            if (expected.cleared) {
                ++clears;
                break;
            }
            ASSERT_EQ(got, expected.board) << "push " << col << ' ' << row << ' ' << step << " on"
                                           << testing::PrintToString(board);
            // More than one solve sound in a single push counts as a chain reaction.
            chains += expected.solves > 1 ? 1 : 0;
            board = got;
        }
    }
    // The sample must hold the cases that matter: chain reactions and wins.
    EXPECT_GT(chains, DIFFERENTIAL_POSITIONS / 1000);
    EXPECT_GT(clears, DIFFERENTIAL_POSITIONS / 2000);
}

} // namespace
