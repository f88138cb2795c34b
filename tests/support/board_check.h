#pragma once

#include "game/geometry.h"
#include "game/level.h"

#include <QImage>

#include <optional>

namespace tumblo::test {

struct Frame {
    int col;
    int row;
    QRgb colour;
};

// Where `picture` differs from the grid drawn from `tiles` with exactly the
// one cell frame given (or none): an empty text when it does not. At
// `scale` 2 cells and tiles are 72 pixels and frames 4 pixels wide.
std::string boardMismatch(const QImage& picture, const TLevel& grid, const QImage& tiles,
                          std::optional<Frame> frame, int scale = 1);

// Whether the outer two pixel rings of the cell-sized square at (x, y) are
// all `colour`.
bool framedAt(const QImage& picture, int x, int y, QRgb colour);

// The squares of the drawing area and of the tile sheet, at scale 1.
inline QRect cellRect(int col, int row) {
    return {(col - 1) * CellSize, (row - 1) * CellSize, CellSize, CellSize};
}
inline QRect paletteRect(int entry) {
    return {PaletteLeft, entry * PalettePitch, CellSize, CellSize};
}
inline QRect tileRect(int index) {
    return {index * CellSize, 0, CellSize, CellSize};
}
inline bool framedAt(const QImage& picture, QRect square, QRgb colour) {
    return framedAt(picture, square.x(), square.y(), colour);
}

} // namespace tumblo::test
