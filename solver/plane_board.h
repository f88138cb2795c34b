#pragma once

#include "solver/bit_plane.h"

#include <array>

namespace tumblo {

// A board as the solver plays it: the stones' codes 1.. (see StoneCodes)
// spread over bit planes, plane j holding the cells whose code has bit j
// set. A blank cell is 0 in every plane; the walls never move and are kept
// beside the board (PlaneRules). Seven planes hold every code a grid of 120
// cells can show; a board uses as many as its codes need, the others stay
// empty.
struct PlaneBoard {
    static constexpr int MostPlanes = 7;

    std::array<Plane, MostPlanes> planes{};

    friend bool operator==(const PlaneBoard&, const PlaneBoard&) = default;
};

} // namespace tumblo
