// The solver's fewest pushes on the pack's positions after one push, the
// ones a hint is asked for most, against a plain breadth-first search over
// every push with no bound and nothing left out.

#include "files/level_file_io.h"
#include "pack/pack_table.h"
#include "solver/fast_board.h"
#include "solver/plane_rules.h"
#include "solver/push_runner.h"
#include "solver/solver.h"
#include "tests/support/plane_board_hash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_set>
#include <vector>

using namespace tumblo;

namespace {

const std::filesystem::path PackDir = TUMBLO_LEVEL_DIR;

// The fewest pushes that clear `still`, breadth-first round by round; -1
// when no board that can follow is clear, nothing when the search would
// keep more than `most` boards.
std::optional<int> fewestPushes(const TLevel& still, std::size_t most) {
    const StoneCodes codes(still);
    const PlaneRules rules(StoneCodes::wallsOf(still), codes.planes());
    const PlaneBoard start = codes.toPlanes(still);
    if (!rules.stones(start).any()) {
        return 0;
    }
    std::unordered_set<PlaneBoard, PlaneBoardHash> seen{start};
    std::vector<PlaneBoard> round{start};
    for (int pushes = 1; !round.empty(); ++pushes) {
        std::vector<PlaneBoard> next;
        for (const PlaneBoard& board : round) {
            const Plane stones = rules.stones(board);
            const Plane blanks = ~(stones | rules.walls());
            for (Plane from = stones; from.any(); from.dropFirst()) {
                for (const int side : {-1, 1}) {
                    if (!(side < 0 ? blanks.right() : blanks.left()).has(from.first())) {
                        continue;
                    }
                    PlaneBoard after = board;
                    rules.push(after, from.first(), side);
                    if (!rules.stones(after).any()) {
                        return pushes;
                    }
                    if (seen.insert(after).second) {
                        next.push_back(after);
                    }
                    if (seen.size() > most) {
                        return std::nullopt;
                    }
                }
            }
        }
        round = std::move(next);
    }
    return -1;
}

// Every position after a first push of every pack level (the first two
// series in the slow builds) whose plain search ends within its boards:
// the solver must find the same fewest pushes, or none where there are none.
TEST(FirstPushOptimality, SolverFindsThePlainSearchsFewestPushes) {
    constexpr std::size_t MostBoards = 20'000;
    std::ifstream table(PackDir / "levels.txt");
    auto entries = readPackTable(table).value_or(std::vector<PackEntry>{});
    ASSERT_GE(entries.size(), 100U);
    if (TUMBLO_SLOW_BUILD) {
        entries.resize(25); // the first series
    }
    int compared = 0;
    int unsolvable = 0;
    for (const PackEntry& entry : entries) {
        const TLevel start = PushRunner().settle(*loadLevelFile((PackDir / entry.file).string()));
        PushRunner runner;
        for (const Push& push : pushesOf(start)) {
            if (runner.run(start, push)) {
                continue;
            }
            const TLevel& after = runner.board();
            const auto expected = fewestPushes(after, MostBoards);
            if (!expected) {
                continue;
            }
            const SolveResult result = solve(after);
            SCOPED_TRACE(testing::Message() << entry.file << " after " << push.col << ","
                                            << push.row << testing::PrintToString(after));
            ++compared;
            if (*expected < 0) {
                ++unsolvable;
                EXPECT_EQ(result.status, SolveStatus::unsolvable);
            } else {
                ASSERT_EQ(result.status, SolveStatus::solved);
                EXPECT_EQ(static_cast<int>(result.pushes.size()), *expected);
            }
        }
    }
    std::printf("%d positions compared, %d of them unsolvable\n", compared, unsolvable);
    // The sample must hold both kinds, and many of each.
    EXPECT_GT(compared - unsolvable, 100);
    EXPECT_GT(unsolvable, 25);
}

} // namespace
