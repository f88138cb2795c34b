#pragma once

#include "game/level.h"
#include "game/level_code.h"

#include <cstdint>

namespace tumblo {

// A level the worker made (the level of a day, or a fresh one), as the page
// reads it from the module's memory.
struct MadeLevel {
    enum Status : std::int32_t { made, noLevel };

    std::int32_t status = noLevel;
    std::int32_t par = 0;
    std::int32_t weekday = 0; // 1 Monday .. 7 Sunday, for the level of a day
    std::uint32_t seed = 0;
    CellCode cells[Rows * Columns] = {};
    // One of its shortest solutions: three bytes a push, the stone's column
    // and row, 1 for a push to the right; `par` of them.
    std::uint8_t pushes[MaxLinkPushes * 3] = {};
};

} // namespace tumblo
