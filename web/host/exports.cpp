// The functions the page calls. Each runs the game and returns the view of
// what it did (web/host/page_view.h), which the page reads from memory by
// the offsets of its generated contract.
#include "game/level.h"
#include "game/level_file.h"
#include "web/host/link_view.h"
#include "web/host/web_game.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

using tumblo::LinkView;
using tumblo::PageView;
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

LinkView linkView;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const PageView* tumblo_view() {
    return &game().view();
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_press_key(int key) {
    return &game().pressKey(static_cast<std::uint16_t>(key));
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_restart() {
    return &game().restart();
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_undo() {
    return &game().undo();
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_start_builtin() {
    return &game().startLevel(tumblo::DefaultLevel);
}
EMSCRIPTEN_KEEPALIVE char* tumblo_file_buffer() {
    return fileBytes;
}
// Opens the first `size` bytes of the file buffer as a level file.
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_open_bytes(int size) {
    return &game().openLevelBytes(std::string_view(fileBytes, static_cast<std::size_t>(size)));
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_move_cursor(int col, int row) {
    return &game().moveCursor(col, row);
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_toggle_editor() {
    return &game().toggleEditor();
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_paint_at(int x, int y) {
    return &game().paintAt(x, y);
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_blink() {
    return &game().blink();
}
EMSCRIPTEN_KEEPALIVE const char* tumblo_level_file_bytes() {
    savedBytes = tumblo::levelFileBytes(game().session().state().Board);
    return savedBytes.data();
}

// The link code of a level: of the `levelSize` bytes of a level file that
// the page wrote into the file buffer after the room of a solution, or,
// when there are none, of the level being played (in editor mode: being
// painted). With the `pushCount` pushes of a solution at the start of the
// buffer, and a challenge (0: none).
EMSCRIPTEN_KEEPALIVE const LinkView* tumblo_link_code(int levelSize, int pushCount, int challenge) {
    const tumblo::GameState& state = game().session().state();
    const std::size_t size = std::min(static_cast<std::size_t>(std::max(levelSize, 0)),
                                      sizeof fileBytes - tumblo::LinkSolutionRoom);
    tumblo::LevelLink link{
        state.EditorMode ? state.Board : state.StartBoard,
        tumblo::pushesFromBytes(reinterpret_cast<const std::uint8_t*>(fileBytes), pushCount),
        challenge};
    if (size > 0) {
        link.level =
            tumblo::levelFromBytes(std::string_view(fileBytes + tumblo::LinkSolutionRoom, size));
    }
    tumblo::fillLinkCode(linkView, link);
    return &linkView;
}

// Reads the first `size` bytes of the file buffer as a link's fragment and,
// when they hold a level, starts it; tumblo_view then shows it.
EMSCRIPTEN_KEEPALIVE const LinkView* tumblo_open_link(int size) {
    const auto reading =
        tumblo::readLinkCode(std::string_view(fileBytes, static_cast<std::size_t>(size)));
    tumblo::fillLinkView(linkView, reading);
    if (reading.error == tumblo::LinkError::none) {
        game().startLevel(reading.link.level);
    }
    return &linkView;
}

} // extern "C"
