#include "tests/support/test_files.h"

#include "media/jpeg_writer.h"
#include "media/wav_writer.h"

#include <QColor>

#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace tumblo::test {

namespace fs = std::filesystem;

TempDirectory::TempDirectory() : previous_(fs::current_path()) {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("tumblo-test-" + std::to_string(random()));
    fs::create_directories(path_);
    fs::current_path(path_);
}

TempDirectory::~TempDirectory() {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeJpeg(const fs::path& path, const QImage& image, int quality) {
    assets::writeJpeg(image, path, quality);
}

void writeWav(const fs::path& path, int milliseconds) {
    // A quiet sawtooth.
    std::vector<double> samples(static_cast<std::size_t>(assets::kSampleRate) * milliseconds /
                                1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<double>(i % 50) / 100.0;
    }
    assets::writeWav(samples, path);
}

QRgb tileColour(int index) {
    return QColor::fromHsv((index * 36) % 360, 200, 100 + (index % 10) * 15).rgb();
}

QImage makeTiles(int width, int height) {
    QImage tiles(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor colour(tileColour(x / 36));
            tiles.setPixel(x, y, y < 4 ? colour.darker(200).rgb() : colour.rgb());
        }
    }
    return tiles;
}

} // namespace tumblo::test
