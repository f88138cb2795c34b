/*
 * Tests the level editor's pointer and key handling on a bare GameState, with a RecordingHost
 * whose calls list records each redraw and sound the game asks for. paintAt, toggleEditor, restart
 * and pressKey are called directly, with no window. The parameterised table pins the inclusive hit
 * bounds of board cells and palette entries. The plain tests check which code each entry paints,
 * that presses outside editor mode do nothing, and that leaving the editor makes the board the
 * start layout, which settles at the first key. The last test pins the editorKey table shared by
 * both front ends.
 */
#include "editor/editor_keys.h"
#include "game/editor_mode.h"
#include "game/geometry.h"
#include "game/moves.h"

#include "tests/support/level_helpers.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace tumblo;

namespace {

using Cells = std::set<std::pair<int, int>>;

// A press point in window pixels, the (col, row) cells it must paint, and the palette index
// afterwards.
struct PressCase {
    int x, y;
    Cells painted;    // (col, row) given the picked entry
    int paletteAfter; // entry picked afterwards
};

// Lets gtest print a failing case as its point.
void PrintTo(const PressCase& c, std::ostream* out) {
    *out << "(" << c.x << ", " << c.y << ")";
}

// The board cells are 36 pixels, with inclusive edges: x = 36 lies on both column 1 and column 2,
// so (36, 36) paints four cells, while x = 360 and y = 432 reach only column 10 and row 12. The
// palette is entered at x = 400 to 436 with a 40-pixel pitch: y = 40 picks entry 1, y = 38 lies in
// the gap below entry 0, and y = 400 lies past entry 9. Points at x = 380, 450 and 512 hit
// nothing.
const PressCase pressCases[] = {
    {36, 50, {{1, 2}, {2, 2}}, 4},
    {36, 36, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, 4},
    {0, 0, {{1, 1}}, 4},
    {360, 100, {{10, 3}}, 4},
    {360, 432, {{10, 12}}, 4},
    {420, 40, {}, 1},
    {400, 0, {}, 0},
    {436, 396, {}, 9},
    {420, 38, {}, 4},
    {420, 400, {}, 4},
    {380, 50, {}, 4},
    {450, 50, {}, 4},
    {512, 431, {}, 4},
};

class EditorPress : public ::testing::TestWithParam<PressCase> {};

} // namespace

// A blank board with entry 4 picked, which paints code '3'. Any cell that changed must therefore
// hold '3'.
TEST_P(EditorPress, PaintsOrPicksByInclusiveBounds) {
    const auto& c = GetParam();
    GameState state;
    state.Board = TLevel::blank();
    state.EditorMode = true;
    state.PaletteIndex = 4;
    RecordingHost host;
    const PaintResult result = paintAt(state, host, c.x, c.y);

    Cells painted;
    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            if (state.Board.at(col, row) != Blank) {
                EXPECT_EQ(state.Board.at(col, row), '3');
                painted.insert({col, row});
            }
        }
    }
    EXPECT_EQ(painted, c.painted);
    // The press tells what it did: each cell it painted, once.
    Cells reported;
    for (const Cell& cell : result.painted) {
        reported.insert({cell.col, cell.row});
    }
    EXPECT_EQ(reported, c.painted);
    EXPECT_EQ(result.painted.size(), c.painted.size());
    // No case picks entry 4 itself, so an unchanged 4 means no pick, and chosenTile is then -1.
    EXPECT_EQ(result.chosenTile, c.paletteAfter != 4 ? c.paletteAfter : -1);
    EXPECT_EQ(state.PaletteIndex, c.paletteAfter);
    // One redraw for each cell painted or entry picked.
    const std::size_t picks = c.paletteAfter != 4 || (c.x == 420 && c.y == 40) ? 1 : 0;
    // One redraw per painted cell or pick: (36, 36) gives four calls, and (420, 40) gives one.
    EXPECT_EQ(host.calls.size(), c.painted.size() + picks);
}

// Cases are named by their point, for example x36_y50.
INSTANTIATE_TEST_SUITE_P(Points, EditorPress, ::testing::ValuesIn(pressCases),
                         [](const auto& info) {
                             return "x" + std::to_string(info.param.x) + "_y" +
                                    std::to_string(info.param.y);
                         });

// Picks each entry at x = 410 on its palette row, then paints cell (entry + 1, 1) at x = 10 + 36 *
// entry. Row 1 then reads wall, blank, then codes '1' to '8' for entries 0 to 9.
TEST(Editor, EveryPaletteEntryPaintsItsCode) {
    GameState state;
    state.EditorMode = true;
    RecordingHost host;
    for (int entry = 0; entry < PaletteEntries; ++entry) {
        paintAt(state, host, 410, PalettePitch * entry + 10);
        paintAt(state, host, 10 + 36 * entry, 10);
    }
    const auto firstRow = state.Board.row(1);
    EXPECT_EQ(std::string(firstRow.begin(), firstRow.end()), "# 12345678");
}

// Outside editor mode a press on the board and one on the palette leave the board, the palette
// index and the host untouched.
TEST(Editor, PressesOutsideEditorModeDoNothing) {
    GameState state;
    RecordingHost host;
    paintAt(state, host, 10, 10);
    paintAt(state, host, 420, 40);
    EXPECT_EQ(state.Board, DefaultLevel);
    EXPECT_EQ(state.PaletteIndex, 0);
    EXPECT_TRUE(host.calls.empty());
}

TEST(Editor, PaintingChangesOnlyTheCell) {
    // Two equal stones painted side by side over a gap: nothing falls or
    // dissolves and no sound starts until play resumes.
    GameState state;
    state.EditorMode = true;
    state.PaletteIndex = 2;
    RecordingHost host;
    paintAt(state, host, 40, 40);
    // A single redraw: painting starts no fall, no dissolve and no sound.
    EXPECT_EQ(host.calls, (Calls{"redraw"}));
    EXPECT_EQ(state.Board.at(2, 2), '1');
    EXPECT_EQ(state.StartBoard, DefaultLevel);
}

// Entering keeps the old start layout, even though play had changed the board; leaving copies the
// board into StartBoard. The cursor stays, and each toggle redraws once.
TEST(Editor, SwitchingOnAndOffMakesThePositionTheStartLayout) {
    GameState state;
    state.Board.at(2, 4) = '5'; // as if play had changed the board
    state.CursorCol = 3;
    RecordingHost host;
    toggleEditor(state, host);
    EXPECT_TRUE(state.EditorMode);
    EXPECT_EQ(state.StartBoard, DefaultLevel);
    toggleEditor(state, host);
    EXPECT_FALSE(state.EditorMode);
    EXPECT_EQ(state.StartBoard, state.Board);
    EXPECT_EQ(state.StartBoard.at(2, 4), '5');
    EXPECT_EQ(state.CursorCol, 3);
    EXPECT_EQ(host.calls, (Calls{"redraw", "redraw"}));
}

// Entering clears the selection but keeps the picked palette entry and the cursor.
TEST(Editor, EnteringEndsTheSelectionAndKeepsThePickedEntry) {
    GameState state;
    state.CursorCol = 7;
    state.CursorRow = 3;
    state.Selected = true;
    state.PaletteIndex = 6;
    RecordingHost host;
    toggleEditor(state, host);
    EXPECT_FALSE(state.Selected);
    EXPECT_EQ(state.PaletteIndex, 6);
    EXPECT_EQ(state.CursorCol, 7);
}

// Entry 9 paints '8' into cell (1, 1). In editor mode, play keys make no host calls. Restart goes
// back to DefaultLevel, because the painting becomes the start only on leaving, and it stays in
// editor mode.
TEST(Editor, KeysDoNothingAndRestartDropsThePainting) {
    GameState state;
    RecordingHost host;
    toggleEditor(state, host);
    state.PaletteIndex = 9;
    paintAt(state, host, 5, 5);
    host.calls.clear();
    for (std::uint16_t key : {vk::Space, vk::Left, vk::Up, vk::Right, vk::Down}) {
        pressKey(state, host, key);
    }
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(state.Board.at(1, 1), '8');

    restart(state, host);
    EXPECT_EQ(state.Board, DefaultLevel);
    EXPECT_TRUE(state.EditorMode);
}

// Entry 3 paints '2' at (1, 1) and (1, 2) on a blank board. After leaving the editor, the first
// key (65) lets the layout settle, and the calls show the dissolve and then the win.
TEST(Editor, LeftLayoutSettlesAtTheFirstKey) {
    GameState state;
    state.Board = TLevel::blank();
    RecordingHost host;
    toggleEditor(state, host);
    state.PaletteIndex = 3; // "2"
    paintAt(state, host, 10, 10);
    paintAt(state, host, 10, 50);
    toggleEditor(state, host);
    host.calls.clear();

    pressKey(state, host, 65);
    // The pair falls to the floor, dissolves: the board is empty, so won.
    EXPECT_EQ(host.calls[1], "sound solve");
    EXPECT_EQ(host.calls[4], "sound win");
}

namespace {

using Kind = command::EditorKey::Kind;

// A label, the virtual-key code, the typed character (0 when none), and the expected action, or
// none.
struct KeyCase {
    const char* what;
    std::uint16_t key;
    char32_t typed;
    std::optional<command::EditorKey> action;
};

} // namespace

// One table for both front ends: the desktop's Qt keys and the page's key
// events come with the same virtual-key codes and typed characters.
TEST(EditorKeys, EveryBindingDoesItsOneThing) {
    const auto move = [](int dx, int dy) { return command::EditorKey{Kind::moveCursor, dx, dy}; };
    // Builds the expected palette pick by passing a cell code through tileIndex, the same mapping
    // the game uses.
    const auto tile = [](CellCode code) {
        return command::EditorKey{Kind::chooseTile, 0, 0, tileIndex(code)};
    };
    // The typed character decides where it is given: '#' on key 191 and both 'w' and 'W' on key 87
    // pick the wall, and '8' on keypad key 104 picks tile '8'. '9' and letters pick nothing,
    // because the palette's codes end at '8'.
    const KeyCase cases[] = {
        {"Left", vk::Left, 0, move(-1, 0)},
        {"Right", vk::Right, 0, move(1, 0)},
        {"Up", vk::Up, 0, move(0, -1)},
        {"Down", vk::Down, 0, move(0, 1)},
        {"Space", vk::Space, U' ', command::EditorKey{Kind::paint}},
        {"Return", 13, U'\r', command::EditorKey{Kind::paint}},
        {"Page Up", 33, 0, command::EditorKey{Kind::stepTile, 0, 0, 0, -1}},
        {"Page Down", 34, 0, command::EditorKey{Kind::stepTile, 0, 0, 0, 1}},
        {"#", 191, U'#', tile(Wall)},
        {"w", 87, U'w', tile(Wall)},
        {"W with Shift", 87, U'W', tile(Wall)},
        {"0", 48, U'0', tile(Blank)},
        {"1", 49, U'1', tile('1')},
        {"8 on the keypad", 104, U'8', tile('8')},
        {"9 is no tile", 57, U'9', std::nullopt},
        {"a letter", 65, U'a', std::nullopt},
        {"F4", 115, 0, std::nullopt},
        {"Shift alone", 16, 0, std::nullopt},
    };
    // The presence check is an ASSERT, so c.action is only dereferenced when both sides have a
    // value.
    for (const KeyCase& c : cases) {
        const auto action = editorKey(c.key, c.typed);
        ASSERT_EQ(action.has_value(), c.action.has_value()) << c.what;
        if (action) {
            EXPECT_EQ(action->kind, c.action->kind) << c.what;
            EXPECT_EQ(std::pair(action->dx, action->dy), std::pair(c.action->dx, c.action->dy))
                << c.what;
            EXPECT_EQ(action->tile, c.action->tile) << c.what;
            EXPECT_EQ(action->step, c.action->step) << c.what;
        }
    }
}
