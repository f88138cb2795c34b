/*
 * Checks a rendered board pixel by pixel against the tile sheet: each grid cell should copy its
 * tile's square of the sheet, except that the one optionally framed cell shows the frame colour on
 * its border ring. boardMismatch reports only the first differing pixel, scanning rows top to
 * bottom, and framedAt tests just the ring of one square at scale 1.
 */
#include "tests/support/board_check.h"

#include "game/geometry.h"

#include <string>

namespace tumblo::test {

namespace {

// True for pixels within 2*scale of any edge of a scaled cell; at scale 1, dx 1 lies in the ring
// and dx 2 does not unless dy is near an edge.
bool inFrameRing(int dx, int dy, int scale = 1) {
    const int cell = CellSize * scale;
    const int width = 2 * scale;
    return dx < width || dy < width || dx >= cell - width || dy >= cell - width;
}

// Alpha is masked off, so both colours print as decimal RGB.
std::string describe(int x, int y, QRgb got, QRgb want) {
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
           std::to_string(got & 0xffffff) + ", expected " + std::to_string(want & 0xffffff);
}

} // namespace

std::string boardMismatch(const QImage& picture, const TLevel& grid, const QImage& tiles,
                          std::optional<Frame> frame, int scale) {
    const int cell = CellSize * scale;
    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            const int tile = tileIndex(grid.at(col, row));
            const bool framed = frame && frame->col == col && frame->row == row;
            for (int dy = 0; dy < cell; ++dy) {
                for (int dx = 0; dx < cell; ++dx) {
                    const int x = (col - 1) * cell + dx;
                    const int y = (row - 1) * cell + dy;
                    const QRgb want = framed && inFrameRing(dx, dy, scale)
                                          ? frame->colour
                                          : tiles.pixel(tile * cell + dx, dy);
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
