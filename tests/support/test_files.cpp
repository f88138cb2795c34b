/*
 * Writes test inputs through the game's own media writers and builds a tile sheet in which each
 * cell has its own colour.
 */
#include "tests/support/test_files.h"

#include "game/geometry.h"
#include "media/jpeg_writer.h"
#include "media/wav_writer.h"

#include <QColor>

#include <vector>

namespace tumblo::test {

namespace fs = std::filesystem;

void writeJpeg(const fs::path& path, const QImage& image, int quality) {
    tumblo::writeJpeg(image, path, quality);
}

void writeWav(const fs::path& path, int milliseconds) {
    // A quiet sawtooth.
    std::vector<double> samples(static_cast<std::size_t>(tumblo::SampleRate) * milliseconds / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Ramps from 0 to 0.49 and starts again every 50 samples.
        samples[i] = static_cast<double>(i % 50) / 100.0;
    }
    tumblo::writeWav(samples, path);
}

QRgb tileColour(int index) {
    // The hue steps by 36 degrees, so indices 0 and 10 share a hue, and the value runs from 100 to
    // 235. For example, index 3 gives hue 108 and value 145.
    return QColor::fromHsv((index * 36) % 360, 200, 100 + (index % 10) * 15).rgb();
}

QImage makeTiles(int width, int height) {
    QImage tiles(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor colour(tileColour(x / CellSize));
            // The top four pixel rows of each cell are drawn at half brightness.
            tiles.setPixel(x, y, y < 4 ? colour.darker(200).rgb() : colour.rgb());
        }
    }
    return tiles;
}

} // namespace tumblo::test
