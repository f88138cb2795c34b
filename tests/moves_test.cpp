/*
 * Drives the game's key handling through pressKeyAndReport, and once through the plain pressKey,
 * on a GameState whose host is a RecordingHost. That host logs each sound, message and redraw in
 * order and keeps a copy of each redrawn board. Each test builds a board, places the cursor, may
 * set Selected, presses keys, then checks the board, cursor, selection, the logged calls and the
 * KeyReport. Boards are 10 columns by 12 rows numbered from 1, and bottomRows fills the lowest
 * rows and leaves the rest blank. The cases cover cursor moves, picking up and putting down,
 * pushes that drop and dissolve stones, settling chains, the win sequence and restart.
 */
#include "game/level_file.h"
#include "game/moves.h"

#include "tests/support/level_helpers.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

using namespace tumblo;

namespace {

// A still board: the worked example's "4" stones plus a lone "1" in the
// bottom-right cell, so clearing the "4"s does not win.
const TLevel pushExample = bottomRows(
    {"   4      ", "   #      ", "   4 4    ", "   #4#    ", "    #    1", "          "});

// Fixture holding one game state, its recording host and the report of the latest press; each test
// calls start before pressing.
class KeyHandler : public ::testing::Test {
  protected:
    // Sets both Board and StartBoard to the level, because the win sequence and restart put
    // StartBoard back; a stale StartBoard would make those checks compare against the wrong
    // layout.
    void start(const TLevel& level, int col, int row) {
        state.Board = level;
        state.StartBoard = level;
        state.CursorCol = col;
        state.CursorRow = row;
    }
    // Through the reporting press, so every test of the host's calls also
    // shows that asking for the report changes none of them.
    void press(std::uint16_t key) { report = pressKeyAndReport(state, host, key); }

    GameState state;
    RecordingHost host;
    KeyReport report;
};

} // namespace

// Arrows, Space and an ordinary letter are all swallowed in editor mode: the host gets no call at
// all, not even a redraw, and board, cursor and selection stay as set.
TEST_F(KeyHandler, EditorModeIgnoresEveryKey) {
    start(pushExample, 4, 7);
    state.Selected = true;
    state.EditorMode = true;
    for (std::uint16_t key :
         {vk::Space, vk::Left, vk::Up, vk::Right, vk::Down, std::uint16_t{65}}) {
        press(key);
    }
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(state.Board, pushExample);
    EXPECT_EQ(state.CursorCol, 4);
    EXPECT_TRUE(state.Selected);
}

TEST_F(KeyHandler, SpacePicksUpOnlyStonesAndPutsDownAnywhere) {
    struct Case {
        int col, row;
        bool selectedBefore, selectedAfter;
    };
    // Coordinates are (column, row) on pushExample: (4,7) holds the top 4, (4,8) is the wall under
    // it and (5,7) is blank; putting down is tried on the stone's own cell.
    const Case cases[] = {
        {4, 7, false, true},  // a stone
        {4, 8, false, false}, // a wall
        {5, 7, false, false}, // a blank
        {4, 7, true, false},  // put down
    };
    for (const auto& c : cases) {
        start(pushExample, c.col, c.row);
        state.Selected = c.selectedBefore;
        host.calls.clear();
        press(vk::Space);
        EXPECT_EQ(state.Selected, c.selectedAfter) << c.col << "," << c.row;
        // Settled and redrawn all the same, without a sound.
        EXPECT_EQ(host.calls, (Calls{"redraw", "redraw", "redraw"}));
    }
}

TEST_F(KeyHandler, ArrowsMoveTheCursorAndStopAtTheEdges) {
    struct Case {
        int col, row;
        bool selected;
        std::uint16_t key;
        int colAfter, rowAfter;
    };
    // The first four cases move one cell each way from (5,6). The next four start on an edge
    // (column 1 or 10, row 1 or 12) and stay put. The last two show that Up and Down with a stone
    // picked up leave the cursor where it is, yet every press still opens with the move sound and
    // makes four calls.
    const Case cases[] = {
        {5, 6, false, vk::Up, 5, 5},   {5, 6, false, vk::Down, 5, 7},
        {5, 6, false, vk::Left, 4, 6}, {5, 6, false, vk::Right, 6, 6},
        {1, 3, false, vk::Left, 1, 3}, {10, 3, false, vk::Right, 10, 3},
        {3, 1, false, vk::Up, 3, 1},   {3, 12, false, vk::Down, 3, 12},
        {4, 7, true, vk::Up, 4, 7},    {4, 7, true, vk::Down, 4, 7},
    };
    for (const auto& c : cases) {
        // A still board: each stone rests on a wall or the bottom row and no equal stones touch,
        // so settling changes nothing and only the cursor varies.
        start(TLevel::fromRows({"1         ", "#         ", "          ", "          ",
                                "          ", "          ", "   4      ", "   #      ",
                                "          ", "          ", "          ", "         1"}),
              c.col, c.row);
        state.Selected = c.selected;
        host.calls.clear();
        press(c.key);
        EXPECT_EQ(state.CursorCol, c.colAfter) << c.col << "," << c.row << " key " << c.key;
        EXPECT_EQ(state.CursorRow, c.rowAfter) << c.col << "," << c.row << " key " << c.key;
        EXPECT_EQ(host.calls.front(), "sound move");
        EXPECT_EQ(host.calls.size(), 4u);
    }
}

TEST_F(KeyHandler, OtherKeysOnlySettleCountAndRedraw) {
    // The 2 at (3,1) falls onto the 2 at (3,11) and both dissolve while the key is handled,
    // leaving the 3 as the one stone. The expected calls show that fall as a single redraw before
    // the solve sound, unlike a push's drop, which is drawn row by row.
    start(TLevel::fromRows({"  2       ", "          ", "          ", "          ", "          ",
                            "          ", "          ", "          ", "          ", "          ",
                            "  2   3   ", "##########"}),
          5, 6);
    press(65); // "A"
    EXPECT_EQ(state.CursorCol, 5);
    EXPECT_EQ(state.CursorRow, 6);
    EXPECT_EQ(report.stonesLeft, 1);
    EXPECT_EQ(host.calls, (Calls{"redraw", "sound solve", "redraw", "redraw"}));
}

TEST_F(KeyHandler, WorkedExamplePushDropsAndTakesFourStones) {
    // Traced: the 4 at (4,7) is pushed to (5,7) and falls past the blanks at (5,8) and (5,9). It
    // stops at (5,9) on the 4 at (5,10), two rows down, and touches the 4s at (4,9), (5,10) and
    // (6,9), so all four 4s go and only the 1 at (10,11) is left.
    start(pushExample, 4, 7);
    press(vk::Space);
    // The pick-up press's own calls and pictures are cleared so that only the push is checked.
    host.calls.clear();
    host.redrawn.clear();
    press(vk::Right);

    // The move sound comes first, then one redraw for each of the two rows of drop, then the solve
    // sound and three closing redraws.
    EXPECT_EQ(host.calls, (Calls{"sound move", "redraw", "redraw", "sound solve", "redraw",
                                 "redraw", "redraw"}));
    // One picture per row of the drop, the stone under the cursor.
    EXPECT_EQ(host.redrawn[0].at(5, 8), '4');
    EXPECT_EQ(host.redrawn[1].at(5, 9), '4');
    // The cursor follows the stone to where it landed, and the selection ends because the stone it
    // held has dissolved.
    EXPECT_EQ(state.CursorCol, 5);
    EXPECT_EQ(state.CursorRow, 9);
    EXPECT_FALSE(state.Selected);
    EXPECT_EQ(countStones(state.Board), 1);
    EXPECT_EQ(report.stonesLeft, 1);
}

TEST_F(KeyHandler, ReportTellsTheDropAndTheStonesThePushedStoneMet) {
    start(pushExample, 4, 7);
    press(vk::Space);
    // A pick-up moves no stone, so its report carries no push.
    EXPECT_FALSE(report.push);
    press(vk::Right);

    ASSERT_TRUE(report.push);
    EXPECT_EQ(report.push->from, (Cell{4, 7}));
    EXPECT_EQ(report.push->landing, (Cell{5, 9}));
    EXPECT_EQ(report.push->droppedRows, 2);
    // The dissolved cells are listed as the report gives them here, by column and then by row,
    // which the comparison with a fixed vector depends on.
    EXPECT_EQ(report.push->dissolved, (std::vector<Cell>{{4, 9}, {5, 9}, {5, 10}, {6, 9}}));
    // Nothing falls once the four stones are gone, so there is no settling round.
    EXPECT_TRUE(report.rounds.empty());
    EXPECT_EQ(report.effects, (std::vector<StartedEffect>{{Effect::move, EffectMoment::key},
                                                          {Effect::solve, EffectMoment::push}}));
    EXPECT_EQ(report.still, state.Board);
    EXPECT_EQ(report.stonesLeft, 1);
    EXPECT_FALSE(report.won);
}

TEST_F(KeyHandler, ReportTellsEachSettlingRoundOfAChainThatWins) {
    // Traced on rows 10 to 12: the 1 at (3,11) is pushed to (4,11) and drops no rows because the
    // wall row is under it, then dissolves with the 1 at (5,11). The 2 at (5,10) falls one row to
    // (5,11) and dissolves with the 2 at (6,11), which clears the board.
    start(bottomRows({"    2     ", "  1 12    ", "##########"}), 3, 11);
    state.Selected = true;
    press(vk::Right);

    ASSERT_TRUE(report.push);
    EXPECT_EQ(report.push->droppedRows, 0);
    EXPECT_EQ(report.push->dissolved, (std::vector<Cell>{{4, 11}, {5, 11}}));
    ASSERT_EQ(report.rounds.size(), 1u);
    // A Fall reads as column, the row it left, the row it reached.
    EXPECT_EQ(report.rounds[0].fell, (std::vector<Fall>{{5, 10, 11}}));
    EXPECT_EQ(report.rounds[0].dissolved, (std::vector<Cell>{{5, 11}, {6, 11}}));
    // Each effect with its moment: the second solve as the first settling
    // round dissolved its stones.
    EXPECT_EQ(report.effects, (std::vector<StartedEffect>{{Effect::move, EffectMoment::key},
                                                          {Effect::solve, EffectMoment::push},
                                                          {Effect::solve, EffectMoment::round, 0},
                                                          {Effect::win, EffectMoment::still}}));
    // The cleared board, not the start layout the win puts back.
    EXPECT_EQ(report.still, bottomRows({"          ", "          ", "##########"}));
    EXPECT_EQ(report.stonesLeft, 0);
    EXPECT_TRUE(report.won);
}

// The plain press and the reporting one, from the same state, make the same
// calls and leave the same state; a refused push reports no push.
TEST(KeyReport, AskingForItChangesNothing) {
    // Each case starts selected on the stone at (col, row) and presses key once; pushed says
    // whether the report must hold a push.
    struct Case {
        const char* what;
        TLevel board;
        int col, row;
        std::uint16_t key;
        bool pushed;
    };
    // In the refused case the 3 at (2,11) faces the wall at (1,11) on its left.
    const Case cases[] = {
        {"push that takes four stones", pushExample, 4, 7, vk::Right, true},
        {"chain that wins", bottomRows({"    2     ", "  1 12    ", "##########"}), 3, 11,
         vk::Right, true},
        {"refused push", bottomRows({"#32       ", "##########"}), 2, 11, vk::Left, false},
    };
    for (const Case& c : cases) {
        GameState plain;
        plain.Board = plain.StartBoard = c.board;
        plain.CursorCol = c.col;
        plain.CursorRow = c.row;
        plain.Selected = true;
        // Copied before either press so both handlers start from identical states with identical
        // empty hosts.
        GameState reported = plain;
        RecordingHost plainHost;
        RecordingHost reportedHost;
        pressKey(plain, plainHost, c.key);
        const KeyReport report = pressKeyAndReport(reported, reportedHost, c.key);
        EXPECT_EQ(reportedHost.calls, plainHost.calls) << c.what;
        EXPECT_EQ(reportedHost.redrawn, plainHost.redrawn) << c.what;
        EXPECT_EQ(reported.Board, plain.Board) << c.what;
        EXPECT_EQ(reported.CursorCol, plain.CursorCol) << c.what;
        EXPECT_EQ(reported.CursorRow, plain.CursorRow) << c.what;
        EXPECT_EQ(reported.Selected, plain.Selected) << c.what;
        EXPECT_EQ(report.push.has_value(), c.pushed) << c.what;
    }
}

TEST_F(KeyHandler, PushIntoAnythingButABlankIsRefused) {
    // The 3 at (2,11) has the wall at (1,11) on its left and the 2 at (3,11) on its right, so
    // neither direction offers a blank.
    const TLevel level = bottomRows({"#32       ", "##########"});
    for (std::uint16_t key : {vk::Left, vk::Right}) {
        start(level, 2, 11);
        state.Selected = true;
        host.calls.clear();
        press(key);
        EXPECT_EQ(state.Board, level);
        EXPECT_EQ(state.CursorCol, 2);
        EXPECT_TRUE(state.Selected);
        // A refused push still sounds the move and redraws three times, like a plain cursor move.
        EXPECT_EQ(host.calls, (Calls{"sound move", "redraw", "redraw", "redraw"}));
    }
}

TEST_F(KeyHandler, PushedStoneLandsAloneInTheBottomRightCell) {
    // The 1 at (9,2) sits on the wall at (9,3). Pushed right to (10,2), it has nothing under it
    // down to the bottom row, so it falls ten rows to (10,12), far from the other 1, and nothing
    // dissolves.
    start(TLevel::fromRows({"          ", "        1 ", "        # ", "          ", "          ",
                            "          ", "          ", "          ", "          ", "          ",
                            "          ", "  1       "}),
          9, 2);
    state.Selected = true;
    press(vk::Right);
    // Ten rows of drop, one picture each, then settling and the last redraw.
    EXPECT_EQ(host.calls.size(), 1u + 10u + 3u);
    // With nothing dissolved the stone stays picked up, and the cursor follows it to (10,12).
    EXPECT_EQ(state.Board.at(10, 12), '1');
    EXPECT_EQ(state.CursorCol, 10);
    EXPECT_EQ(state.CursorRow, 12);
    EXPECT_TRUE(state.Selected);
}

TEST_F(KeyHandler, EdgeStopsAPickedUpStoneWithoutPushing) {
    // Column 1 is the left edge, so Left has no cell to push into, and cursor, stone and selection
    // all stay.
    start(bottomRows({"1        2", "##########"}), 1, 11);
    state.Selected = true;
    press(vk::Left);
    EXPECT_EQ(state.CursorCol, 1);
    EXPECT_EQ(state.Board.at(1, 11), '1');
    EXPECT_TRUE(state.Selected);
}

TEST_F(KeyHandler, PickedUpStoneFallingAwayEndsTheSelection) {
    // The board is not still: the "2" pair under the "1" dissolves at the
    // first key, the "1" falls out of the cursor's cell.
    start(bottomRows({"    1     ", "    22    ", "    ##    ", "          ", "          ",
                      "          ", "          ", "          "}),
          5, 5);
    // Settling runs before Space is handled, so the pick-up finds (5,5) already blank and selects
    // nothing; the 1 now rests at (5,6) on the walls of row 7.
    press(vk::Space);
    EXPECT_EQ(state.Board.at(5, 6), '1');
    EXPECT_EQ(state.Board.at(5, 5), Blank);
    EXPECT_FALSE(state.Selected);

    // So Right only moves the cursor: no blank is pushed, no "solve".
    host.calls.clear();
    press(vk::Right);
    EXPECT_EQ(state.CursorCol, 6);
    EXPECT_EQ(host.calls, (Calls{"sound move", "redraw", "redraw", "redraw"}));
}

namespace {

// Two 3s at (3,11) and (5,11) with one blank between them: pushing the left one right makes them
// touch and clears the board.
const TLevel lastPair = bottomRows({"  3 3     ", "##########"});

} // namespace

TEST_F(KeyHandler, WinSequenceRunsInOrderAndPutsBackTheStartLayout) {
    start(lastPair, 3, 11);
    press(vk::Space);
    host.calls.clear();
    host.redrawn.clear();
    press(vk::Right);

    // There are no drop redraws because the pushed 3 lands at once. Three redraws follow the
    // solve, then the win sound and message, then two redraws for the start layout put back.
    EXPECT_EQ(host.calls, (Calls{"sound move", "sound solve", "redraw", "redraw", "redraw",
                                 "sound win", "message Gewonnen", "redraw", "redraw"}));
    EXPECT_EQ(host.lastMessageText, "Glückwunsch! Sie haben das Level gelöst !!!");
    EXPECT_EQ(host.lastMessageIcon, MessageIcon::information);
    EXPECT_EQ(report.stonesLeft, 0);
    EXPECT_TRUE(report.won);
    EXPECT_EQ(state.Board, lastPair);
    // The third picture is the cleared board shown with the win, and the fourth is the start
    // layout put back.
    EXPECT_EQ(host.redrawn[2], bottomRows({"##########"}));
    EXPECT_EQ(host.redrawn[3], lastPair);
    // The cursor stays where the last stone went.
    EXPECT_EQ(state.CursorCol, 4);
    EXPECT_EQ(state.CursorRow, 11);
}

TEST_F(KeyHandler, LevelWithoutStonesIsSolvedAtTheFirstKeyOfAnyKind) {
    // Walls around the edge and not one stone, so the stone count is already zero.
    const TLevel empty = TLevel::fromRows({"##########", "#        #", "#        #", "#        #",
                                           "#        #", "#        #", "#        #", "#        #",
                                           "#        #", "#        #", "#        #", "##########"});
    start(empty, 5, 6);
    // Key 16 is neither an arrow nor Space, yet the win sequence runs while it is handled; nothing
    // dissolves, so there is no solve sound.
    press(16); // Shift
    EXPECT_EQ(host.calls, (Calls{"redraw", "redraw", "redraw", "sound win", "message Gewonnen",
                                 "redraw", "redraw"}));
}

TEST_F(KeyHandler, RestartBringsBackTheStartLayout) {
    start(pushExample, 4, 7);
    press(vk::Space);
    press(vk::Right);
    // Editor mode, palette index and selection are set after the push to show which fields restart
    // leaves alone and which it resets.
    state.EditorMode = true;
    state.PaletteIndex = 7;
    state.Selected = true;
    host.calls.clear();

    restart(state, host);
    EXPECT_EQ(state.Board, pushExample);
    // The cursor returns to (5,6) and the selection ends, while editor mode and palette index
    // survive; restart makes one redraw and no sound.
    EXPECT_EQ(state.CursorCol, 5);
    EXPECT_EQ(state.CursorRow, 6);
    EXPECT_FALSE(state.Selected);
    EXPECT_TRUE(state.EditorMode);
    EXPECT_EQ(state.PaletteIndex, 7);
    EXPECT_EQ(host.calls, (Calls{"redraw"}));
}
