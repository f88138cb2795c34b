#pragma once

#include "game/level.h"

#include <cstdint>
#include <string>
#include <variant>

namespace tumblo {

// What a front end asks of a play session: every input of a player, the
// level to play, and the pushes of a solution replayed. PlaySession::play
// takes one and answers with its Outcome.
namespace command {

// A key press with its virtual-key code (the page's key events carry the
// same codes), through the game's key handler.
struct Key {
    std::uint16_t code = 0;
};

// A tap on cell (col, row): on a stone it picks that stone up, on the
// picked-up stone it puts it down, on the cell right beside it it pushes it
// there; anywhere else it puts the stone down and takes what was tapped.
struct Tap {
    int col = 0;
    int row = 0;
};

// A swipe sideways from cell (col, row): it pushes the picked-up stone one
// column that way, or first picks up the stone the swipe started on.
struct Swipe {
    int col = 0;
    int row = 0;
    bool right = false;
};

// One push of a solution, as a level link writes it: the stone in
// (col, row) moved one column, with everything the keys that do so do.
// Pushes nothing when no stone is there or the way is blocked.
struct Push {
    int col = 0;
    int row = 0;
    bool right = false;
};

// F4: the level's start layout again. It can be taken back.
struct Restart {};

// Back to the position before the last step that changed the board.
struct Undo {};

// The bytes of a level file, read as the game reads a file onto an empty
// board. `onlyLevels` refuses bytes that hold no level at all and bytes
// larger than any level file (the browser, which opens files the player
// picks from anywhere); without it everything is opened, as the desktop
// opens whatever its files/ read.
struct OpenLevel {
    std::string bytes;
    bool onlyLevels = false;
    // The level's name as the player knows it (a file's name without its
    // ending), said as it opens; empty for none.
    std::string name = {};
};

// A level given by its cells (the built-in level, a level of the day).
struct StartLevel {
    TLevel level;
};

// Editor mode on or off. Leaving makes the board the level's start layout;
// `keepUnpainted` leaves an unchanged board the level it was, its moves and
// all (the browser, where the editor is one button away).
struct ToggleEditor {
    bool keepUnpainted = false;
};

// A mouse press at (x, y) of the drawing area, in editor mode: picks a
// palette entry or paints the cells under the point.
struct Paint {
    int x = 0;
    int y = 0;
};

// The editor from the keyboard (editor/editor_keys.h says which key does
// what): its cursor of its own moved by (dx, dy), the tile painted under
// it, a palette entry chosen, or the entry above or below (step -1, +1).
struct EditorKey {
    enum class Kind { moveCursor, paint, chooseTile, stepTile };
    Kind kind = Kind::moveCursor;
    int dx = 0;
    int dy = 0;
    int tile = 0;
    int step = 0;
};

} // namespace command

using Command =
    std::variant<command::Key, command::Tap, command::Swipe, command::Push, command::Restart,
                 command::Undo, command::OpenLevel, command::StartLevel, command::ToggleEditor,
                 command::Paint, command::EditorKey>;

} // namespace tumblo
