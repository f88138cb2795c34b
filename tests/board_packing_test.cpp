// Packed boards: every board comes back whole, and a push repacked from the
// board it started from packs as the board packed from scratch.

#include "solver/board_packing.h"
#include "solver/plane_rules.h"
#include "solver/push_runner.h"
#include "tests/support/random_boards.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace tumblo;

namespace {

using Words = std::array<std::uint64_t, BoardPacking::MaxWords>;

// Random boards with up to 40 codes: up to 15 take four planes at most, more
// take five or six; with six a long run needs two fields.
TEST(BoardPacking, UnpacksWhatItPackedAndRepacksPushesLikeNewBoards) {
    RandomBoards boards(3, 40);
    int wide = 0; // boards with more than 15 codes
    for (int n = 0; n < 3000; ++n) {
        const TLevel start = PushRunner().settle(boards.next());
        const StoneCodes codes(start);
        const PlaneRules rules(StoneCodes::wallsOf(start), codes.planes());
        const PlaneBoard board = codes.toPlanes(start);
        const StoneRuns runs(codes.toFast(start));
        const BoardPacking packing(runs, codes.planes());
        wide += codes.count() > 15 ? 1 : 0;
        SCOPED_TRACE(testing::Message() << "board " << n << ", " << codes.count() << " codes");

        Words packed{};
        packing.pack(board, packed.data());
        PlaneBoard unpacked;
        packing.unpack(packed.data(), unpacked);
        ASSERT_EQ(unpacked, board);

        // Every push from it, repacked from its packed board.
        const Plane stones = rules.stones(board);
        for (Plane from = stones; from.any(); from.dropFirst()) {
            const int bit = from.first();
            for (const int side : {-1, 1}) {
                const int col = Plane::colOf(bit) + side;
                const int target = Plane::bitOf(col, Plane::rowOf(bit));
                if (col < 1 || col > Columns || stones.has(target) || rules.walls().has(target)) {
                    continue;
                }
                PlaneBoard pushed = board;
                const PushOutcome outcome = rules.push(pushed, bit, side);
                Words repacked{};
                packing.pack(pushed, packed.data(), outcome.columns, repacked.data());
                Words fresh{};
                packing.pack(pushed, fresh.data());
                ASSERT_EQ(repacked, fresh) << "push from " << bit << " by " << side;
                packing.unpack(fresh.data(), unpacked);
                ASSERT_EQ(unpacked, pushed);
            }
        }
    }
    EXPECT_GT(wide, 1000);
}

} // namespace
