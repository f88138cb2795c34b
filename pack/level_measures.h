#pragma once

#include "game/level.h"

#include <climits>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tumblo {

// How hard a level is and why, each figure worked out by search.
struct LevelMeasures {
    // The fewest pushes that clear the level.
    int par = 0;
    // The positions the solver met while proving that.
    std::size_t positions = 0;
    // The pushes the opened level offers, and how many of them leave a
    // board that can no longer be cleared.
    int firstPushes = 0;
    int traps = 0;
    // No solution in par pushes does without a chain reaction.
    bool needsChain = false;
    // No solution in par pushes does without leaving a pushed stone waiting.
    bool needsWait = false;

    friend bool operator==(const LevelMeasures&, const LevelMeasures&) = default;
};

// What a level must show to be wanted.
struct Wish {
    int minPar = 0;
    int maxPar = INT_MAX;
    int minTraps = 0;
    bool chain = false;
    bool wait = false;
};

enum class Verdict {
    measured,
    unsolvable,
    // Falls short of the wish (the measures are then not all worked out).
    unwanted,
    // A search met more positions than allowed.
    tooBig,
};

struct Measurement {
    Verdict verdict = Verdict::measured;
    LevelMeasures measures;
    // The measure whose search was too big: "par", "traps", "chain", "wait".
    std::string_view tooBigAt;
};

// Measures `opened` and checks it against `wish`, the cheapest measures
// first: par, chain, wait, traps.
// Every search is bounded to `maxPositions` positions.
Measurement measureLevel(const TLevel& opened, std::size_t maxPositions, const Wish& wish = {});

struct Traps {
    int firstPushes = 0;
    int traps = 0;
};

// The first pushes of the still board `start` and how many of them are
// traps; nothing when a search met more than `maxPositions` positions.
std::optional<Traps> countTraps(const TLevel& start, std::size_t maxPositions);

} // namespace tumblo
