#pragma once

#include "tests/support/temp_directory.h"

#include <QImage>

#include <filesystem>

namespace tumblo::test {

// `image` as a JPEG written by libjpeg's compressor.
void writeJpeg(const std::filesystem::path& path, const QImage& image, int quality = 90);

// A mono 16-bit WAV of a quiet tone lasting `milliseconds`.
void writeWav(const std::filesystem::path& path, int milliseconds);

// A tile sheet of `width` x `height`: tile i (36 pixels wide) in colour
// tileColour(i), with a darker band at its top so its orientation shows.
QImage makeTiles(int width = 360, int height = 36);
QRgb tileColour(int index);

} // namespace tumblo::test
