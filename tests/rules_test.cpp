/*
 * Checks settle, which lets stones fall and dissolves touching equal ones, by the board it leaves,
 * the host calls it makes and the boards it passes to redraw; RecordingHost records both. The
 * recorded calls show each cycle as a redraw, then one "sound solve" for each set of stones that
 * dissolves, then a second redraw. A cycle where nothing dissolves therefore records just the two
 * redraws. Further tests check neighbourCheck on its own and how settle ends a selection: only
 * when the selected stone dissolves or falls out of the cursor's cell. Positions are column then
 * row, counted from 1, with row 12 at the bottom.
 */
#include "game/rules.h"

#include "tests/support/level_helpers.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

using namespace tumblo;

namespace {

// One settle example: the board before, the board settle must leave and the exact host calls in
// order.
struct SettleCase {
    const char* name;
    TLevel before;
    TLevel after;
    Calls calls;
};

// What a settle that dissolves nothing records: two redraws and no sound, as in the falling, the
// walled-apart and the edge examples.
const Calls oneQuietCycle{"redraw", "redraw"};

// Walls under every column keep the examples still except where they mean
// to move.
const SettleCase settleCases[] = {
    {"RunOfThreeLeavesTheRightOne",
     bottomRows({"  222     ", "##########"}),
     bottomRows({"    2     ", "##########"}),
     {"redraw", "sound solve", "redraw"}},
    {"VerticalThreeLeavesTheBottomOne",
     bottomRows({"    3     ", "    3     ", "    3     ", "##########"}),
     bottomRows({"    3     ", "##########"}),
     {"redraw", "sound solve", "redraw"}},
    {"FourInALineGoAsTwoPairs",
     bottomRows({"  4444    ", "##########"}),
     bottomRows({"##########"}),
     {"redraw", "sound solve", "sound solve", "redraw"}},
    {"OfFiveTheLastRemains",
     bottomRows({"  55555   ", "##########"}),
     bottomRows({"      5   ", "##########"}),
     {"redraw", "sound solve", "sound solve", "redraw"}},
    {"PlusOfFiveTakesTwoCycles",
     bottomRows({"    2     ", "   222    ", "   #2#    ", "   ###    ", "          "}),
     bottomRows({"   # #    ", "   ###    ", "          "}),
     {"redraw", "sound solve", "redraw", "redraw", "sound solve", "redraw"}},
    {"ChainDissolvesInTheSecondCycle",
     bottomRows({"    3     ", "    1     ", "    13    ", "    ##    ", "          "}),
     bottomRows({"    ##    ", "          "}),
     {"redraw", "sound solve", "redraw", "redraw", "sound solve", "redraw"}},
    {"LWithCornerFirstGoesAtOnce",
     bottomRows({"  66      ", "  6#      ", "##########"}),
     bottomRows({"   #      ", "##########"}),
     {"redraw", "sound solve", "redraw"}},
    {"LWithEndFirstLeavesTheOtherEnd",
     bottomRows({"  7       ", "  77      ", "##########"}),
     bottomRows({"   7      ", "##########"}),
     {"redraw", "sound solve", "redraw"}},
    {"StoneFallsThroughAGapOntoTheFirstObstacle",
     TLevel::fromRows({"  1    8  ", "          ", "  #       ", "          ", "          ",
                       "          ", "       2  ", "          ", "          ", "          ",
                       "          ", "          "}),
     TLevel::fromRows({"          ", "  1       ", "  #       ", "          ", "          ",
                       "          ", "          ", "          ", "          ", "          ",
                       "       8  ", "       2  "}),
     oneQuietCycle},
    {"WallsAndDiagonalsKeepEqualStonesApart",
     bottomRows({"     3    ", "1#1  #3   ", "##########"}),
     bottomRows({"     3    ", "1#1  #3   ", "##########"}), oneQuietCycle},
    {"UnknownCodesFallAndDissolveWallsNeverMove",
     TLevel::fromRows({"  9     # ", "          ", "          ", "          ", "          ",
                       "          ", "          ", "          ", "          ", "          ",
                       "  9      A", "##########"}),
     TLevel::fromRows({"        # ", "          ", "          ", "          ", "          ",
                       "          ", "          ", "          ", "          ", "          ",
                       "         A", "##########"}),
     {"redraw", "sound solve", "redraw"}},
    {"EdgeCellsHaveOnlyInsideNeighbours",
     TLevel::fromRows({"1        1", "#        #", "          ", "          ", "          ",
                       "          ", "          ", "          ", "          ", "          ",
                       "          ", "1        1"}),
     TLevel::fromRows({"1        1", "#        #", "          ", "          ", "          ",
                       "          ", "          ", "          ", "          ", "          ",
                       "          ", "1        1"}),
     oneQuietCycle},
};

// Lets gtest print a failing example by its name instead of the struct's bytes.
void PrintTo(const SettleCase& c, std::ostream* out) {
    *out << c.name;
}

class Settling : public ::testing::TestWithParam<SettleCase> {};

} // namespace

// Each example runs settle on a fresh state that has only its board set, with no cursor or
// selection.
TEST_P(Settling, LeavesTheExpectedBoardAndCalls) {
    const auto& c = GetParam();
    GameState state;
    state.Board = c.before;
    RecordingHost host;
    settle(state, host);
    EXPECT_EQ(state.Board, c.after);
    EXPECT_EQ(host.calls, c.calls);
    // The last board handed to redraw must be the final one, so the display never stops on an
    // earlier stage.
    EXPECT_EQ(host.redrawn.back(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Examples, Settling, ::testing::ValuesIn(settleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses settleCases[5], "ChainDissolvesInTheSecondCycle". Its four redraws show, in turn: the board
// before anything dissolves, after the two 1s go, after the 3 falls beside the other 3, and after
// the two 3s go.
TEST(Settling, RedrawsShowEachStageOfTheChain) {
    GameState state;
    state.Board = settleCases[5].before;
    RecordingHost host;
    settle(state, host);
    // Asserting the count first stops the test before the indexing below could run past the end.
    ASSERT_EQ(host.redrawn.size(), 4u);
    // After the first dissolve the "3" still hangs in row 8; after the
    // second gravity phase it has come down to row 10.
    EXPECT_EQ(host.redrawn[1].at(5, 8), '3');
    EXPECT_EQ(host.redrawn[2].at(5, 10), '3');
    EXPECT_EQ(host.redrawn[2].at(5, 8), Blank);
}

// In a plus of 2s centred on (5, 6), the first call blanks the four arms, which match the centre,
// and reports true. The second call on the same centre finds no matching neighbour left and
// reports false.
TEST(NeighbourCheck, BlanksMatchingNeighboursButNotTheCentre) {
    GameState state;
    state.Board = bottomRows({"    2     ", "   222    ", "    2     ", "          ", "          ",
                              "          ", "          ", "          "});
    EXPECT_TRUE(neighbourCheck(state.Board, 5, 6));
    // One stone left means only the four arms were blanked.
    EXPECT_EQ(countStones(state.Board), 1);
    EXPECT_EQ(state.Board.at(5, 6), '2');

    EXPECT_FALSE(neighbourCheck(state.Board, 5, 6));
}

namespace {

// "1" pair at (4, 11)-(5, 11) on walls; the cursor and selection vary.
struct SelectionCase {
    const char* name;
    int col;
    int row;
    bool selectedAfter;
};

void PrintTo(const SelectionCase& c, std::ostream* out) {
    *out << c.name;
}

class SelectionWhileSettling : public ::testing::TestWithParam<SelectionCase> {};

// The 1s at (4, 11) and (5, 11) dissolve and the 2 at (8, 11) stays. So the selection survives
// only with the cursor on the 2, whichever of the two 1s the cursor is on.
const SelectionCase selectionCases[] = {
    {"CursorOnTheCentre", 4, 11, false},
    {"CursorOnTheNeighbour", 5, 11, false},
    {"CursorOnAStoneElsewhere", 8, 11, true},
};

} // namespace

// Every case starts selected, so a false result means settle ended the selection.
TEST_P(SelectionWhileSettling, EndsOnlyWhenTheCursorStoneDissolves) {
    const auto& c = GetParam();
    GameState state;
    state.Board = bottomRows({"   11  2  ", "##########"});
    state.CursorCol = c.col;
    state.CursorRow = c.row;
    state.Selected = true;
    RecordingHost host;
    settle(state, host);
    EXPECT_EQ(state.Selected, c.selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectionWhileSettling, ::testing::ValuesIn(selectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Settling, SelectionEndsWhenThePickedUpStoneFallsAway) {
    // The "4" under the picked-up "1" dissolves, so the "1" falls out of the
    // cursor's cell and the "5" above takes its place.
    GameState state;
    state.Board =
        bottomRows({"    5     ", "    1     ", "    44    ", "    ##    ", "##########"});
    state.CursorCol = 5;
    state.CursorRow = 9;
    state.Selected = true;
    RecordingHost host;
    settle(state, host);
    // The cursor's cell holds a stone again, the 5, yet the selection has ended: settle tracks the
    // picked-up stone, not the cell.
    EXPECT_EQ(state.Board.at(5, 9), '5');
    EXPECT_EQ(state.Board.at(5, 10), '1');
    EXPECT_FALSE(state.Selected);
}
