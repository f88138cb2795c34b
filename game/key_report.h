#pragma once

#include "game/game_host.h"
#include "game/level.h"

#include <optional>
#include <vector>

namespace tumblo {

struct Cell {
    int col = 0;
    int row = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// A stone that came down in one column from `fromRow` to `toRow`.
struct Fall {
    int col = 0;
    int fromRow = 0;
    int toRow = 0;

    friend bool operator==(const Fall&, const Fall&) = default;
};

// The picked-up stone moved one column sideways.
struct PushReport {
    Cell from;
    // Where it came to rest after dropping with the cursor.
    Cell landing;
    int droppedRows = 0;
    // The stone and the partners it met at its landing, when it met any.
    std::vector<Cell> dissolved;
};

// One round of settling: stones fall as far as they can, then the touching
// equal ones dissolve. Rounds in which nothing happened are left out.
struct SettleRound {
    std::vector<Fall> fell;
    std::vector<Cell> dissolved;
};

// When in the course of a key an effect started: at the key itself, before
// anything moved; as the pushed stone dissolved with its partners; as the
// settling round `round` (counted as in KeyReport::rounds) dissolved
// stones; or once the board was still (the win).
enum class EffectMoment { key, push, round, still };

struct StartedEffect {
    Effect effect = Effect::move;
    EffectMoment moment = EffectMoment::key;
    int round = 0;

    friend bool operator==(const StartedEffect&, const StartedEffect&) = default;
};

// What one key press did, in the order it happened, for a caller that wants
// more than the pictures: a measure of the move or an animated replay.
struct KeyReport {
    // A stone was pushed (nothing when the key pushed nothing or was refused).
    std::optional<PushReport> push;
    std::vector<SettleRound> rounds;
    // Every effect started, in order, with the moment it belongs to.
    std::vector<StartedEffect> effects;
    // The still board after the settling, before a win puts back the start.
    TLevel still;
    int stonesLeft = 0;
    bool won = false;
};

} // namespace tumblo
