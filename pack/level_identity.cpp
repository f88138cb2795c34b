#include "pack/level_identity.h"

#include <algorithm>
#include <array>

namespace tumblo {

namespace {

// The cells row by row, each stone code replaced by the order in which its
// colour first appears.
std::string withColoursInOrder(const TLevel& level) {
    std::array<char, 256> renamed{};
    char next = 'a';
    std::string key;
    for (const CellCode code : level.cells) {
        if (isStone(code) && renamed[code] == 0) {
            renamed[code] = next++;
        }
        key += isStone(code) ? renamed[code] : static_cast<char>(code);
    }
    return key;
}

TLevel mirrored(const TLevel& level) {
    TLevel mirror;
    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            mirror.at(col, row) = level.at(Columns + 1 - col, row);
        }
    }
    return mirror;
}

} // namespace

std::string puzzleKey(const TLevel& level) {
    return std::min(withColoursInOrder(level), withColoursInOrder(mirrored(level)));
}

} // namespace tumblo
