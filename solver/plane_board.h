#pragma once

#include "solver/bit_plane.h"

#include <array>
#include <type_traits>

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

// Calls `f` with the number of planes as a compile-time constant
// (std::integral_constant), so that the loops over the planes of the hot
// paths unroll.
template <class F> decltype(auto) withPlanes(int planes, F&& f) {
    switch (planes) {
    case 1:
        return f(std::integral_constant<int, 1>{});
    case 2:
        return f(std::integral_constant<int, 2>{});
    case 3:
        return f(std::integral_constant<int, 3>{});
    case 4:
        return f(std::integral_constant<int, 4>{});
    case 5:
        return f(std::integral_constant<int, 5>{});
    case 6:
        return f(std::integral_constant<int, 6>{});
    default:
        return f(std::integral_constant<int, PlaneBoard::MostPlanes>{});
    }
}

} // namespace tumblo
