#pragma once

#include "level.h"

#include <cstdint>

namespace tumblo {

inline constexpr int StartCol = 5;
inline constexpr int StartRow = 6;

// Everything the window keeps about the game. A new value is the state of a
// freshly created window: the built-in level, cursor on (5, 6).
struct GameState {
    TLevel StartBoard = DefaultLevel;
    TLevel Board = DefaultLevel;
    CellCode ProbeCode = 0;
    std::int32_t PaletteIndex = 0;
    std::int32_t BlinkPhase = 0;
    std::int32_t StoneCount = 0;
    std::int32_t PrevCol = 0;
    std::int32_t PrevRow = 0;
    std::int32_t CursorCol = StartCol;
    std::int32_t CursorRow = StartRow;
    bool EditorMode = false;
    bool Selected = false;
    bool Dissolved = false;

    // The selection off and the cursor home, as after restart or an open.
    void resetCursor() {
        Selected = false;
        CursorCol = StartCol;
        CursorRow = StartRow;
    }
};

} // namespace tumblo
