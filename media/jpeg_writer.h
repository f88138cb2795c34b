#pragma once

#include <QImage>
#include <filesystem>

namespace tumblo {

// Writes a baseline YCbCr JPEG through libjpeg. Throws std::runtime_error
// when the file cannot be written.
void writeJpeg(const QImage& image, const std::filesystem::path& file, int quality);

} // namespace tumblo
