/*
 * Checks the built-in level and the cell codes. It tests facts about DefaultLevel and that
 * settling it changes nothing, the fields of a fresh GameState, the mapping from codes to tile
 * indices and stone flags, and that countStones counts every code that is neither wall nor blank.
 */
#include "game/level.h"
#include "game/rules.h"

#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

using namespace tumblo;

TEST(Level, BuiltInLevelFacts) {
    EXPECT_EQ(countStones(DefaultLevel), 13);
    EXPECT_EQ(DefaultLevel.at(5, 6), Blank);
    EXPECT_EQ(DefaultLevel.at(7, 3), '7');
    EXPECT_EQ(DefaultLevel.at(1, 12), Blank);
    EXPECT_EQ(DefaultLevel.at(10, 12), Wall);

    // It is still: settling it changes nothing and starts no effect.
    GameState state;
    RecordingHost host;
    settle(state, host);
    EXPECT_EQ(state.Board, DefaultLevel);
    // The recording host sees two redraws and nothing else, so no sound effect starts.
    EXPECT_EQ(host.calls, (Calls{"redraw", "redraw"}));
}

TEST(Level, NewStateIsTheStateAfterCreation) {
    const GameState state;
    EXPECT_EQ(state.StartBoard, DefaultLevel);
    EXPECT_EQ(state.Board, DefaultLevel);
    EXPECT_EQ(state.CursorCol, 5);
    EXPECT_EQ(state.CursorRow, 6);
    EXPECT_FALSE(state.Selected);
    EXPECT_FALSE(state.EditorMode);
    EXPECT_EQ(state.PaletteIndex, 0);
}

TEST(Level, CodesTilesAndStones) {
    struct Case {
        CellCode code;
        int tile;
        bool stone;
    };
    // Any code other than wall, blank and '1' to '8' shows tile 1, the blank's tile, yet counts as
    // a stone, e.g. '0', '9', 'A', 0, 10 and 255.
    const Case cases[] = {
        {'#', 0, false}, {' ', 1, false}, {'1', 2, true}, {'8', 9, true}, {'0', 1, true},
        {'9', 1, true},  {'A', 1, true},  {0, 1, true},   {10, 1, true},  {255, 1, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tileIndex(c.code), c.tile) << int(c.code);
        EXPECT_EQ(isStone(c.code), c.stone) << int(c.code);
    }
    for (int tile = 0; tile < 10; ++tile) {
        EXPECT_EQ(tileIndex(codeOfTile(tile)), tile);
    }
}

TEST(Level, EveryNonWallNonBlankCodeCounts) {
    TLevel level = TLevel::blank();
    level.at(1, 1) = '#';
    level.at(10, 12) = '9';
    // The codes 0, '9' and '5' each count as a stone, and the wall does not, which gives 3.
    level.at(3, 4) = 0;
    level.at(4, 4) = '5';
    EXPECT_EQ(countStones(level), 3);
}
