#include "tools/make-assets/cell_tiles.h"

#include "tools/make-assets/noise.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

QRgb shaded(int r, int g, int b, double delta) {
    const auto channel = [delta](int c) {
        return std::clamp(static_cast<int>(std::lround(c + delta)), 0, 255);
    };
    return qRgb(channel(r), channel(g), channel(b));
}

// Four courses of two bricks each, every other course shifted by half a
// brick. The counts divide the tile, so the bond continues across edges.
QRgb wallPixel(int x, int y, int size) {
    const double brickW = size / 2.0;
    const double brickH = size / 4.0;
    const double mortar = std::max(1.0, size / 18.0);

    const int course = static_cast<int>(y / brickH);
    const double shift = (course % 2) ? brickW / 2.0 : 0.0;
    const double bx = std::fmod(x + shift, static_cast<double>(size));
    const int brick = static_cast<int>(bx / brickW);
    const double u = std::fmod(bx, brickW); // position inside the brick
    const double v = std::fmod(static_cast<double>(y), brickH);

    const double grain = 5.0 * signedNoise(x, y, 11);
    if (u < mortar || v < mortar) {
        return shaded(52, 47, 44, grain);
    }

    double light = 14.0 * signedNoise(course, brick, 7); // each brick its own tone
    if (u < mortar + 1.0 || v < mortar + 1.0) {
        light += 26.0; // lit top and left rim
    } else if (u > brickW - 1.0 || v > brickH - 1.0) {
        light -= 30.0; // shaded bottom and right rim
    }
    return shaded(128, 114, 102, light + grain);
}

} // namespace

QImage wallTile(int size) {
    QImage tile(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            tile.setPixel(x, y, wallPixel(x, y, size));
        }
    }
    return tile;
}

QImage floorTile(int size) {
    QImage tile(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Only the top and left edges are darkened, so each cell owns
            // exactly one line of the grid and the grid stays even.
            const double edge = (x == 0 || y == 0) ? -6.0 : 0.0;
            tile.setPixel(x, y, shaded(28, 33, 50, edge + 2.0 * signedNoise(x, y, 23)));
        }
    }
    return tile;
}

} // namespace assets
