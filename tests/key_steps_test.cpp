/*
 * Tests keyStages, which turns one key press into the stages a player sees: slides, falls and
 * dissolves. Each stage lists the moves or dissolved cells it applies and the board once it is
 * done. The sound effects are tied to stage indexes. play drives a real GameState with a NullHost
 * through several keys, and keeps only the board before the last key and that key's report, so
 * earlier keys just set the position up.
 */
#include "game/key_steps.h"
#include "game/moves.h"

#include "tests/support/level_helpers.h"

#include <gtest/gtest.h>

using namespace tumblo;

namespace {

// before is the board just ahead of the last key, which is what keyStages starts from.
struct Played {
    TLevel before;
    KeyReport report;
    std::vector<KeyStep> steps;
    std::vector<StagedEffect> effects;
};

// Presses `keys` from cursor (col, row) on `level`; the steps of the last.
Played play(const TLevel& level, int col, int row, std::initializer_list<std::uint16_t> keys) {
    GameState state;
    state.Board = state.StartBoard = level;
    state.CursorCol = col;
    state.CursorRow = row;
    NullHost host;
    Played played;
    for (const auto key : keys) {
        // Overwritten on each key, so the stages describe the last key alone.
        played.before = state.Board;
        played.report = pressKeyAndReport(state, host, key);
    }
    KeyStages stages = keyStages(played.before, played.report);
    played.steps = std::move(stages.steps);
    played.effects = std::move(stages.effects);
    return played;
}

std::vector<StepKind> kinds(const std::vector<KeyStep>& steps) {
    std::vector<StepKind> out;
    for (const auto& step : steps) {
        out.push_back(step.kind);
    }
    return out;
}

} // namespace

TEST(KeySteps, APushSlidesDropsDissolvesAndSetsOffAChain) {
    // The "1" pushed left drops two rows beside the other "1"; the "2" that
    // stood on that one falls onto the lower "2" in a second round.
    const TLevel level = bottomRows({
        "   1      ",
        " 2 #      ",
        " 1        ",
        " 2#  3    ",
        " #   #    ",
        "##########",
    });
    // bottomRows sets the last given row on row 12, so the "1" starts at (4,7) on the wall at
    // (4,8). Sliding left to (3,7) it falls to (3,9), above the wall at (3,10), and dissolves with
    // the "1" at (2,9). The "2" at (2,8) then falls onto the "2" at (2,10).
    const Played played = play(level, 4, 7, {vk::Space, vk::Left});
    ASSERT_TRUE(played.report.push);
    EXPECT_EQ(kinds(played.steps), (std::vector{StepKind::slide, StepKind::fall, StepKind::dissolve,
                                                StepKind::fall, StepKind::dissolve}));
    // Each stage shows where the stones are once it is done.
    EXPECT_EQ(played.steps[0].moves, (std::vector<Move>{{{4, 7}, {3, 7}}}));
    EXPECT_EQ(played.steps[0].board.at(3, 7), '1');
    EXPECT_EQ(played.steps[1].moves, (std::vector<Move>{{{3, 7}, {3, 9}}}));
    EXPECT_EQ(played.steps[2].dissolved, (std::vector<Cell>{{2, 9}, {3, 9}}));
    EXPECT_EQ(played.steps[3].moves, (std::vector<Move>{{{2, 8}, {2, 9}}}));
    EXPECT_EQ(played.steps[4].dissolved, (std::vector<Cell>{{2, 9}, {2, 10}}));
    EXPECT_EQ(played.steps.back().board, played.report.still);
    EXPECT_EQ(played.steps.back().board,
              bottomRows({"   #      ", "          ", "  #  3    ", " #   #    ", "##########"}));
    // The move sound starts with the slide, each solve sound with the
    // dissolving it belongs to.
    EXPECT_EQ(played.effects, (std::vector<StagedEffect>{
                                  {Effect::move, 0}, {Effect::solve, 2}, {Effect::solve, 4}}));
}

TEST(KeySteps, TheWinSoundsOnceEveryStageIsShown) {
    const TLevel level = bottomRows({"  3 3     ", "##########"});
    // The "3" at (3,11) moves right to (4,11), beside the "3" at (5,11). The win effect's index,
    // 2, equals the number of stages, so it comes after the last one.
    const Played played = play(level, 3, 11, {vk::Space, vk::Right});
    EXPECT_EQ(kinds(played.steps), (std::vector{StepKind::slide, StepKind::dissolve}));
    EXPECT_EQ(played.effects,
              (std::vector<StagedEffect>{{Effect::move, 0}, {Effect::solve, 1}, {Effect::win, 2}}));
}

TEST(KeySteps, EveryStageFollowsFromTheOneBefore) {
    const TLevel level = bottomRows({
        "  1       ",
        "  2 #     ",
        "  3 # 2   ",
        "  4 1 #3  ",
        "#####4####",
    });
    const Played played = play(level, 3, 8, {vk::Space, vk::Right});
    ASSERT_FALSE(played.steps.empty());
    TLevel board = played.before;
    for (const KeyStep& step : played.steps) {
        // All sources are cleared before any destination is written, so a stone moving into a cell
        // another stone leaves is not wiped out.
        TLevel expected = board;
        for (const Move& move : step.moves) {
            expected.at(move.from.col, move.from.row) = Blank;
        }
        for (const Move& move : step.moves) {
            expected.at(move.to.col, move.to.row) = board.at(move.from.col, move.from.row);
            EXPECT_TRUE(isStone(expected.at(move.to.col, move.to.row)));
        }
        for (const Cell& cell : step.dissolved) {
            // Checked on the board before the stage: a dissolve may only remove cells that held
            // stones.
            EXPECT_TRUE(isStone(board.at(cell.col, cell.row)));
            expected.at(cell.col, cell.row) = Blank;
        }
        EXPECT_EQ(step.board, expected);
        board = step.board;
    }
    EXPECT_EQ(board, played.report.still);
}

TEST(KeySteps, AKeyThatMovesNoStoneHasNoStages) {
    const TLevel level = bottomRows({"  12      ", "##########"});
    // Down only moves the cursor, yet it still gives the move effect at index 0.
    const Played moved = play(level, 5, 6, {vk::Down});
    EXPECT_TRUE(moved.steps.empty());
    // Its sound has no stage to wait for.
    EXPECT_EQ(moved.effects, (std::vector<StagedEffect>{{Effect::move, 0}}));
    // Moving the "1" at (3,11) right runs into the "2" at (4,11), so nothing moves.
    EXPECT_TRUE(play(level, 3, 11, {vk::Space, vk::Right}).steps.empty()); // refused
}

TEST(KeySteps, StonesPaintedInTheAirFallAtTheNextKey) {
    TLevel level = bottomRows({"          ", "##########"});
    // Nothing holds up the stone at (6,2), and Right only moves the cursor, so the fall comes from
    // the board itself: one stage dropping the stone to (6,11), above the floor.
    level.at(6, 2) = '5';
    const Played played = play(level, 1, 1, {vk::Right});
    EXPECT_EQ(kinds(played.steps), (std::vector{StepKind::fall}));
    EXPECT_EQ(played.steps[0].moves, (std::vector<Move>{{{6, 2}, {6, 11}}}));
}
