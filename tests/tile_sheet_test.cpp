/*
 * Tests loadTileSheet, which reads stones.jpg from the current directory. Each case prepares that
 * file in a fresh working folder, then checks the error text, the details and the decoded image.
 * The cases cover files that cannot be opened, libjpeg failures, headers claiming too large a
 * size, symbolic links, truncation, and agreement with the djpeg tool. errorBoxText's full-stop
 * rule is checked on its own.
 */
#include "ui/tile_sheet.h"

#include "tests/support/jpeg_edits.h"
#include "tests/support/odd_files.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>

#include <fstream>
#include <iterator>
#include <tuple>

#include <jerror.h>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

std::string jpegBytes(const QImage& image) {
    // Goes through a file in the current directory, so callers must run inside a
    // WorkingTempDirectory.
    writeJpeg("made.jpg", image);
    return readFile("made.jpg");
}

TEST(TileSheetTest, FailuresGiveTheErrorBoxText) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QString text;
    };
    const QString jpegError = QStringLiteral("JPEG error #%1.");
    const QString cannotOpen = QStringLiteral("Datei stones.jpg kann nicht geöffnet werden.");
    const Case cases[] = {
        {"missing", [] {}, cannotOpen},
        {"a folder", [] { fs::create_directory("stones.jpg"); }, cannotOpen},
        {"a FIFO", [] { makeFifo("stones.jpg"); }, cannotOpen},
        {"a link to a device", [] { linkToZeroDevice("stones.jpg"); }, cannotOpen},
        {"one byte over the size limit",
         [] { makeSparseFile("stones.jpg", MaxTileSheetFileSize + 1); }, cannotOpen},
        {"1 GB, sparse", [] { makeSparseFile("stones.jpg", 1ULL << 30); }, cannotOpen},
        {"empty", [] { writeFile("stones.jpg", ""); }, jpegError.arg(JERR_INPUT_EMPTY)},
        {"not a JPEG", [] { writeFile("stones.jpg", "GIF89a, not a JPEG at all"); },
         jpegError.arg(JERR_NO_SOI)},
    };
    for (const Case& c : cases) {
        // A new folder for each case stops one case's stones.jpg (a folder, FIFO or link) from
        // affecting the next.
        WorkingTempDirectory dir;
        c.prepare();
        const TileSheet sheet = loadTileSheet();
        EXPECT_EQ(sheet.error, c.text) << c.what;
        EXPECT_TRUE(sheet.Tiles.isNull()) << c.what;
    }
}

// A picture larger than the game takes is refused in words of its own, in
// German, with the size its header claims; libjpeg refuses one wider or
// higher than it can decode before telling its size.
TEST(TileSheetTest, PictureOverTheSizeLimitIsNamedAsSuch) {
    const QString tooLarge = QStringLiteral(
        "Das Bild in stones.jpg ist zu groß: höchstens 4194304 Bildpunkte sind erlaubt.");
    const std::tuple<int, int, QString> cases[] = {
        {2048, 2049, QStringLiteral("Das Bild ist 2048 × 2049 Bildpunkte groß.")},
        {8192, 8192, QStringLiteral("Das Bild ist 8192 × 8192 Bildpunkte groß.")},
        {65535, 65535, QStringLiteral("Das Bild ist breiter oder höher als 65500 Bildpunkte.")},
    };
    for (const auto& [width, height, details] : cases) {
        WorkingTempDirectory dir;
        writeFile("stones.jpg",
                  withClaimedSize(jpegBytes(makeTiles(CellSize, CellSize)), width, height));
        const TileSheet sheet = loadTileSheet();
        EXPECT_EQ(sheet.error, tooLarge) << width;
        EXPECT_EQ(sheet.details, QDir::current().absoluteFilePath("stones.jpg") + '\n' + details)
            << width;
        EXPECT_TRUE(sheet.Tiles.isNull());
    }
}

TEST(TileSheetTest, LinkToASheetLoadsIt) {
    WorkingTempDirectory dir;
    writeJpeg("sheet.jpg", makeTiles());
    // The link target is relative and resolves inside the working folder.
    fs::create_symlink("sheet.jpg", "stones.jpg");
    const TileSheet sheet = loadTileSheet();
    EXPECT_TRUE(sheet.ok()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.Tiles.size(), QSize(TileCount * CellSize, CellSize));
}

TEST(TileSheetTest, TruncatedSheetStillLoadsWhatLibjpegRecovers) {
    WorkingTempDirectory dir;
    writeJpeg("full.jpg", makeTiles());
    std::ifstream in("full.jpg", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The file is cut in the middle of its data. The loader must still succeed and return an image
    // of the full size.
    writeFile("stones.jpg", bytes.substr(0, bytes.size() / 2));
    const TileSheet sheet = loadTileSheet();
    EXPECT_TRUE(sheet.ok()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.Tiles.size(), QSize(TileCount * CellSize, CellSize));
}

// An odd width catches any mix-up of row strides between libjpeg and QImage.
TEST(TileSheetTest, PixelsEqualWhatDjpegDecodes) {
    WorkingTempDirectory dir;
    writeJpeg("stones.jpg", makeTiles(363, 37), 75);
    // djpeg must be found on PATH, and the test stops if it fails. Its decode of the same file is
    // the reference the loader must match after converting the format.
    ASSERT_EQ(runProgram({"djpeg", "-ppm", "-outfile", "ref.ppm", "stones.jpg"}).status, 0);
    QImage reference("ref.ppm");
    ASSERT_FALSE(reference.isNull());

    const TileSheet sheet = loadTileSheet();
    ASSERT_TRUE(sheet.ok()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.Tiles, reference.convertToFormat(sheet.Tiles.format()));
}

TEST(TileSheetTest, ErrorTextGetsAFullStopOnlyAfterCharactersSortingAfterIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"JPEG error #42", "JPEG error #42."},
        {"kann nicht geöffnet werden", "kann nicht geöffnet werden."},
        {"schon ein Satz.", "schon ein Satz."},
        {"Achtung!", "Achtung!"},
        {"", ""},
    };
    for (const auto& [message, text] : cases) {
        // A full stop is added after '2' and 'n', which sort after '.', but not after '.' or after
        // '!' (0x21 sorts before 0x2E). An empty text stays empty.
        EXPECT_EQ(errorBoxText(QString::fromUtf8(message)), QString::fromUtf8(text)) << message;
    }
}

} // namespace
