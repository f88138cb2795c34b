#pragma once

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

// Whether the outer two pixel rings of the 36 x 36 square at (x, y) are all
// `colour`.
bool framedAt(const QImage& picture, int x, int y, QRgb colour);

} // namespace tumblo::test
