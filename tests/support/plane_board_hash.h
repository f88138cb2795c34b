#pragma once

#include "solver/plane_board.h"

#include <cstddef>
#include <cstdint>

namespace tumblo {

// A board's planes as a key of the tests' own sets of boards, kept apart
// from the solver's table so that a fault there cannot hide in both.
struct PlaneBoardHash {
    std::size_t operator()(const PlaneBoard& board) const {
        std::uint64_t hash = 0;
        for (const Plane& plane : board.planes) {
            hash = (hash ^ plane.low) * 0x9E3779B97F4A7C15U;
            hash = (hash ^ plane.high) * 0x9E3779B97F4A7C15U;
        }
        return hash ^ hash >> 29;
    }
};

} // namespace tumblo
