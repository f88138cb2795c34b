#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <string_view>

namespace tumblo::test {

// A fresh folder that is the current directory while the object lives.
class TempDirectory {
  public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& path, std::string_view bytes);

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// `image` as a JPEG written by libjpeg's compressor.
void writeJpeg(const std::filesystem::path& path, const QImage& image, int quality = 90);

// A mono 16-bit WAV of a quiet tone lasting `milliseconds`.
void writeWav(const std::filesystem::path& path, int milliseconds);

// A tile sheet of `width` x `height`: tile i (36 pixels wide) in colour
// tileColour(i), with a darker band at its top so its orientation shows.
QImage makeTiles(int width = 360, int height = 36);
QRgb tileColour(int index);

} // namespace tumblo::test
