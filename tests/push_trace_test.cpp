/*
 * Runs tracePush on small boards and checks what it reports about a single push: whether the push
 * left no stones, how many rounds of dissolving it set off, where the pushed stone ended and the
 * settled board. Each TraceCase holds the board before, the push and the expected results, and the
 * parameterised test compares them field by field. Positions are column first, then row, counted
 * from 1, with the wall as the bottom row. So in "MeetsItsPartner" the push {3, 11, right} moves
 * the 1 in the third character of the row just above the wall one cell right, next to the other 1.
 */
#include "pack/push_trace.h"
#include "tests/support/level_helpers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tumblo;

namespace {

struct TraceCase {
    const char* name;
    TLevel board;
    Push push;
    // True only where the board ends with no stones, as in "ClearsByAChain"; the 2 left in
    // "MeetsItsPartner" and the 1 left in "DissolvesWhileTheBoardSettles" make it false.
    bool cleared;
    int dissolveRounds;
    // Empty when the pushed stone dissolved. Otherwise it holds the cell where the stone ends
    // after every fall, including falls the chain causes later, as in
    // "RestsAndThenFallsInTheChain": the 4 rests on the 2 and then drops to (6, 11).
    std::optional<Cell> pushedStone;
    TLevel after;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TraceCase& c, std::ostream* out) {
    *out << c.name;
}

class TracePush : public testing::TestWithParam<TraceCase> {};

TEST_P(TracePush, CountsDissolvingRoundsAndFollowsThePushedStone) {
    const TraceCase& c = GetParam();
    const PushTrace trace = tracePush(c.board, c.push);
    EXPECT_EQ(trace.cleared, c.cleared);
    EXPECT_EQ(trace.dissolveRounds, c.dissolveRounds);
    // A chain reaction needs at least two dissolving rounds, so neither the single round of
    // "MeetsItsPartner" nor the zero rounds of "DropsAndRests" counts as one.
    EXPECT_EQ(trace.isChainReaction(), c.dissolveRounds >= 2);
    EXPECT_EQ(trace.pushedStone, c.pushedStone);
    // The board is compared after all falls and dissolves have finished, not just after the push
    // itself.
    EXPECT_EQ(trace.board, c.after);
}

// The name generator makes each case's name the test's name, so the names must be unique and made
// only of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TracePush,
    testing::Values(TraceCase{"MeetsItsPartner",
                              bottomRows({"  1 1   2 ", "##########"}),
                              {3, 11, Direction::right},
                              false,
                              1,
                              std::nullopt,
                              bottomRows({"        2 ", "##########"})},
                    TraceCase{"DropsAndRests",
                              bottomRows({"  5       ", "  #       ", "          ", "##########"}),
                              {3, 9, Direction::right},
                              false,
                              0,
                              Cell{4, 11},
                              bottomRows({"          ", "  #       ", "   5      ", "##########"})},
                    // The 1 meets its partner; the 2 falls onto the other 2.
                    TraceCase{"ClearsByAChain",
                              bottomRows({"    2     ", "  1 12    ", "##########"}),
                              {3, 11, Direction::right},
                              true,
                              2,
                              std::nullopt,
                              bottomRows({"          ", "          ", "##########"})},
                    // Leaving, the 4 lets the 3 above fall onto the 3 below; the 2 then
                    // falls beside the other 2, and the 4 falls where that one was.
                    TraceCase{"RestsAndThenFallsInTheChain",
                              bottomRows({"    2     ", "    3     ", "    4     ", "    32    ",
                                          "##########"}),
                              {5, 10, Direction::right},
                              false,
                              2,
                              Cell{6, 11},
                              bottomRows({"     4    ", "##########"})},
                    // The 3 that falls where the 4 was meets the other 3; the 4 that
                    // comes down after it meets the pushed 4.
                    TraceCase{"DissolvesWhileTheBoardSettles",
                              bottomRows({"    4     ", "    3     ", "   34     ", "   #1#    ",
                                          "##########"}),
                              {5, 10, Direction::right},
                              false,
                              2,
                              std::nullopt,
                              bottomRows({"   #1#    ", "##########"})}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
