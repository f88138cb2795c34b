#pragma once

#include "game/game_host.h"
#include "game/game_state.h"
#include "game/key_report.h"
#include "game/key_steps.h"
#include "game/level.h"
#include "game/level_code.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tumblo {

// What a command did that a player is told of (game/speech.h words it).
enum class Act {
    none,         // nothing to tell beyond where the cursor is
    pickedUp,     // a stone picked up
    putDown,      // the picked-up stone put down
    pushed,       // a stone pushed one column
    blocked,      // a push that something in the way (or the edge) refused
    restarted,    // the level's start layout again
    undone,       // a step taken back
    opened,       // a level opened or started
    refused,      // bytes that were no level to open: see the message
    editorOn,     // editor mode entered
    editorOff,    // editor mode left
    painted,      // cells painted in the editor
    chosen,       // a palette entry chosen
    editorCursor, // the editor's own cursor moved
};

// The facts of a push: the stone, where it went and what went with it.
struct PushFacts {
    CellCode stone = Blank;
    Cell from;
    Cell landing; // where it came to rest, the cursor riding along
    bool right = false;
    int droppedRows = 0;
    // The stone and its partners, when it met any at its landing.
    int dissolvedWithIt = 0;
    // The stones that dissolved in the settling rounds after it.
    int dissolvedAfter = 0;
};

struct MoveFacts {
    Act act = Act::none;
    // The stone picked up, put down, pushed or refused; the tile painted or
    // chosen.
    CellCode stone = Blank;
    std::optional<PushFacts> push;
    // A key with no push: the stones that dissolved as the board settled
    // (a board the editor left).
    int settledDissolved = 0;
    // painted: the cells painted, in the order painted.
    std::vector<Cell> cells;
    // opened: the level's name, as the front end gave it with the bytes.
    std::string levelName;
    // The command solved the level.
    bool won = false;
};

// The answer to one command, for every front end: what to draw and in which
// stages, what to sound and when, what to say, and where the game stands.
struct Outcome {
    // The command did what was asked: an undo had something to take back, a
    // level opened, an editor command came in editor mode.
    bool done = true;
    // The board before the command, where the stages start.
    TLevel before;
    // The key's stages in order (several keys' one after another, for a tap
    // or a push that takes more than one key), and every effect started,
    // tagged with the stage it sounds with.
    std::vector<KeyStep> stages;
    std::vector<StagedEffect> effects;
    // The message the command showed, by its identity, and what was on the
    // board while it was up (the empty board of a win).
    MessageId message = MessageId::none;
    TLevel messageBoard;
    MoveFacts facts;

    // Where the game stands after it.
    GameState state;
    std::optional<Cell> editorCursor;
    int stonesLeft = 0;
    int pushes = 0;
    int wonPushes = 0;
    std::size_t undoDepth = 0;
    // The pushes from the level's start to where it stands, as the history
    // holds them; after a win, the pushes that won it. Not complete (and
    // empty) when the oldest steps have been forgotten (a history past
    // PlaySession::MaxUndo) or there are more pushes than a link holds.
    std::vector<LinkPush> solution;
    bool solutionComplete = true;
};

} // namespace tumblo
