// Packed boards: every board comes back whole, and a push repacked from the
// board it started from packs as the board packed from scratch.

#include "solver/board_packing.h"
#include "solver/fast_rules.h"
#include "solver/push_runner.h"
#include "tests/support/random_boards.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace tumblo;

namespace {

using Words = std::array<std::uint64_t, BoardPacking::MaxWords>;

// Random boards with up to 40 codes: up to 15 take four bits a cell at
// most, more take five or six; with six a long run needs two fields.
TEST(BoardPacking, UnpacksWhatItPackedAndRepacksPushesLikeNewBoards) {
    RandomBoards boards(3, 40);
    int wide = 0; // boards with more than 15 codes
    for (int n = 0; n < 3000; ++n) {
        const TLevel start = PushRunner().settle(boards.next());
        const StoneCodes codes(start);
        const FastBoard board = codes.toFast(start);
        const StoneRuns runs(board);
        const BoardPacking packing(board, runs, codes.count());
        wide += codes.count() > 15 ? 1 : 0;
        SCOPED_TRACE(testing::Message() << "board " << n << ", " << codes.count() << " codes");

        Words packed{};
        packing.pack(board, packed.data());
        FastBoard unpacked;
        const int stones = packing.unpack(packed.data(), unpacked);
        ASSERT_EQ(unpacked, board);
        ASSERT_EQ(stones, countStones(start));

        // Every push from it, repacked from its packed board.
        for (const StoneRuns::Run& run : runs.runs()) {
            for (int index = run.bottom; FastBoard::isStone(board[index]); --index) {
                for (const int step : {FastBoard::Left, FastBoard::Right}) {
                    if (board[index + step] != FastBoard::Empty) {
                        continue;
                    }
                    FastBoard pushed = board;
                    const PushOutcome outcome = pushFast(pushed, index, step);
                    Words repacked{};
                    packing.pack(pushed, packed.data(), outcome.columns, repacked.data());
                    Words fresh{};
                    packing.pack(pushed, fresh.data());
                    ASSERT_EQ(repacked, fresh) << "push from " << index << " by " << step;
                    packing.unpack(fresh.data(), unpacked);
                    ASSERT_EQ(unpacked, pushed);
                }
            }
        }
    }
    EXPECT_GT(wide, 1000);
}

} // namespace
