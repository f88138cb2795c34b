// The tests that call a position dead at once: sealed stones on boards made
// for them, and every test against the exhaustive search on the pack's
// positions after one and after two pushes, where a position called dead
// must have no way at all to a clear board.

#include "files/level_file_io.h"
#include "pack/pack_table.h"
#include "solver/fast_board.h"
#include "solver/plane_rules.h"
#include "solver/push_bound.h"
#include "solver/push_runner.h"
#include "solver/sealed_stones.h"
#include "tests/support/level_helpers.h"
#include "tests/support/plane_board_hash.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <unordered_set>

using namespace tumblo;

namespace {

const std::filesystem::path PackDir = TUMBLO_LEVEL_DIR;

using BoardSet = std::unordered_set<PlaneBoard, PlaneBoardHash>;

// Breadth-first over every push, with no bound and nothing left out: whether
// any board that can follow is clear. The boards of a level proven to lead
// nowhere are kept, so that the next position meeting one stops there.
class ExhaustiveSearch {
  public:
    explicit ExhaustiveSearch(const TLevel& start)
        : codes_(start), rules_(StoneCodes::wallsOf(start), codes_.planes()) {}

    std::optional<bool> clears(const TLevel& still, std::size_t most) {
        const PlaneBoard start = codes_.toPlanes(still);
        if (deadEnds_.contains(start)) {
            return false;
        }
        BoardSet seen{start};
        std::deque<PlaneBoard> todo{start};
        while (!todo.empty()) {
            const PlaneBoard board = todo.front();
            todo.pop_front();
            const Plane stones = rules_.stones(board);
            const Plane blanks = ~(stones | rules_.walls());
            for (Plane from = stones; from.any(); from.dropFirst()) {
                const int bit = from.first();
                for (const int side : {-1, 1}) {
                    if (!(side < 0 ? blanks.right() : blanks.left()).has(bit)) {
                        continue;
                    }
                    PlaneBoard next = board;
                    rules_.push(next, bit, side);
                    if (!rules_.stones(next).any()) {
                        return true;
                    }
                    if (!deadEnds_.contains(next) && seen.insert(next).second) {
                        todo.push_back(next);
                    }
                    if (seen.size() > most) {
                        return std::nullopt;
                    }
                }
            }
        }
        deadEnds_.merge(seen);
        return false;
    }

    std::size_t deadEnds() const { return deadEnds_.size(); }

  private:
    StoneCodes codes_;
    PlaneRules rules_;
    BoardSet deadEnds_;
};

std::vector<PackEntry> packTable() {
    std::ifstream in(PackDir / "levels.txt");
    return readPackTable(in).value_or(std::vector<PackEntry>{});
}

// The still boards after every push from `board`, less those that win.
std::vector<TLevel> afterEveryPush(const TLevel& board) {
    std::vector<TLevel> boards;
    PushRunner runner;
    for (const Push& push : pushesOf(board)) {
        if (!runner.run(board, push)) {
            boards.push_back(runner.board());
        }
    }
    return boards;
}

struct SealedCase {
    const char* name;
    TLevel board;
    bool sealed;
};

const SealedCase sealedCases[] = {
    // The "3" is held by walls and the "1"s beside it, which are held by
    // walls and the "3"; nothing can ever come onto the "3".
    {"PitFullOfStrangers", bottomRows({"##########", "#### #####", "###131####", "##########"}),
     true},
    // The same, but a "3" pushed off its ledge falls onto the "3" in the pit.
    {"PartnerCanFallOntoIt", bottomRows({"#  3     #", "#### #####", "###131####", "##########"}),
     false},
    // A "1" can come down onto the left "1" of the pit and take it away,
    // which frees the "3", and then the right "1".
    {"NeighbourCanStillGo", bottomRows({"# 1      #", "### ######", "###131####", "##########"}),
     false},
    // Four stones side by side between walls: the cells above the "5"s are
    // open, but neither "5" can ever get out to reach the other's.
    {"RowOfFourInAPit", bottomRows({"#  #     #", "#1545#   #", "##########"}), true},
    // A blank beside: the stone can be pushed.
    {"RoomBeside", bottomRows({"#### #####", "###13 ####", "##########"}), false},
    // Stones held only by walls, one on the floor: a partner can come.
    {"LoneWallPit", bottomRows({"#  2     #", "### ######", "###2######", "##########"}), false},
};

class SealedStonesCases : public testing::TestWithParam<SealedCase> {};

TEST_P(SealedStonesCases, FindsStonesThatCanNeverMoveNorDissolve) {
    const TLevel& board = GetParam().board;
    const StoneCodes codes(board);
    const StoneRuns runs(codes.toFast(board));
    const SealedStones sealed(runs, StoneCodes::wallsOf(board), codes.planes());
    EXPECT_EQ(sealed.any(codes.toPlanes(board)), GetParam().sealed);
}

INSTANTIATE_TEST_SUITE_P(Boards, SealedStonesCases, testing::ValuesIn(sealedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every position after one and two pushes that a test calls dead is searched
// exhaustively, up to a number of boards past which the proof would take
// too long here; each search that ends must find no clear board. The
// positions that lead nowhere are shared, so most dead positions are
// proven by the boards of those before.
TEST(DeadPositions, NoPackPositionCalledDeadCanBeCleared) {
    constexpr std::size_t MostBoards = 25'000;
    auto entries = packTable();
    ASSERT_GE(entries.size(), 100U);
    if (TUMBLO_SLOW_BUILD) {
        entries.resize(25); // the first series
    }
    long positions = 0;
    long proven = 0;
    long tooBig = 0;
    long sealedOnly = 0;
    for (const PackEntry& entry : entries) {
        const TLevel start = PushRunner().settle(*loadLevelFile((PackDir / entry.file).string()));
        const StoneCodes codes(start);
        const StoneRuns runs(codes.toFast(start));
        PushBound bound(runs, codes.count());
        const SealedStones sealed(runs, StoneCodes::wallsOf(start), codes.planes());
        ExhaustiveSearch search(start);
        std::set<decltype(TLevel::cells)> boards;
        for (const TLevel& first : afterEveryPush(start)) {
            boards.insert(first.cells);
            for (const TLevel& second : afterEveryPush(first)) {
                boards.insert(second.cells);
            }
        }
        for (const auto& cells : boards) {
            TLevel board;
            board.cells = cells;
            const PlaneBoard planes = codes.toPlanes(board);
            const bool noPartner = !bound(planes).has_value();
            const bool isSealed = sealed.any(planes);
            ++positions;
            if (!noPartner && !isSealed) {
                continue;
            }
            sealedOnly += noPartner ? 0 : 1;
            const auto clears = search.clears(board, MostBoards);
            if (!clears) {
                ++tooBig;
                continue;
            }
            ++proven;
            ASSERT_FALSE(*clears) << entry.file << (noPartner ? ", no partner" : ", sealed") << ":"
                                  << testing::PrintToString(board);
        }
    }
    std::printf("%ld positions, %ld called dead (%ld by sealed stones alone): %ld proven so, "
                "%ld too big to search\n",
                positions, proven + tooBig, sealedOnly, proven, tooBig);
    // The sample must hold dead positions of both kinds.
    EXPECT_GT(proven, 100);
    EXPECT_GT(sealedOnly, 0);
}

} // namespace
