#pragma once

#include "game/key_report.h"
#include "game/level.h"
#include "solver/push_runner.h"

#include <optional>

namespace tumblo {

// What one push does, as the game's own key handler reports it.
struct PushTrace {
    bool cleared = false;
    // The still board after the push (the cleared board on a win).
    TLevel board;
    // How many separate rounds of dissolving the push set off: the pushed
    // stone meeting its partner is one round, each settling pass that
    // dissolves stones after others fell is another.
    int dissolveRounds = 0;
    // Where the pushed stone rests afterwards; nothing when it dissolved.
    std::optional<Cell> pushedStone;

    // Stones dissolved, made room for others to fall, and those dissolved too.
    bool isChainReaction() const { return dissolveRounds >= 2; }
};

// Plays `push` on the still `board` (the stone must have a blank beside it).
PushTrace tracePush(const TLevel& board, const Push& push);

} // namespace tumblo
