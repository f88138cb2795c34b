#pragma once

#include "game/level.h"

#include <string>

namespace tumblo {

// The same for two levels exactly when one is the other, mirrored left to
// right or not, with its colours renamed or not: the same puzzle.
std::string puzzleKey(const TLevel& level);

} // namespace tumblo
