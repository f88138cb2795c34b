/*
 * Maps a key press to an editor command through two tables. The typed character is looked up
 * first, in the tile table, and the virtual-key code is looked up only after that.
 */
#include "editor/editor_keys.h"

#include "game/level.h"
#include "game/moves.h"

#include <array>

namespace tumblo {

namespace {

using Kind = command::EditorKey::Kind;

struct KeyBinding {
    std::uint16_t key;
    command::EditorKey action;
};

// Raw virtual-key codes for the keys that the vk names here do not cover.
constexpr std::uint16_t Return = 13;
constexpr std::uint16_t PageUp = 33;
constexpr std::uint16_t PageDown = 34;

// Arrow keys carry a column and row step; the page keys carry a palette step in their last field,
// with -1 moving up.
constexpr std::array KeyBindings{
    KeyBinding{vk::Left, {Kind::moveCursor, -1, 0}},
    KeyBinding{vk::Right, {Kind::moveCursor, 1, 0}},
    KeyBinding{vk::Up, {Kind::moveCursor, 0, -1}},
    KeyBinding{vk::Down, {Kind::moveCursor, 0, 1}},
    KeyBinding{vk::Space, {Kind::paint}},
    KeyBinding{Return, {Kind::paint}},
    KeyBinding{PageUp, {Kind::stepTile, 0, 0, 0, -1}},
    KeyBinding{PageDown, {Kind::stepTile, 0, 0, 0, 1}},
};

// The tiles chosen by the character typed: the codes of a level file, and
// "W" for the wall, which many keyboards type without a modifier.
struct TileBinding {
    char32_t typed;
    CellCode code;
};

constexpr std::array TileBindings{
    TileBinding{'#', Wall}, TileBinding{'w', Wall}, TileBinding{'W', Wall}, TileBinding{'0', Blank},
    TileBinding{'1', '1'},  TileBinding{'2', '2'},  TileBinding{'3', '3'},  TileBinding{'4', '4'},
    TileBinding{'5', '5'},  TileBinding{'6', '6'},  TileBinding{'7', '7'},  TileBinding{'8', '8'},
};

} // namespace

std::optional<command::EditorKey> editorKey(std::uint16_t key, char32_t typed) {
    // A typed character that has a tile binding wins over any key binding. Space types ' ', which
    // has no tile binding, so it falls through to paint, and typed 0 never matches.
    for (const TileBinding& binding : TileBindings) {
        if (binding.typed == typed) {
            return command::EditorKey{Kind::chooseTile, 0, 0, tileIndex(binding.code)};
        }
    }
    for (const KeyBinding& binding : KeyBindings) {
        if (binding.key == key) {
            return binding.action;
        }
    }
    return std::nullopt;
}

} // namespace tumblo
