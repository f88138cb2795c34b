#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tumblo {

// One cell of the grid: "#" wall, " " empty, "1".."8" stones. Any other byte
// (only a level file can bring one in) behaves as a stone but is drawn empty.
using CellCode = unsigned char;

inline constexpr int Columns = 10;
inline constexpr int Rows = 12;
inline constexpr int CellCount = Columns * Rows;

inline constexpr CellCode Wall = '#';
inline constexpr CellCode Blank = ' ';

// The playing field: 12 rows of 10 cells, rows and columns counted from 1,
// row 1 at the top, kept row after row in one run of 120 cells. Always
// copied whole.
struct TLevel {
    std::array<CellCode, Rows * Columns> cells{};

    constexpr CellCode& at(int col, int row) { return cells[(row - 1) * Columns + (col - 1)]; }
    constexpr CellCode at(int col, int row) const { return cells[(row - 1) * Columns + (col - 1)]; }

    // The 10 cells of row 1..12.
    constexpr std::span<const CellCode, Columns> row(int r) const {
        return std::span<const CellCode, Columns>(cells.data() + (r - 1) * Columns, Columns);
    }

    // A grid from its 12 row texts; each must be exactly 10 characters.
    static constexpr TLevel fromRows(const std::array<std::string_view, Rows>& text) {
        TLevel level;
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Columns; ++c) {
                level.cells[r * Columns + c] = static_cast<CellCode>(text[r][c]);
            }
        }
        return level;
    }

    // Every cell empty.
    static constexpr TLevel blank() {
        TLevel level;
        level.cells.fill(Blank);
        return level;
    }

    friend constexpr bool operator==(const TLevel&, const TLevel&) = default;
};

// The level the game starts with.
inline constexpr TLevel DefaultLevel = TLevel::fromRows({
    "  ######  ",
    "  #    #  ",
    "###   7###",
    "#     321#",
    "#    #####",
    "#    6   #",
    "#   14  7#",
    "#   ## 62#",
    "#   # ####",
    "#4  #    #",
    "##     31#",
    " #########",
});

// The fewest pushes that clear the built-in level, as the solver proves.
inline constexpr int DefaultLevelPar = 32;

constexpr bool isStone(CellCode code) {
    return code != Wall && code != Blank;
}

// Which of the ten tiles shows a code: 0 wall, 1 empty (also every unknown
// code), 2..9 the stones "1".."8".
constexpr int tileIndex(CellCode code) {
    if (code == Wall) {
        return 0;
    }
    if (code >= '1' && code <= '8') {
        return code - 47;
    }
    return 1;
}

// The code that tile (or palette entry) 0..9 stands for.
constexpr CellCode codeOfTile(int index) {
    if (index == 0) {
        return Wall;
    }
    if (index == 1) {
        return Blank;
    }
    return static_cast<CellCode>(index + 47);
}

int countStones(const TLevel& level);

} // namespace tumblo
