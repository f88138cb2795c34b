#pragma once

#include "game/game_host.h"
#include "game/game_state.h"
#include "game/key_report.h"

#include <vector>

namespace tumblo {

enum class Direction { left, right };

// One push: the stone in (col, row) moved one column sideways.
struct Push {
    int col = 0;
    int row = 0;
    Direction direction = Direction::left;

    friend bool operator==(const Push&, const Push&) = default;
};

// Every push a still board offers: each stone with a blank beside it, each
// way; row by row, left to right, Left before Right.
std::vector<Push> pushesOf(const TLevel& board);

// Plays pushes through the game's own key handler: the stone is picked up,
// and one Left or Right press does everything the game does after it.
class PushRunner {
  public:
    // The board as the first key press leaves it: settled.
    TLevel settle(const TLevel& board);

    // Pushes the stone (which must have a blank beside it) and returns
    // whether that cleared the level. Otherwise board() is the still board
    // after the push.
    bool run(const TLevel& board, const Push& push) { return play(board, push).won; }
    const TLevel& board() const { return state_.Board; }

    // The same push, and everything the key handler reports of it.
    KeyReport play(const TLevel& board, const Push& push);

  private:
    GameState state_;
    NullHost host_;
};

} // namespace tumblo
