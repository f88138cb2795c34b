// The functions the page calls. Each hands the play session one command and
// returns the view of its outcome (web/host/page_view.h), which the page
// reads from memory by the offsets of its generated contract.
#include "editor/editor_keys.h"
#include "game/level.h"
#include "game/level_file.h"
#include "game/wording.h"
#include "web/host/link_view.h"
#include "web/host/web_game.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using tumblo::LinkView;
using tumblo::PageView;
using tumblo::WebGame;
namespace command = tumblo::command;

namespace {

WebGame& game() {
    static WebGame theGame;
    return theGame;
}

// Room for what the page hands over: the bytes of a level file chosen by
// the player (the game's limit and one more, so that a larger file shows as
// larger), or a saved session.
char inputBytes[std::max(tumblo::MaxLevelFileSize + 1, tumblo::PlaySession::MaxSavedSize)];

tumblo::SavedSession saved;

// The 144 bytes of the board being edited, as a level file.
std::array<char, tumblo::CanonicalFileSize> savedBytes;

std::string_view input(int size) {
    const auto length = static_cast<std::size_t>(std::max(size, 0));
    return {inputBytes, std::min(length, sizeof inputBytes)};
}

LinkView linkView;

const PageView* play(const tumblo::Command& command) {
    return &game().play(command);
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const PageView* tumblo_view() {
    return &game().view();
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_press_key(int key) {
    return play(command::Key{static_cast<std::uint16_t>(key)});
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_tap(int col, int row) {
    return play(command::Tap{col, row});
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_swipe(int col, int row, int right) {
    return play(command::Swipe{col, row, right != 0});
}
// One push of a solution shown: the stone in (col, row), one column over.
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_push(int col, int row, int right) {
    return play(command::Push{col, row, right != 0});
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_restart() {
    return play(command::Restart{});
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_undo() {
    return play(command::Undo{});
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_start_builtin() {
    return play(command::StartLevel{tumblo::DefaultLevel});
}
EMSCRIPTEN_KEEPALIVE char* tumblo_input_buffer() {
    return inputBytes;
}
// Opens the first `size` bytes of the input buffer as a level file; bytes
// that hold no level are refused with their message.
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_open_bytes(int size) {
    return play(command::OpenLevel{std::string(input(size)), true});
}
// Starts the level of the 120 cells at the start of the input buffer.
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_start_cells() {
    tumblo::TLevel level;
    std::memcpy(level.cells.data(), inputBytes, level.cells.size());
    return play(command::StartLevel{level});
}
// Leaving the editor without a change keeps the level as it was, history
// and all; after painting, the board is a new level.
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_toggle_editor() {
    return play(command::ToggleEditor{true});
}
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_paint_at(int x, int y) {
    return play(command::Paint{x, y});
}
// An editor key: its virtual-key code and the character it typed (0 for
// none). A key the editor does not know returns null.
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_editor_key(int key, int typed) {
    const auto editor =
        tumblo::editorKey(static_cast<std::uint16_t>(key), static_cast<char32_t>(typed));
    return editor ? play(*editor) : nullptr;
}
// The language of the view's sentences: its place in the contract's list.
EMSCRIPTEN_KEEPALIVE void tumblo_set_language(int index) {
    const auto words = tumblo::wordings();
    if (index >= 0 && static_cast<std::size_t>(index) < words.size()) {
        game().setLanguage(words[static_cast<std::size_t>(index)]);
    }
}
EMSCRIPTEN_KEEPALIVE const tumblo::SavedSession* tumblo_save_session() {
    const std::string bytes = game().saveSession();
    saved.size = static_cast<std::int32_t>(bytes.size());
    std::memcpy(saved.bytes, bytes.data(), bytes.size());
    return &saved;
}
// Takes the first `size` bytes of the input buffer as a saved session.
EMSCRIPTEN_KEEPALIVE const PageView* tumblo_restore_session(int size) {
    return &game().restoreSession(input(size));
}
EMSCRIPTEN_KEEPALIVE const char* tumblo_level_file_bytes() {
    savedBytes = tumblo::levelFileBytes(game().session().state().Board);
    return savedBytes.data();
}

// The link code of a level: of the `levelSize` bytes of a level file that
// the page wrote into the input buffer after the room of a solution, or,
// when there are none, of the level being played (in editor mode: being
// painted). With the `pushCount` pushes of a solution at the start of the
// buffer, and a challenge (0: none).
EMSCRIPTEN_KEEPALIVE const LinkView* tumblo_link_code(int levelSize, int pushCount, int challenge) {
    const tumblo::GameState& state = game().session().state();
    const std::size_t size = std::min(static_cast<std::size_t>(std::max(levelSize, 0)),
                                      sizeof inputBytes - tumblo::LinkSolutionRoom);
    tumblo::LevelLink link{
        state.EditorMode ? state.Board : state.StartBoard,
        tumblo::pushesFromBytes(reinterpret_cast<const std::uint8_t*>(inputBytes), pushCount),
        challenge};
    if (size > 0) {
        link.level =
            tumblo::levelFromBytes(std::string_view(inputBytes + tumblo::LinkSolutionRoom, size));
    }
    tumblo::fillLinkCode(linkView, link);
    return &linkView;
}

// The link code of the level played with the pushes that won it last, and
// their count as the challenge; without a win kept, the level's alone.
EMSCRIPTEN_KEEPALIVE const LinkView* tumblo_won_link_code() {
    const tumblo::PlaySession& session = game().session();
    const auto& solved = session.wonSolution();
    const bool known = !solved.empty();
    tumblo::fillLinkCode(linkView, {session.state().StartBoard,
                                    known ? solved : std::vector<tumblo::LinkPush>{},
                                    known ? session.wonPushes() : 0});
    return &linkView;
}

// Reads the first `size` bytes of the input buffer as a link's fragment
// and, when they hold a level, starts it; tumblo_view then shows it.
EMSCRIPTEN_KEEPALIVE const LinkView* tumblo_open_link(int size) {
    const auto reading = tumblo::readLinkCode(input(size));
    tumblo::fillLinkView(linkView, reading);
    if (reading.error == tumblo::LinkError::none) {
        game().play(command::StartLevel{reading.link.level});
    }
    return &linkView;
}

} // extern "C"
