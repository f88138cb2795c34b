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
// one cell frame given (or none): an empty text when it does not.
std::string boardMismatch(const QImage& picture, const TLevel& grid, const QImage& tiles,
                          std::optional<Frame> frame);

// Whether the outer two pixel rings of the 36 x 36 square at (x, y) are all
// `colour`.
bool framedAt(const QImage& picture, int x, int y, QRgb colour);

} // namespace tumblo::test
