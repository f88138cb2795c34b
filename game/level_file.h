#pragma once

#include "game/level.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tumblo {

// Size of a level file as the game writes it: 12 lines of 10 codes + CR LF.
inline constexpr std::size_t CanonicalFileSize = Rows * (Columns + 2);

// A larger file is no level file: it is refused before it is read. A level
// is 144 bytes; this leaves room for long lines and notes after the grid.
inline constexpr std::size_t MaxLevelFileSize = 64 * 1024;

// Reads a level's lines from the bytes of a level file into the rows of
// `board`, line k into row k. A line ends at CR (an LF right after it
// belongs to it); a longer line gives its first 10 bytes, a shorter one
// writes only the cells it has; Ctrl-Z ends the file. Every other byte, a
// lone LF included, is taken as a cell code.
void readLevel(std::string_view bytes, TLevel& board);

// The level that opening a file of these bytes gives: read onto an empty
// board.
TLevel levelFromBytes(std::string_view bytes);

// Whether the bytes are a level file at all, however loosely written: the
// grid they give holds a stone of the eight colours, and only printable
// characters (a picture or an empty file is no level, though the game would
// open it onto a board of invisible stones or none).
bool holdsLevel(std::string_view bytes);

// The 144 bytes of the level file of `level`.
std::array<char, CanonicalFileSize> levelFileBytes(const TLevel& level);

// Counts how far into a file the grid reaches, for a reader that stops as
// soon as it has the grid: it is complete at the CR that ends its last line
// (an LF after it changes no cell) or at a Ctrl-Z.
class GridExtent {
  public:
    // Takes the next bytes of the file; true once the grid is complete.
    bool take(std::string_view more);

  private:
    int lineEnds_ = 0;
    bool complete_ = false;
};

} // namespace tumblo
