#include "pack/candidate.h"
#include "pack/level_measures.h"
#include "pack/push_trace.h"
#include "pack/restricted_search.h"
#include "solver/push_runner.h"
#include "tests/support/level_helpers.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

using namespace tumblo;

namespace {

constexpr std::size_t Plenty = 1'000'000;

struct MeasureCase {
    const char* name;
    TLevel level;
    int par;
    int firstPushes;
    int traps;
    bool needsChain;
    bool needsWait;
};

void PrintTo(const MeasureCase& c, std::ostream* out) {
    *out << c.name;
}

class MeasureLevel : public testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureLevel, FindsTrapsChainsAndWaits) {
    const MeasureCase& c = GetParam();
    const Measurement measurement = measureLevel(c.level, Plenty);
    ASSERT_EQ(measurement.verdict, Verdict::measured);
    const LevelMeasures& m = measurement.measures;
    EXPECT_EQ(m.par, c.par);
    EXPECT_GT(m.positions, 0U);
    EXPECT_EQ(m.firstPushes, c.firstPushes);
    EXPECT_EQ(m.traps, c.traps);
    EXPECT_EQ(m.needsChain, c.needsChain);
    EXPECT_EQ(m.needsWait, c.needsWait);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureLevel,
    testing::Values(
        // Pushed left, the upper 1 drops into the pit beside the frame,
        // where the other 1 can never come; pushed right, it walks over.
        MeasureCase{"OneTrap", bottomRows({"# 1      #", "# #      #", "# #    1 #", "##########"}),
                    4, 4, 1, false, false},
        // One push clears it, always by a chain. The 2 pushed left drops
        // between the 1s, which then can never meet: a trap.
        MeasureCase{"OnlyByAChain", bottomRows({"#   2    #", "# 1 12   #", "##########"}), 1, 6, 1,
                    true, false},
        // Neither 5 can reach the other alone: one is brought below the
        // other and waits for it.
        MeasureCase{"AStoneMustWait",
                    bottomRows({"#      5 #", "#      # #", "#        #", "#  # 5   #",
                                "#   ##   #", "#     6 6#", "##########"}),
                    3, 7, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasureLevel, SaysWhyALevelIsNotMeasured) {
    const TLevel lonely = bottomRows({"#  1 2   #", "##########"});
    EXPECT_EQ(measureLevel(lonely, Plenty).verdict, Verdict::unsolvable);

    const TLevel level = bottomRows({"#   2    #", "# 1 12   #", "##########"});
    const Measurement cut = measureLevel(level, 1);
    EXPECT_EQ(cut.verdict, Verdict::tooBig);
    EXPECT_EQ(cut.tooBigAt, "par");

    for (const Wish& wish : {Wish{2, 5}, Wish{1, 1, 2}, Wish{1, 1, 0, false, true}}) {
        EXPECT_EQ(measureLevel(level, Plenty, wish).verdict, Verdict::unwanted);
    }
    EXPECT_EQ(measureLevel(level, Plenty, Wish{1, 1, 1, true, false}).verdict, Verdict::measured);
}

// The fewest pushes that clear `start` under `restriction`, breadth-first
// over every position, straight from the definition; -1 when none does.
int plainRestrictedPar(const TLevel& start, Restriction restriction) {
    constexpr int NoStone = -1;
    struct Position {
        TLevel board;
        int moving;
    };
    std::map<std::pair<decltype(TLevel::cells), int>, int> pushesTo;
    std::deque<Position> queue{{start, NoStone}};
    pushesTo[{start.cells, NoStone}] = 0;
    while (!queue.empty()) {
        const Position position = queue.front();
        queue.pop_front();
        const int pushes = pushesTo[{position.board.cells, position.moving}] + 1;
        for (const Push& push : pushesOf(position.board)) {
            const int cell = (push.row - 1) * Columns + push.col - 1;
            if (position.moving != NoStone && position.moving != cell) {
                continue;
            }
            const PushTrace trace = tracePush(position.board, push);
            if (restriction == Restriction::noChainReaction && trace.isChainReaction()) {
                continue;
            }
            if (trace.cleared) {
                return pushes;
            }
            int moving = NoStone;
            if (restriction == Restriction::noWaiting && trace.pushedStone) {
                moving = (trace.pushedStone->row - 1) * Columns + trace.pushedStone->col - 1;
            }
            if (pushesTo.emplace(std::pair{trace.board.cells, moving}, pushes).second) {
                queue.push_back({trace.board, moving});
            }
        }
    }
    return -1;
}

// The depth-first search with its bound and its memory of positions must
// agree with the plain search. The levels are chosen so that the
// restrictions cost some of them pushes and make others impossible.
TEST(RestrictedSearch, AgreesWithAPlainSearch) {
    const std::pair<unsigned, Recipe> made[] = {{36, {3, 0, 3}}, {89, {3, 0, 3}},  {203, {3, 0, 3}},
                                                {77, {2, 0, 4}}, {108, {2, 0, 4}}, {5, {3, 0, 4}},
                                                {9, {3, 0, 4}},  {17, {3, 0, 4}}};
    for (const auto& [seed, recipe] : made) {
        const auto level = makeCandidate(seed, recipe);
        ASSERT_TRUE(level.has_value());
        for (const auto restriction : {Restriction::noChainReaction, Restriction::noWaiting}) {
            const int par = plainRestrictedPar(*level, restriction);
            SCOPED_TRACE(testing::Message() << "seed " << seed << " restriction "
                                            << static_cast<int>(restriction) << " par " << par);
            if (par < 0) {
                EXPECT_EQ(clearsWithin(*level, 30, restriction, Plenty), false);
                continue;
            }
            EXPECT_EQ(clearsWithin(*level, par, restriction, Plenty), true);
            EXPECT_EQ(clearsWithin(*level, par - 1, restriction, Plenty), false);
        }
    }
}

TEST(RestrictedSearch, GivesUpAtTheBound) {
    const TLevel level = bottomRows({"#      5 #", "#      # #", "#        #", "#  # 5   #",
                                     "#   ##   #", "#     6 6#", "##########"});
    EXPECT_EQ(clearsWithin(level, 3, Restriction::noChainReaction, 2), std::nullopt);
    EXPECT_EQ(clearsWithin(level, 3, Restriction::noChainReaction, Plenty), true);
}

} // namespace
