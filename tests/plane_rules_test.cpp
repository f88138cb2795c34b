// The solver's bit-plane rules against the game's key handler, board for board.

#include "game/moves.h"
#include "game/rules.h"
#include "solver/fast_board.h"
#include "solver/plane_rules.h"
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
    // Counts solve effects; the chain test reads more than one as a push followed by at least one
    // settling round that dissolved stones.
    int solves = 0;
    // Every effect other than solve is ignored.
    void playEffect(Effect effect) override { solves += effect == Effect::solve ? 1 : 0; }
};

// The game's result of one push: the board it left, whether the report says the level was won, and
// how many solve sounds it played.
struct CoreResult {
    TLevel board;
    bool cleared;
    int solves;
};

// One Left or Right press with the stone in (col, row) picked up.
CoreResult corePush(const TLevel& board, int col, int row, int step) {
    // StartBoard stays default here, so after a win the board the game puts back means nothing;
    // the caller checks only the stone count after a clear.
    GameState state;
    state.Board = board;
    state.CursorCol = col;
    state.CursorRow = row;
    state.Selected = true;
    SolveCounter host;
    // The sign of step chooses the key: negative presses Left, anything else Right.
    const KeyReport report = pressKeyAndReport(state, host, step < 0 ? vk::Left : vk::Right);
    return {state.Board, report.won, host.solves};
}

TLevel coreSettle(const TLevel& board) {
    GameState state;
    state.Board = board;
    NullHost host;
    // Settles with a host that records nothing and returns the result, which serves as the
    // reference for PlaneRules::settle.
    settle(state, host);
    return state.Board;
}

TEST(PlaneRules, SettleAgreesWithTheGameOnRandomBoards) {
    RandomBoards boards(7, 8);
    int dissolving = 0;
    for (int n = 0; n < DIFFERENTIAL_BOARDS; ++n) {
        const TLevel board = boards.next();
        const StoneCodes codes(board);
        // The rules are built per board from its walls and the stone codes found on it, so each
        // board gets its own plane layout.
        const PlaneRules rules(StoneCodes::wallsOf(board), codes.planes());
        PlaneBoard planes = codes.toPlanes(board);
        const int dissolved = rules.settle(planes);
        const TLevel expected = coreSettle(board);
        // The planes, turned back into a board, must equal the game's settled board cell for cell,
        // and the dissolved count must match the stones lost.
        ASSERT_EQ(codes.toLevel(planes, rules.walls()), expected)
            << "board " << n << ":" << testing::PrintToString(board);
        ASSERT_EQ(dissolved, countStones(board) - countStones(expected)) << "board " << n;
        dissolving += dissolved > 0 ? 1 : 0;
    }
    // More than half the boards must dissolve something, so the agreement is not shown only on
    // boards that were already still.
    EXPECT_GT(dissolving, DIFFERENTIAL_BOARDS / 2);
}

// Random walks of pushes from random still boards: each push on both
// sides, then the walk goes on from the board the game left.
TEST(PlaneRules, PushAgreesWithTheKeyHandlerOnRandomPositions) {
    RandomBoards boards(11, 8);
    long positions = 0;
    long chains = 0;
    long clears = 0;
    while (positions < DIFFERENTIAL_POSITIONS) {
        // Each walk starts from a settled board, so the first push is not mixed with dissolving
        // left over from the random layout.
        const TLevel start = coreSettle(boards.next());
        const StoneCodes codes(start);
        const PlaneRules rules(StoneCodes::wallsOf(start), codes.planes());
        TLevel board = start;
        // A walk ends after 40 pushes, when no stone can move, or when the board is cleared.
        for (int push = 0; push < 40; ++push) {
            std::vector<std::pair<int, int>> pushes; // (cell index, step)
            for (int col = 1; col <= Columns; ++col) {
                for (int row = 1; row <= Rows; ++row) {
                    if (!isStone(board.at(col, row))) {
                        continue;
                    }
                    for (const int step : {-1, 1}) {
                        const int target = col + step;
                        // Only a move into a blank cell inside the board is offered, since the key
                        // handler refuses every other push.
                        if (target >= 1 && target <= Columns && board.at(target, row) == Blank) {
                            pushes.emplace_back(Plane::bitOf(col, row), step);
                        }
                    }
                }
            }
            if (pushes.empty()) {
                break;
            }
            // One of the offered pushes is chosen through the same generator that made the boards.
            const auto [from, step] = pushes[boards.pick(0, static_cast<int>(pushes.size()) - 1)];
            const int col = Plane::colOf(from);
            const int row = Plane::rowOf(from);
            const CoreResult expected = corePush(board, col, row, step);
            PlaneBoard planes = codes.toPlanes(board);
            // Kept to check that every column the push changed is also reported.
            const PlaneBoard before = planes;
            const PushOutcome outcome = rules.push(planes, from, step);
            ++positions;
            const TLevel got = codes.toLevel(planes, rules.walls());
            ASSERT_EQ(countStones(got) == 0, expected.cleared)
                << "push " << col << ' ' << row << ' ' << step << " on"
                << testing::PrintToString(board);
            ASSERT_EQ(outcome.dissolved, countStones(board) - countStones(got));
            for (int c = 1; c <= Columns; ++c) {
                const bool same = std::equal(
                    before.planes.begin(), before.planes.end(), planes.planes.begin(),
                    [&](const Plane& a, const Plane& b) { return a.column(c) == b.column(c); });
                // Any column whose planes differ after the push must have bit c set in
                // outcome.columns; an unchanged column may be flagged as well.
                ASSERT_TRUE(same || (outcome.columns >> c & 1U) != 0) << "column " << c;
            }
            // After a clear the game has put back its default start layout, so the boards are not
            // compared and the walk ends.
            if (expected.cleared) {
                ++clears;
                break;
            }
            ASSERT_EQ(got, expected.board) << "push " << col << ' ' << row << ' ' << step << " on"
                                           << testing::PrintToString(board);
            // More than one solve sound means the push's dissolving set off at least one further
            // round.
            chains += expected.solves > 1 ? 1 : 0;
            board = got;
        }
    }
    // The sample must hold the cases that matter: chain reactions and wins.
    EXPECT_GT(chains, DIFFERENTIAL_POSITIONS / 1000);
    EXPECT_GT(clears, DIFFERENTIAL_POSITIONS / 2000);
}

} // namespace
