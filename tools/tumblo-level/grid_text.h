#pragma once

#include "game/level.h"

#include <ostream>

namespace tumblo {

// The 12 lines "|..........|" of a grid. Printable ASCII other than the
// backslash stands as it is; every other byte as \xHH.
void printGrid(std::ostream& out, const TLevel& level);

} // namespace tumblo
