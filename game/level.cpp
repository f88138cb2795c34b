/*
 * Counts the cells that hold a stone: any code other than wall or blank.
 */
#include "game/level.h"

namespace tumblo {

int countStones(const TLevel& level) {
    const CellCode* cells = level.cells.data();
    int count = 0;
    for (int i = 0; i < Rows * Columns; ++i) {
        count += (cells[i] != Wall) & (cells[i] != Blank);
    }
    return count;
}

} // namespace tumblo
