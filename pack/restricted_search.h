#pragma once

#include "game/level.h"

#include <cstddef>
#include <optional>

namespace tumblo {

// A way of playing that a shortest solution may or may not need.
enum class Restriction {
    // No push sets off a chain reaction.
    noChainReaction,
    // A pushed stone is never left waiting: every push after the first moves
    // the stone the push before moved, as long as that stone is still there.
    noWaiting,
};

// Whether `start` (a still board) can be cleared in `pushes` pushes or fewer
// while keeping to `restriction`. Nothing when the search met more than
// `maxPositions` positions first, or when the board holds more than 15 stone
// codes.
std::optional<bool> clearsWithin(const TLevel& start, int pushes, Restriction restriction,
                                 std::size_t maxPositions);

} // namespace tumblo
