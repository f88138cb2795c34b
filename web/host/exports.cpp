// The functions the page calls. Each one runs the game and leaves what the
// page draws, plays and shows in the game's PictureHost, read through the
// getters below.
#include "game/level.h"
#include "game/level_file.h"
#include "web/host/web_game.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <string_view>

using tumblo::WebGame;

namespace {

WebGame& game() {
    static WebGame theGame;
    return theGame;
}

// Room for the bytes of a level file chosen by the player: the game's limit
// and one more, so that a larger file shows as larger.
char fileBytes[tumblo::MaxLevelFileSize + 1];

// The 144 bytes of the board being edited, as a level file.
std::array<char, tumblo::CanonicalFileSize> savedBytes;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tumblo_press_key(int key) {
    game().pressKey(static_cast<std::uint16_t>(key));
}
EMSCRIPTEN_KEEPALIVE void tumblo_restart() {
    game().restart();
}
EMSCRIPTEN_KEEPALIVE int tumblo_undo() {
    return game().undo() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void tumblo_start_builtin() {
    game().startLevel(tumblo::DefaultLevel);
}
EMSCRIPTEN_KEEPALIVE char* tumblo_file_buffer() {
    return fileBytes;
}
EMSCRIPTEN_KEEPALIVE int tumblo_file_buffer_size() {
    return static_cast<int>(sizeof fileBytes);
}
// Opens the first `size` bytes of the file buffer as a level file.
EMSCRIPTEN_KEEPALIVE void tumblo_open_bytes(int size) {
    game().openLevelBytes(std::string_view(fileBytes, static_cast<std::size_t>(size)));
}
EMSCRIPTEN_KEEPALIVE void tumblo_move_cursor(int col, int row) {
    game().moveCursor(col, row);
}
EMSCRIPTEN_KEEPALIVE void tumblo_toggle_editor() {
    game().toggleEditor();
}
EMSCRIPTEN_KEEPALIVE void tumblo_paint_at(int x, int y) {
    game().paintAt(x, y);
}
EMSCRIPTEN_KEEPALIVE void tumblo_blink() {
    game().blink();
}
EMSCRIPTEN_KEEPALIVE const char* tumblo_level_file_bytes() {
    savedBytes = tumblo::levelFileBytes(game().State.Board);
    return savedBytes.data();
}

// What the page reads after a call.
EMSCRIPTEN_KEEPALIVE const unsigned char* tumblo_picture() {
    return game().Host.Picture.cells.data();
}
EMSCRIPTEN_KEEPALIVE const unsigned char* tumblo_message_picture() {
    return game().Host.MessagePicture.cells.data();
}
EMSCRIPTEN_KEEPALIVE const unsigned char* tumblo_board() {
    return game().State.Board.cells.data();
}
EMSCRIPTEN_KEEPALIVE int tumblo_picture_phase() {
    return game().Host.PicturePhase;
}
EMSCRIPTEN_KEEPALIVE int tumblo_effects() {
    return game().Host.Effects;
}
EMSCRIPTEN_KEEPALIVE int tumblo_message() {
    return static_cast<int>(game().Host.ShownMessage);
}
EMSCRIPTEN_KEEPALIVE int tumblo_cursor_col() {
    return game().State.CursorCol;
}
EMSCRIPTEN_KEEPALIVE int tumblo_cursor_row() {
    return game().State.CursorRow;
}
EMSCRIPTEN_KEEPALIVE int tumblo_selected() {
    return game().State.Selected ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int tumblo_editor_mode() {
    return game().State.EditorMode ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int tumblo_palette_index() {
    return game().State.PaletteIndex;
}
EMSCRIPTEN_KEEPALIVE int tumblo_stone_count() {
    return tumblo::countStones(game().State.Board);
}
EMSCRIPTEN_KEEPALIVE int tumblo_pushes() {
    return game().Pushes;
}
EMSCRIPTEN_KEEPALIVE int tumblo_won_pushes() {
    return game().WonPushes;
}
EMSCRIPTEN_KEEPALIVE int tumblo_undo_count() {
    return static_cast<int>(game().undoCount());
}

} // extern "C"
