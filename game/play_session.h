#pragma once

#include "game/game_host.h"
#include "game/game_state.h"
#include "game/key_report.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace tumblo {

// A level as a player plays it: the game's state under the game's own
// rules, and what a front end may offer on top of them: undo of every key
// that changed the board, back to the level's start (restart included), and
// the count of pushes since the start and of the last win.
class PlaySession {
  public:
    // The most steps that can be taken back; older ones are forgotten.
    static constexpr std::size_t MaxUndo = 20000;
    // The most bytes `save` writes: the level, where its history starts,
    // and a few bytes a step.
    static constexpr std::size_t MaxSavedSize = 3 * CellCount + 24 + 5 * MaxUndo;

    // One key press through the game's key handler. A key that changed the
    // board can be taken back; a won level starts over with no history.
    KeyReport pressKey(GameHost& host, std::uint16_t key);
    // The level's start layout again, as F4 gives it. It can be taken back.
    void restart(GameHost& host);
    // Back to the position before the last step that changed the board; the
    // last step back returns to the level's start, cursor and all. False
    // when there is nothing to take back (or in editor mode).
    bool undo(GameHost& host);
    // Makes `level` the current level, with no history and no pushes.
    void startLevel(GameHost& host, const TLevel& level);
    // Opens the bytes of a level file as the game opens a file: a file
    // larger than the game takes is refused with the game's message, any
    // other is read onto an empty board. Returns whether it was opened.
    bool openLevelBytes(GameHost& host, std::string_view bytes);
    // The cursor onto (col, row), as a tap on the board puts it there;
    // nothing while a stone is picked up or in editor mode.
    void moveCursor(GameHost& host, int col, int row);
    // What is on the board now is a level of its own: no history, no pushes
    // (after the editor changed it, say).
    void startHere();

    // The session in a few bytes: the level, the position and every step
    // that can be taken back, for a front end that keeps it across visits.
    std::string save() const;
    // The session `bytes` hold, as save wrote it: its steps are played
    // again through the rules, so only a session the rules can give is
    // taken. Anything else (a stranger's bytes, a cut or altered record)
    // is refused and the session stays as it was.
    bool restore(std::string_view bytes);

    const GameState& state() const { return state_; }
    // For the editor's commands, which change the level itself.
    GameState& state() { return state_; }
    int pushes() const { return pushes_; }
    // The pushes that solved the level the last time it was won.
    int wonPushes() const { return wonPushes_; }
    std::size_t undoCount() const { return history_.size(); }

  private:
    // The position before a step that changed the board, and the step: a
    // key, or RestartStep.
    struct Snapshot {
        GameState state;
        int pushes = 0;
        std::uint16_t step = 0;
    };
    static constexpr std::uint16_t RestartStep = 0;
    Snapshot now(std::uint16_t step) const { return {state_, pushes_, step}; }
    void remember(const Snapshot& before);
    // No history: the level starts here.
    void forget();

    GameState state_;
    int pushes_ = 0;
    int wonPushes_ = 0;
    std::deque<Snapshot> history_;
    // Where the level started, which undo returns to in the end, unless the
    // oldest steps have been forgotten.
    GameState origin_;
    bool forgotten_ = false;
};

} // namespace tumblo
