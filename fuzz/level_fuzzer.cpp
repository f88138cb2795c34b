// Opens any bytes as a level file, then plays: key presses, restarts, the
// editor with its mouse, a save and an open of what was saved.
//
// Input: the level file, then N action bytes, then one byte B with N = B
// mod 33 (at most 32 actions keep a run short). Each action
// byte is a key press, a restart, editor mode on or off, or a mouse press
// whose position comes from the two action bytes after it.

#include "editor/editor.h"
#include "game/level_commands.h"
#include "game/level_file.h"
#include "game/moves.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tumblo;

namespace {

void act(GameState& state, GameHost& host, const std::uint8_t*& action, const std::uint8_t* end) {
    const std::uint8_t code = *action++;
    switch (code % 8) {
    case 0:
    case 1:
    case 2:
    case 3:
        pressKey(state, host, static_cast<std::uint16_t>(vk::Left + code % 8));
        break;
    case 4:
        pressKey(state, host, vk::Space);
        break;
    case 5:
        // Any other key, also in the range of the meaningful ones.
        pressKey(state, host, static_cast<std::uint16_t>(code >> 3));
        break;
    case 6:
        restart(state, host);
        break;
    default:
        if ((code & 8) != 0 || end - action < 2) {
            toggleEditor(state, host);
        } else {
            // Every even point of the drawing area and a little beyond.
            const int x = action[0] * 2;
            const int y = action[1] * 2;
            action += 2;
            paintAt(state, host, x, y);
        }
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t MaxActions = 32;
    const std::size_t actionCount =
        size == 0 ? 0 : std::min<std::size_t>(data[size - 1] % (MaxActions + 1), size - 1);
    const std::size_t fileSize = size == 0 ? 0 : size - 1 - actionCount;
    const std::string_view file(reinterpret_cast<const char*>(data), fileSize);

    GameState state;
    NullHost host;
    startLevel(state, levelFromBytes(file));

    const std::uint8_t* action = data + fileSize;
    const std::uint8_t* const end = data + fileSize + actionCount;
    while (action < end) {
        act(state, host, action, end);
    }

    // A saved board opens as the same board: no cell ever holds the CR or
    // Ctrl-Z that would break its file.
    const auto saved = levelFileBytes(state.Board);
    TLevel reopened = TLevel::blank();
    readLevel(std::string_view(saved.data(), saved.size()), reopened);
    if (!(reopened == state.Board)) {
        __builtin_trap();
    }
    return 0;
}
