#include "level.h"

namespace tumblo {

int countStones(const TLevel& level) {
    // One flat run over the 120 cells, which the compiler can vectorise.
    const CellCode* cells = level.rows[0].data();
    int count = 0;
    for (int i = 0; i < Rows * Columns; ++i) {
        count += isStone(cells[i]) ? 1 : 0;
    }
    return count;
}

} // namespace tumblo
