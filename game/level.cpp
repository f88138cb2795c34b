#include "level.h"

namespace tumblo {

int countStones(const TLevel& level) {
    int count = 0;
    for (const auto& row : level.rows) {
        for (CellCode code : row) {
            count += isStone(code) ? 1 : 0;
        }
    }
    return count;
}

} // namespace tumblo
