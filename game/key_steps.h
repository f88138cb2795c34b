#pragma once

#include "game/game_host.h"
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

// An effect with the stage it starts with: it sounds as that stage begins,
// and one whose stage is past the last (the count of the stages) sounds once
// every stage has been shown. A front end that shows no stages plays them
// all at once.
struct StagedEffect {
    Effect effect = Effect::move;
    int stage = 0;

    friend bool operator==(const StagedEffect&, const StagedEffect&) = default;
};

struct KeyStages {
    std::vector<KeyStep> steps;
    std::vector<StagedEffect> effects;
};

// The stages of the key that `report` tells of, from the board `before` it,
// and its effects placed among them. The last stage's board is the still
// board of the report; a key that moved nothing has none.
KeyStages keyStages(const TLevel& before, const KeyReport& report);

} // namespace tumblo
