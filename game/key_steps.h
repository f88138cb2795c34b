#pragma once

#include "game/key_report.h"
#include "game/level.h"

#include <vector>

namespace tumblo {

// What one key did, as stages a front end can show one after another: the
// picked-up stone slides one column and drops, the stones it met dissolve,
// then each settling round lets stones fall and dissolves the touching ones.
enum class StepKind { slide, fall, dissolve };

// A stone that went from one cell to another.
struct Move {
    Cell from;
    Cell to;

    friend bool operator==(const Move&, const Move&) = default;
};

struct KeyStep {
    StepKind kind = StepKind::slide;
    // slide and fall: the stones that moved; dissolve: none.
    std::vector<Move> moves;
    // dissolve: the stones that vanished.
    std::vector<Cell> dissolved;
    // The board once the step is done.
    TLevel board;
};

// The stages of the key that `report` tells of, from the board `before` it.
// The last one's board is the still board of the report; a key that moved
// nothing has none.
std::vector<KeyStep> keySteps(const TLevel& before, const KeyReport& report);

} // namespace tumblo
