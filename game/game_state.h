#pragma once

#include "game/level.h"

#include <cstdint>

namespace tumblo {

inline constexpr int StartCol = 5;
inline constexpr int StartRow = 6;

// The game as the window keeps it: the board being played and its start
// layout, the cursor, the selection and the editor's mode and palette
// choice. A new value is the state of a freshly created window:
// the built-in level, cursor on (5, 6).
struct GameState {
    TLevel StartBoard = DefaultLevel;
    TLevel Board = DefaultLevel;
    std::int32_t PaletteIndex = 0;
    std::int32_t CursorCol = StartCol;
    std::int32_t CursorRow = StartRow;
    bool EditorMode = false;
    bool Selected = false;

    // The selection off and the cursor home, as after restart or an open.
    void resetCursor() {
        Selected = false;
        CursorCol = StartCol;
        CursorRow = StartRow;
    }
};

} // namespace tumblo
