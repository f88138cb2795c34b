#pragma once

#include "game/geometry.h"
#include "tests/support/temp_directory.h"

#include <QImage>

#include <filesystem>

namespace tumblo::test {

// `image` as a JPEG written by libjpeg's compressor.
void writeJpeg(const std::filesystem::path& path, const QImage& image, int quality = 90);

// A mono 16-bit WAV of a quiet tone lasting `milliseconds`.
void writeWav(const std::filesystem::path& path, int milliseconds);

// A tile sheet of `width` x `height`: tile i (one cell wide) in colour
// tileColour(i), with a darker band at its top so its orientation shows.
QImage makeTiles(int width = TileCount * CellSize, int height = CellSize);
QRgb tileColour(int index);

} // namespace tumblo::test
