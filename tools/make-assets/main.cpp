// Draws and synthesises every picture and sound the game ships with.
// Usage: make-assets <output folder>

#include "media/jpeg_writer.h"
#include "media/wav_writer.h"
#include "tools/make-assets/about_picture.h"
#include "tools/make-assets/glyphs.h"
#include "tools/make-assets/icons.h"
#include "tools/make-assets/sounds.h"
#include "tools/make-assets/tile_sheet_art.h"

#include <QImage>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int JpegQuality = 92;

void writePng(const QImage& image, const fs::path& file) {
    if (!image.save(QString::fromStdString(file.string()), "PNG")) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void writeAll(const fs::path& out) {
    fs::create_directories(out / "icons");

    // "@2x": the same pictures for screens of twice the pixel density.
    tumblo::writeJpeg(assets::tileSheet(), out / "stones.jpg", JpegQuality);
    tumblo::writeJpeg(assets::tileSheet(2 * assets::CellSize), out / "stones@2x.jpg", JpegQuality);
    tumblo::writeJpeg(assets::aboutPicture(), out / "about.jpg", JpegQuality);
    tumblo::writeJpeg(assets::aboutPicture(2), out / "about@2x.jpg", JpegQuality);

    tumblo::writeWav(assets::moveSound(), out / "sfx01.wav");
    tumblo::writeWav(assets::solveSound(), out / "sfx02.wav");
    tumblo::writeWav(assets::winSound(), out / "sfx03.wav");

    for (const int size : assets::IconSizes) {
        writePng(assets::programIcon(size),
                 out / "icons" / ("tumblo-" + std::to_string(size) + ".png"));
    }

    writePng(assets::globeGlyph(), out / "globe.png");
    writePng(assets::globeGlyph(2), out / "globe@2x.png");
    writePng(assets::okCheckGlyph(), out / "ok-check.png");
    writePng(assets::okCheckGlyph(2), out / "ok-check@2x.png");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    try {
        writeAll(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "make-assets: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
