#pragma once

#include "game/key_steps.h"
#include "game/level.h"
#include "game/level_code.h"
#include "game/play_session.h"

#include <cstdint>

namespace tumblo {

// One stage of a command (see keyStages), as the page reads it.
struct ViewStep {
    std::int32_t kind = 0; // a StepKind
    // How many moves (slide, fall) or dissolved cells (dissolve) follow.
    std::int32_t count = 0;
    // Four bytes each: a move's from column, from row, to column, to row; a
    // dissolved cell's column and row, then two zeros.
    std::uint8_t items[CellCount * 4] = {};
    CellCode board[CellCount] = {};
};

// An effect and the stage it sounds with (see StagedEffect).
struct ViewEffect {
    std::int32_t effect = 0; // an Effect
    std::int32_t stage = 0;
};

// A key has at most a slide, its drop and its dissolving, and then two
// stages a settling round; every round but the last dissolves two stones or
// more, so a full board settles in fewer than 64 rounds. A command of the
// page plays at most two keys that move stones (a solution's push on a
// board just painted settles it first).
inline constexpr int MaxViewSteps = 256;
// The move sound, one solve sound per stone that takes its partners with
// it, the win sound; for two such keys.
inline constexpr int MaxViewEffects = 256;
// Room for the longest sentence the core says of one command.
inline constexpr int MaxSentenceBytes = 512;

// What the page reads after each call into the game, in one piece of
// memory, so that a command costs one call across the boundary: the outcome
// of the command as the page draws, sounds and says it. The cells are the
// game's codes, row after row.
struct PageView {
    // The board at rest after the call, before it (where the stages start)
    // and while its message was up.
    CellCode board[CellCount] = {};
    CellCode before[CellCount] = {};
    CellCode messageBoard[CellCount] = {};
    std::int32_t cursorCol = 0;
    std::int32_t cursorRow = 0;
    std::int32_t selected = 0;
    std::int32_t editorMode = 0;
    std::int32_t paletteIndex = 0;
    // The editor's own cursor, 0 0 until an editor key moved it.
    std::int32_t editCol = 0;
    std::int32_t editRow = 0;
    std::int32_t stonesLeft = 0;
    std::int32_t pushes = 0;
    std::int32_t wonPushes = 0;
    std::int32_t undoDepth = 0;
    std::int32_t message = 0; // a MessageId
    std::int32_t done = 0;    // the call did what was asked
    std::int32_t pushed = 0;  // a stone was pushed
    std::int32_t won = 0;
    std::int32_t effectCount = 0;
    ViewEffect effects[MaxViewEffects] = {};
    // What a screen reader is told, in the page's language, UTF-8.
    std::int32_t sentenceLength = 0;
    char sentence[MaxSentenceBytes] = {};
    std::int32_t stepCount = 0;
    ViewStep steps[MaxViewSteps];
};

// A session as PlaySession::save wrote it, for the page to keep.
struct SavedSession {
    std::int32_t size = 0;
    char bytes[PlaySession::MaxSavedSize] = {};
};

} // namespace tumblo
