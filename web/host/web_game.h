#pragma once

#include "game/game_state.h"
#include "web/host/picture_host.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tumblo {

// The game as the browser plays it: the core's state and host, and what the
// browser adds on top of the core's rules: undo of every key that changed
// the board, and the count of pushes made since the level's start.
class WebGame {
  public:
    // The most keys that can be taken back; older ones are forgotten.
    static constexpr std::size_t MaxUndo = 20000;

    // One key press through the game's key handler. A key that changed the
    // board can be taken back; a solved level starts over with no history.
    void pressKey(std::uint16_t key);
    // F4: the level's start layout again. It can be taken back.
    void restart();
    // Back to the position before the last key that changed the board; the
    // last step back returns to the level's start, cursor and all.
    bool undo();
    // Makes `level` the current level, with no history and no pushes.
    void startLevel(const TLevel& level);
    // Opens the bytes of a level file as the game opens a file: too large
    // a file is refused with the game's message; anything else is read by
    // the game's reader onto an empty board.
    void openLevelBytes(std::string_view bytes);
    // The cursor onto (col, row), as a tap on the board puts it there;
    // nothing while a stone is picked up or in editor mode.
    void moveCursor(int col, int row);
    void toggleEditor();
    void paintAt(int x, int y);
    // A tick of the blink timer: the board drawn again.
    void blink();

    std::size_t undoCount() const { return history_.size(); }
    std::int32_t Pushes = 0;
    // The pushes of the last win.
    std::int32_t WonPushes = 0;
    GameState State;
    PictureHost Host;

  private:
    struct Snapshot {
        GameState state;
        std::int32_t pushes;
    };
    void remember(const Snapshot& before);
    // No history: the level starts here.
    void forget();
    std::vector<Snapshot> history_;
    // Where the level started, which undo returns to in the end, unless the
    // oldest keys have been forgotten.
    GameState origin_;
    bool forgotten_ = false;
};

} // namespace tumblo
