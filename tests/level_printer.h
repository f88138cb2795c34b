#pragma once

#include "level.h"

#include <ostream>

namespace tumblo {

// Lets GoogleTest show a grid as its 12 rows when a comparison fails.
inline void PrintTo(const TLevel& level, std::ostream* out) {
    for (const auto& row : level.rows) {
        *out << "\n|";
        for (CellCode code : row) {
            *out << static_cast<char>(code);
        }
        *out << '|';
    }
}

} // namespace tumblo
