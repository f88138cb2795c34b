#include "files/level_file_io.h"
#include "game/moves.h"
#include "solver/key_sequence.h"
#include "solver/push_bound.h"
#include "solver/push_runner.h"
#include "solver/solver.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_directory.h"
#include "tools/tumblo-level/commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

using namespace tumblo;

namespace {

// Replays pushes one by one and says whether the last one, and only it,
// clears the board.
bool pushesClear(const TLevel& opened, const std::vector<Push>& pushes) {
    PushRunner runner;
    TLevel board = runner.settle(opened);
    for (std::size_t i = 0; i < pushes.size(); ++i) {
        const Push& p = pushes[i];
        const int target = p.direction == Direction::left ? p.col - 1 : p.col + 1;
        if (!isStone(board.at(p.col, p.row)) || board.at(target, p.row) != Blank) {
            return false;
        }
        if (runner.run(board, p)) {
            return i + 1 == pushes.size();
        }
        board = runner.board();
    }
    return pushes.empty() && countStones(board) == 0;
}

// The plainest search there is: breadth-first over whole boards, no bound,
// no packing, no pruning. Fewest pushes, or -1.
int plainFewestPushes(const TLevel& opened) {
    PushRunner runner;
    const TLevel start = runner.settle(opened);
    if (countStones(start) == 0) {
        return 0;
    }
    std::map<decltype(TLevel::cells), int> depth; // by cells: TLevel has no ordering
    std::deque<TLevel> queue{start};
    depth[start.cells] = 0;
    while (!queue.empty()) {
        const TLevel board = queue.front();
        queue.pop_front();
        const int next = depth[board.cells] + 1;
        for (const Push& push : pushesOf(board)) {
            if (runner.run(board, push)) {
                return next;
            }
            if (depth.emplace(runner.board().cells, next).second) {
                queue.push_back(runner.board());
            }
        }
    }
    return -1;
}

// Along a shortest way the pushes still to come are known exactly: the
// bound must never exceed them. Returns false where it does.
bool boundHoldsAlong(const TLevel& opened, const std::vector<Push>& pushes) {
    PushRunner runner;
    TLevel board = runner.settle(opened);
    const StoneCodes codes(board);
    const StoneRuns runs(codes.toFast(board));
    PushBound bound(runs, codes.count());
    for (std::size_t i = 0; i < pushes.size(); ++i) {
        const auto atMost = bound(codes.toPlanes(board));
        if (!atMost || *atMost > static_cast<int>(pushes.size() - i)) {
            return false;
        }
        runner.run(board, pushes[i]);
        board = runner.board();
    }
    return true;
}

struct LevelCase {
    const char* name;
    std::array<std::string_view, Rows> rows;
    SolveStatus status;
    int pushes;
};

const LevelCase levelCases[] = {
    {"PairOneGapApart",
     {"##########", "#        #", "#        #", "#        #", "#        #", "#        #",
      "#        #", "#        #", "#        #", "#        #", "#  1 1   #", "##########"},
     SolveStatus::solved,
     1},
    {"PairAcrossTheFloor",
     {"##########", "#        #", "#        #", "#        #", "#        #", "#        #",
      "#        #", "#        #", "#        #", "#        #", "#1      1#", "##########"},
     SolveStatus::solved,
     6},
    // The "2" on top must wait until the "3" under it has gone; then it
    // falls next to its partner in the same key press: a chain.
    {"ChainAfterOnePush",
     {"##########", "##########", "##########", "##########", "##########", "##########",
      "##########", "##########", "##########", "###  2####", "### 23 3##", "##########"},
     SolveStatus::solved,
     1},
    // Three in a row: the push check takes all neighbours at once.
    {"PushIntoTheMiddleOfThree",
     {"##########", "#        #", "#        #", "#        #", "#        #", "#        #",
      "#        #", "#        #", "#  4     #", "#  #     #", "#  4 4   #", "##########"},
     SolveStatus::solved,
     1},
    {"FloatingPairSettlesAway",
     {"##########", "#   5    #", "#   5    #", "#        #", "#        #", "#        #",
      "#        #", "#        #", "#        #", "#        #", "#        #", "##########"},
     SolveStatus::solved,
     0},
    {"NoStoneAtAll",
     {"##########", "#        #", "#        #", "#        #", "#        #", "#        #",
      "#        #", "#        #", "#        #", "#        #", "#        #", "##########"},
     SolveStatus::solved,
     0},
    {"LoneStone",
     {"##########", "#        #", "#        #", "#        #", "#        #", "#        #",
      "#        #", "#        #", "#        #", "#        #", "#  1 1 2 #", "##########"},
     SolveStatus::unsolvable,
     0},
    {"WallKeepsThePairApart",
     {"##########", "#    #   #", "#    #   #", "#    #   #", "#    #   #", "#    #   #",
      "#    #   #", "#    #   #", "#    #   #", "#    #   #", "#  6 # 6 #", "##########"},
     SolveStatus::unsolvable,
     0},
    // A run of three dissolves two and leaves one for good.
    {"RunOfThreeLeavesOne",
     {"##########", "##########", "##########", "##########", "##########", "##########",
      "##########", "##########", "##########", "##########", "#777######", "##########"},
     SolveStatus::unsolvable,
     0},
    // Codes outside "1".."8" are stones like any other.
    {"UnknownCodesAreStones",
     {"##########", "#        #", "#        #", "#        #", "#        #", "#        #",
      "#        #", "#        #", "#        #", "#        #", "#x  x 9 9#", "##########"},
     SolveStatus::solved,
     3},
};

class SolverCases : public testing::TestWithParam<LevelCase> {};

TEST_P(SolverCases, FindsTheFewestPushesAndTheyClearTheLevel) {
    const LevelCase& c = GetParam();
    const TLevel level = TLevel::fromRows(c.rows);
    const SolveResult result = solve(level);
    ASSERT_EQ(result.status, c.status);
    if (c.status != SolveStatus::solved) {
        return;
    }
    EXPECT_EQ(static_cast<int>(result.pushes.size()), c.pushes);
    EXPECT_TRUE(pushesClear(level, result.pushes));
    EXPECT_TRUE(keysForPushes(level, result.pushes).has_value());
}

INSTANTIATE_TEST_SUITE_P(Levels, SolverCases, testing::ValuesIn(levelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random small levels whose first colour has two to five stones, so that
// groups of three and more and the splits of a colour into groups all occur:
// the solver's count must match the plainest search.
TEST(Solver, AgreesWithAPlainSearchOnRandomLevels) {
    std::mt19937 random(20240611);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int solvedLevels = 0;
    int solvedWithGroups = 0; // of four or five stones of one colour
    for (int n = 0; n < 160; ++n) {
        TLevel level = TLevel::fromRows({"##########", "##########", "##########", "##########",
                                         "##########", "##########", "#        #", "#        #",
                                         "#        #", "#        #", "#        #", "##########"});
        for (int k = 0; k < 2; ++k) {
            level.at(pick(2, 9), pick(8, 11)) = Wall;
        }
        for (int colour = 0; colour < 3; ++colour) {
            for (int placed = 0; placed < (colour == 0 ? 2 + n % 4 : 2);) {
                CellCode& cell = level.at(pick(2, 9), pick(7, 11));
                if (cell == Blank) {
                    cell = static_cast<CellCode>('1' + colour);
                    ++placed;
                }
            }
        }
        const SolveResult result = solve(level);
        const int expected = plainFewestPushes(level);
        SCOPED_TRACE(testing::Message() << "level " << n);
        if (expected < 0) {
            EXPECT_EQ(result.status, SolveStatus::unsolvable);
            continue;
        }
        ++solvedLevels;
        solvedWithGroups += n % 4 >= 2 ? 1 : 0;
        ASSERT_EQ(result.status, SolveStatus::solved);
        EXPECT_EQ(static_cast<int>(result.pushes.size()), expected);
        EXPECT_TRUE(pushesClear(level, result.pushes));
        EXPECT_TRUE(boundHoldsAlong(level, result.pushes));
    }
    // The sample must hold real puzzles.
    EXPECT_GT(solvedLevels, 50);
    EXPECT_GT(solvedWithGroups, 15);
}

TEST(Solver, StopsAtTheStateLimit) {
    const SolveResult result = solve(DefaultLevel, {1000});
    EXPECT_EQ(result.status, SolveStatus::limitReached);
    EXPECT_EQ(result.states, 1000U);
}

TEST(Solver, BuiltInLevelTakes32PushesUnderTheDefaultLimit) {
    const SolveResult result =
        solve(DefaultLevel, {statesWithin(DefaultLevel, DefaultSearchBytes)});
    ASSERT_EQ(result.status, SolveStatus::solved);
    EXPECT_EQ(result.pushes.size(), static_cast<std::size_t>(DefaultLevelPar));
    EXPECT_TRUE(pushesClear(DefaultLevel, result.pushes));
}

// A search cut into slices, down to one expansion a slice, ends as the
// whole search does: the same pushes, the same boards kept and met, also
// where it ends at its limit or finds nothing.
TEST(SteppedSolve, EndsAsTheWholeSearchDoes) {
    const TLevel loner = TLevel::fromRows({"##########", "#        #", "#        #", "#        #",
                                           "#        #", "#        #", "#        #", "#        #",
                                           "#        #", "#        #", "#1 2  2  #", "##########"});
    const struct {
        const char* name;
        TLevel level;
        SolveLimits limits;
    } cases[] = {{"built-in", DefaultLevel, {}},
                 {"limited", DefaultLevel, {5000}},
                 {"unsolvable", loner, {}},
                 {"empty", TLevel::blank(), {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SolveResult whole = solve(c.level, c.limits);
        for (const std::uint64_t slice : {1U, 1000U}) {
            SteppedSolve stepped(c.level, c.limits);
            std::optional<SolveResult> result;
            int slices = 0;
            while (!(result = stepped.advance(slice))) {
                ++slices;
            }
            EXPECT_EQ(result->status, whole.status);
            EXPECT_EQ(result->pushes, whole.pushes);
            EXPECT_EQ(result->states, whole.states);
            EXPECT_EQ(result->positions, whole.positions);
            // Each slice but the last made at least its positions.
            EXPECT_LE(static_cast<std::uint64_t>(slices) * slice, whole.positions);
            EXPECT_EQ(slices > 0, whole.positions > slice);
            // An ended search keeps its answer.
            EXPECT_EQ(stepped.advance(slice)->pushes, whole.pushes);
        }
    }
}

// Forty-two stones of twenty-one codes: boards of five words instead of
// three, and five bits a cell.
TLevel wideLevel() {
    return TLevel::fromRows({"##########", "#        #", "#        #", "#        #", "#ab cd ef#",
                             "#gh ij kl#", "#mn op qr#", "#st ua bc#", "#de fg hi#", "#jk lm no#",
                             "#pq rs tu#", "##########"});
}

// The limit a memory budget gives must keep the search inside it, and not
// waste most of it either.
TEST(Solver, StateLimitKeepsTheSearchWithinItsMemory) {
    constexpr std::size_t budget = 8 << 20;
    for (const TLevel& level : {DefaultLevel, wideLevel()}) {
        const SolveResult result = solve(level, {statesWithin(level, budget)});
        ASSERT_EQ(result.status, SolveStatus::limitReached);
        EXPECT_LE(result.bytes, budget);
        EXPECT_GE(result.bytes, budget / 4);
    }
    EXPECT_LT(statesWithin(wideLevel(), budget), statesWithin(DefaultLevel, budget));
}

// The first key also settles the opened board. Here (5, 6) first holds a
// "2" that dissolves with its neighbour, and then the "3" that falls in and
// must be pushed: the first Space picks up the wrong stone, which the
// builder must get over.
TEST(KeySequence, CopesWithTheFirstKeySettlingTheBoard) {
    const TLevel level = TLevel::fromRows({"##########", "##########", "##########", "##########",
                                           "####3#####", "### 22####", "##3 ######", "##########",
                                           "##########", "##########", "##########", "##########"});
    const SolveResult result = solve(level);
    ASSERT_EQ(result.status, SolveStatus::solved);
    ASSERT_EQ(result.pushes, (std::vector<Push>{{5, 6, Direction::left}}));
    const auto keys = keysForPushes(level, result.pushes);
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(*keys, (std::vector<std::uint16_t>{vk::Space, vk::Space, vk::Left}));
}

// A level file of two pushes: one stone must drop from a ledge.
class SolveCommand : public testing::Test {
  protected:
    void SetUp() override {
        const TLevel level = TLevel::fromRows(
            {"##########", "#        #", "#        #", "#        #", "#        #", "#        #",
             "#   2    #", "#   ##   #", "#        #", "#        #", "#  2 3 3 #", "##########"});
        ASSERT_TRUE(saveLevelFile(path_, level));
        TLevel lone = level;
        lone.at(8, 11) = Blank;
        ASSERT_TRUE(saveLevelFile(lonePath_, lone));
    }

    test::TempDirectory dir_;
    const std::string path_ = dir_.file("two-pushes.rlv");
    const std::string lonePath_ = dir_.file("lone-stone.rlv");
};

TEST_F(SolveCommand, PrintsPushesAndKeysThatPlayReplaysToTheWin) {
    const std::string file = path_;
    const test::ProgramRun solved = test::runLevelTool({"solve", file});
    ASSERT_EQ(solved.status, 0) << solved.err;
    std::istringstream lines(solved.out);
    std::string word;
    int pushes = 0;
    lines >> word >> pushes;
    EXPECT_EQ(word, "pushes");
    EXPECT_EQ(pushes, 2);
    for (int i = 0; i < pushes; ++i) {
        int col = 0;
        int row = 0;
        std::string direction;
        lines >> col >> row >> direction;
        EXPECT_TRUE(direction == "LEFT" || direction == "RIGHT") << direction;
    }
    lines >> word;
    EXPECT_EQ(word, "keys");
    std::vector<std::string> keyWords;
    while (lines >> word) {
        keyWords.push_back(word);
    }
    std::vector<std::string> play{"play", file};
    play.insert(play.end(), keyWords.begin(), keyWords.end());
    const test::ProgramRun played = test::runLevelTool(play);
    ASSERT_EQ(played.status, 0);
    const auto win = played.out.find("message Gewonnen\n");
    ASSERT_NE(win, std::string::npos);
    EXPECT_EQ(played.out.find("message Gewonnen\n", win + 1), std::string::npos);
    // The win is the last key's: only its tail follows (the game opens no
    // dialog; what follows a win is the window's).
    EXPECT_EQ(played.out.substr(win), "message Gewonnen\nredraw\nredraw\n" +
                                          played.out.substr(played.out.find("|##########|")));
}

TEST_F(SolveCommand, ExitStatusTellsTheOutcome) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    const std::string lone = lonePath_;
    const std::string file = path_;
    const Case cases[] = {
        {{"solve", lone}, 1, "unsolvable\n"},
        {{"solve", file, "--max-states", "2"}, 3, "search limit reached after 2 states\n"},
        {{"solve", "--builtin", "--max-states", "0"}, 2, ""},
        {{"solve", "--builtin", "--max-states", "x"}, 2, ""},
        {{"solve", "--builtin", "--max-states"}, 2, ""},
        {{"solve", "--builtin", "extra"}, 2, ""},
        {{"solve"}, 2, ""},
        {{"solve", "/no/such/level.rlv"}, 2, ""},
    };
    for (const Case& c : cases) {
        const test::ProgramRun run = test::runLevelTool(c.args);
        SCOPED_TRACE(testing::Message() << c.args.size() << " words, last " << c.args.back());
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err.empty(), c.status != 2);
    }
}

// Without --max-states the limit comes from the memory the search may take;
// reaching it says so on stderr. Run in the test's own process, with a
// budget of 1 MB in place of 1 GiB.
TEST(SolveDefaultLimit, StopsThereWithAClearMessage) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runTumbloLevel({"solve", "--builtin"}, out, err, 1 << 20), 3);
    const std::string states = std::to_string(statesWithin(DefaultLevel, 1 << 20));
    EXPECT_EQ(out.str(), "search limit reached after " + states + " states\n");
    EXPECT_EQ(err.str(), "tumblo-level: the search stopped at its default limit of " + states +
                             " states (1 MB of memory); --max-states N sets another\n");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool AddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool AddressSanitizer = false;
#endif

// A search under an address-space limit far below its usual budget: the
// default budget shrinks to fit, and a limit asked for that does not fit
// ends when memory runs out; both say "search limit" and exit with 3
// instead of aborting.
TEST(SolveUnderAMemoryLimit, EndsAtTheSearchLimit) {
    if (AddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space";
    }
    struct Case {
        std::vector<std::string> args;
        std::size_t megabytes;
    };
    // The built-in level's search takes about 30 MB when it may.
    const Case cases[] = {
        {{"solve", "--builtin"}, 12},
        {{"solve", "--builtin"}, 20},
        {{"solve", "--builtin", "--max-states", "100000000"}, 12},
        {{"solve", "--builtin", "--max-states", "100000000"}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.args.back() << " in " << c.megabytes << " MB");
        const test::ProgramRun run = test::runLevelToolWithin(c.megabytes << 20, c.args);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.out.rfind("search limit reached after ", 0), 0U) << run.out;
        EXPECT_NE(run.err.find("--max-states N sets"), std::string::npos) << run.err;
    }
}

} // namespace
