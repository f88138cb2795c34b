#pragma once

#include "game/key_steps.h"
#include "game/level.h"
#include "game/play_session.h"

#include <cstdint>

namespace tumblo {

// One stage of a key (see keySteps), as the page reads it.
struct ViewStep {
    std::int32_t kind = 0; // a StepKind
    // How many moves (slide, fall) or dissolved cells (dissolve) follow.
    std::int32_t count = 0;
    // Four bytes each: a move's from column, from row, to column, to row; a
    // dissolved cell's column and row, then two zeros.
    std::uint8_t items[CellCount * 4] = {};
    CellCode board[CellCount] = {};
};

// A key has at most a slide, its drop and its dissolving, and then two
// stages a settling round; every round but the last dissolves two stones or
// more, so a full board settles in fewer than 64 rounds.
inline constexpr int MaxViewSteps = 128;
// The move sound, one solve sound per stone that takes its partners with
// it, the win sound.
inline constexpr int MaxViewEffects = 128;

// What the page reads after each call into the game, in one piece of
// memory, so that a key costs one call across the boundary. The cells are
// the game's codes, row after row.
struct PageView {
    // The last picture, and what was on the board while the last message was up.
    CellCode picture[CellCount] = {};
    CellCode messagePicture[CellCount] = {};
    // The board before the call, where the stages of a key start.
    CellCode before[CellCount] = {};
    std::int32_t phase = 0; // the blink phase the picture was drawn with
    std::int32_t cursorCol = 0;
    std::int32_t cursorRow = 0;
    std::int32_t selected = 0;
    std::int32_t editorMode = 0;
    std::int32_t paletteIndex = 0;
    std::int32_t stonesLeft = 0;
    std::int32_t pushes = 0;
    std::int32_t wonPushes = 0;
    std::int32_t undoCount = 0;
    std::int32_t message = 0; // a MessageId
    std::int32_t pushed = 0;  // the call was a key that pushed a stone
    std::int32_t done = 0;    // the call did what was asked (undo: there was something to undo)
    std::int32_t effectCount = 0;
    std::int32_t effects[MaxViewEffects] = {}; // Effect values, in the order started
    std::int32_t stepCount = 0;
    ViewStep steps[MaxViewSteps];
};

// A session as PlaySession::save wrote it, for the page to keep.
struct SavedSession {
    std::int32_t size = 0;
    char bytes[PlaySession::MaxSavedSize] = {};
};

} // namespace tumblo
