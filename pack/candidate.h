#pragma once

#include "game/level.h"

#include <optional>

namespace tumblo {

// What a candidate level is made of.
struct Recipe {
    int colours = 0;
    // How many of the colours come as three stones rather than two.
    int triples = 0;
    // Wall ledges inside the frame.
    int ledges = 0;
    // Stones are dropped only into this many columns, drawn at random (the
    // same one may come twice), so that they stack up; 0: into any column.
    int towers = 0;

    bool isValid() const {
        return colours >= 1 && colours <= 8 && triples >= 0 && triples <= colours && ledges >= 0 &&
               ledges <= 40 && towers >= 0 && towers <= Columns - 2;
    }

    friend bool operator==(const Recipe&, const Recipe&) = default;
};

// A walled field with random ledges and the recipe's stones dropped into
// it, all drawn from `seed`; the same seed always gives the same level.
// Nothing when the stones did not all come to rest apart from their
// partners (the level would not open still).
std::optional<TLevel> makeCandidate(unsigned seed, const Recipe& recipe);

} // namespace tumblo
