// Draws and synthesises every picture and sound the game ships with.
// Usage: make-assets <output folder>

#include "game/asset_names.h"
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

// A failed save becomes an exception, so main reports it and returns 1.
void writePng(const QImage& image, const fs::path& file) {
    if (!image.save(QString::fromStdString(file.string()), "PNG")) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// The first asset that fails to write stops the rest; files already written stay.
void writeAll(const fs::path& out) {
    // create_directories also creates out itself if it is missing.
    fs::create_directories(out / "icons");

    // "@2x": the same pictures for screens of twice the pixel density.
    tumblo::writeJpeg(assets::tileSheet(), out / tumblo::TileSheetFile, JpegQuality);
    // The double sheet is drawn at twice the cell size, not scaled up from the 1x sheet.
    tumblo::writeJpeg(assets::tileSheet(2 * assets::CellSize), out / tumblo::DoubleTileSheetFile,
                      JpegQuality);
    // One sheet per browser tile size, each drawn at that size.
    for (const int size : tumblo::BrowserTileSizes) {
        tumblo::writeJpeg(assets::tileSheet(size), out / tumblo::browserTileSheetFile(size),
                          JpegQuality);
    }
    tumblo::writeJpeg(assets::aboutPicture(), out / tumblo::AboutPictureFile, JpegQuality);
    tumblo::writeJpeg(assets::aboutPicture(2), out / tumblo::DoubleAboutPictureFile, JpegQuality);

    // One WAV per entry of EffectAssets, each synthesised from its effect.
    for (const tumblo::EffectAsset& sound : tumblo::EffectAssets) {
        tumblo::writeWav(assets::synthesise(sound.effect), out / sound.file);
    }

    for (const int size : tumblo::IconSizes) {
        writePng(assets::programIcon(size), out / tumblo::iconFile(size));
    }

    // Both home screen icons are plain program icons; the maskable one reuses the large size.
    writePng(assets::programIcon(tumblo::HomeScreenIconSize), out / tumblo::HomeScreenIconFile);
    writePng(assets::programIcon(tumblo::LargeHomeScreenIconSize),
             out / tumblo::LargeHomeScreenIconFile);
    writePng(assets::maskableIcon(tumblo::LargeHomeScreenIconSize),
             out / tumblo::MaskableHomeScreenIconFile);

    writePng(assets::globeGlyph(), out / tumblo::GlobeGlyphFile);
    writePng(assets::globeGlyph(2), out / tumblo::DoubleGlobeGlyphFile);
    writePng(assets::okCheckGlyph(), out / tumblo::OkCheckGlyphFile);
    writePng(assets::okCheckGlyph(2), out / tumblo::DoubleOkCheckGlyphFile);
}

} // namespace

// Returns 2 for a wrong argument count and 1 for any failure while writing.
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
