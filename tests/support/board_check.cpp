#include "tests/support/board_check.h"

#include "game/geometry.h"

#include <string>

namespace tumblo::test {

namespace {

bool inFrameRing(int dx, int dy) {
    return dx < 2 || dy < 2 || dx >= CellSize - 2 || dy >= CellSize - 2;
}

std::string describe(int x, int y, QRgb got, QRgb want) {
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
           std::to_string(got & 0xffffff) + ", expected " + std::to_string(want & 0xffffff);
}

} // namespace

std::string boardMismatch(const QImage& picture, const TLevel& grid, const QImage& tiles,
                          std::optional<Frame> frame) {
    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            const int tile = tileIndex(grid.at(col, row));
            const bool framed = frame && frame->col == col && frame->row == row;
            for (int dy = 0; dy < CellSize; ++dy) {
                for (int dx = 0; dx < CellSize; ++dx) {
                    const int x = (col - 1) * CellSize + dx;
                    const int y = (row - 1) * CellSize + dy;
                    const QRgb want = framed && inFrameRing(dx, dy)
                                          ? frame->colour
                                          : tiles.pixel(tile * CellSize + dx, dy);
                    if (picture.pixel(x, y) != want) {
                        return describe(x, y, picture.pixel(x, y), want);
                    }
                }
            }
        }
    }
    return {};
}

bool framedAt(const QImage& picture, int x, int y, QRgb colour) {
    for (int dy = 0; dy < CellSize; ++dy) {
        for (int dx = 0; dx < CellSize; ++dx) {
            if (inFrameRing(dx, dy) && picture.pixel(x + dx, y + dy) != colour) {
                return false;
            }
        }
    }
    return true;
}

} // namespace tumblo::test
