/*
 * Prints a level's grid as text, one row per line between bars, with the bytes that would not
 * print plainly written as escapes.
 */
#include "tools/tumblo-level/grid_text.h"

namespace tumblo {

namespace {

void printCell(std::ostream& out, CellCode code) {
    if (code >= 32 && code <= 126 && code != '\\') {
        out << static_cast<char>(code);
        return;
    }
    static constexpr char hex[] = "0123456789abcdef";
    // A byte 0x0a prints as \x0a. The backslash itself is escaped as \x5c, so a literal backslash
    // always starts an escape.
    out << "\\x" << hex[code >> 4] << hex[code & 0x0f];
}

} // namespace

void printGrid(std::ostream& out, const TLevel& level) {
    for (int row = 1; row <= Rows; ++row) {
        out << '|';
        for (CellCode code : level.row(row)) {
            printCell(out, code);
        }
        out << "|\n";
    }
}

} // namespace tumblo
