// Checks that the committed assets are exactly what tools/make-assets draws
// and synthesises, and that they have the shape the game relies on.

#include "game/geometry.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_directory.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The committed asset folder that the fresh output in generated is compared against.
const fs::path Committed = COMMITTED_ASSETS_DIR;

std::string readBytes(const fs::path& file) {
    // A file that cannot be opened gives an empty string, which then fails the byte comparison.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> filesBelow(const fs::path& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // Names are relative and use forward slashes, so nested files compare as
            // "icons/tumblo-16.png" on every platform; directories themselves are left out.
            names.insert(fs::relative(entry.path(), root).generic_string());
        }
    }
    return names;
}

// ---- JPEG ----------------------------------------------------------------

struct Jpeg {
    int width = 0;
    int height = 0;
    int components = 0;
    J_COLOR_SPACE colourSpace = JCS_UNKNOWN;
    std::vector<unsigned char> rgb; // decoded, 3 bytes per pixel
};

Jpeg decodeJpeg(const fs::path& file) {
    const std::string bytes = readBytes(file);
    // Uses libjpeg's standard error manager, whose fatal errors end the whole test program instead
    // of returning.
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&cinfo, TRUE);

    Jpeg jpeg;
    jpeg.width = static_cast<int>(cinfo.image_width);
    jpeg.height = static_cast<int>(cinfo.image_height);
    // Component count and colour space are read from the header before decoding, so they describe
    // what the file stores, not the RGB output requested below.
    jpeg.components = cinfo.num_components;
    jpeg.colourSpace = cinfo.jpeg_color_space;

    // The output colour space has to be set between reading the header and starting decompression
    // to take effect.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = cinfo.output_width * 3u;
    jpeg.rgb.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each scanline is written straight into its row of the buffer, three bytes per pixel.
        JSAMPROW row = jpeg.rgb.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return jpeg;
}

// ---- WAV -----------------------------------------------------------------

std::uint32_t le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Bytes are cast to unsigned char first so values above 127 are not sign-extended.
        // Example: 44 AC 00 00 (hex) gives 0xAC44, that is 44100.
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    }
    return v;
}

std::uint16_t le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

std::vector<int> pcmSamples(const std::string& wav) {
    std::vector<int> samples;
    // Samples are taken to start right after a 44-byte header, as the sound test checks; each byte
    // pair is read as a signed 16-bit value, and an odd trailing byte is ignored.
    for (std::size_t at = 44; at + 1 < wav.size(); at += 2) {
        samples.push_back(static_cast<std::int16_t>(le16(wav, at)));
    }
    return samples;
}

// ---- Fixture -------------------------------------------------------------

// Runs the generator once per test program into a private folder.
class Assets : public testing::Test {
  protected:
    // Runs once for all tests of the suite, so the generator is run a single time and every test
    // reads the same output.
    static void SetUpTestSuite() {
        folder = std::make_unique<tumblo::test::TempDirectory>();
        generated = folder->path();
        const tumblo::test::ProgramRun run =
            tumblo::test::runProgram({MAKE_ASSETS_EXE, generated.string()});
        // A nonzero exit status fails setup and prints the generator's error output.
        ASSERT_EQ(run.status, 0) << run.err;
    }

    static void TearDownTestSuite() { folder.reset(); }

    static std::unique_ptr<tumblo::test::TempDirectory> folder;
    static fs::path generated;
};

// Static members of the fixture need a definition outside the class.
std::unique_ptr<tumblo::test::TempDirectory> Assets::folder;
fs::path Assets::generated;

// The generator must produce exactly this set of files, no more and no fewer, and the committed
// folder must hold the same set.
TEST_F(Assets, CommittedFilesAreExactlyTheGeneratorsOutput) {
    const std::set<std::string> expected{"about.jpg",
                                         "about@2x.jpg",
                                         "globe.png",
                                         "globe@2x.png",
                                         "home-192.png",
                                         "home-512.png",
                                         "home-maskable-512.png",
                                         "ok-check.png",
                                         "ok-check@2x.png",
                                         "sfx01.wav",
                                         "sfx02.wav",
                                         "sfx03.wav",
                                         "stones.jpg",
                                         "stones@2x.jpg",
                                         "stones-24.jpg",
                                         "stones-48.jpg",
                                         "stones-96.jpg",
                                         "stones-144.jpg",
                                         "stones-192.jpg",
                                         "stones-288.jpg",
                                         "icons/tumblo-16.png",
                                         "icons/tumblo-24.png",
                                         "icons/tumblo-32.png",
                                         "icons/tumblo-48.png",
                                         "icons/tumblo-64.png",
                                         "icons/tumblo-128.png",
                                         "icons/tumblo-256.png"};
    ASSERT_EQ(filesBelow(generated), expected);
    // The level pack in levels/ comes from the level generator and has a
    // test of its own.
    std::set<std::string> committed = filesBelow(Committed);
    std::erase_if(committed, [](const std::string& name) { return name.starts_with("levels/"); });
    ASSERT_EQ(committed, expected);

    for (const std::string& name : expected) {
        // Compared with == so that a failure prints only the file name, not the binary contents of
        // both files.
        EXPECT_TRUE(readBytes(Committed / name) == readBytes(generated / name))
            << name << " differs from the generator's output; rerun make-assets";
    }
}

TEST_F(Assets, PicturesAreFullColourJpegsOfTheRightSize) {
    struct Case {
        const char* file;
        int width;
        int height;
    };
    // Every sheet is ten square tiles side by side, so its width is ten times its height, as with
    // 2880 x 288.
    for (const Case c : {Case{"stones.jpg", 360, 36}, Case{"stones@2x.jpg", 720, 72},
                         Case{"stones-24.jpg", 240, 24}, Case{"stones-288.jpg", 2880, 288},
                         Case{"about.jpg", 306, 322}, Case{"about@2x.jpg", 612, 644}}) {
        SCOPED_TRACE(c.file);
        const Jpeg jpeg = decodeJpeg(generated / c.file);
        EXPECT_EQ(jpeg.width, c.width);
        EXPECT_EQ(jpeg.height, c.height);
        EXPECT_EQ(jpeg.components, 3);
        // Three components stored as YCbCr mean a full-colour picture, not a greyscale one.
        EXPECT_EQ(jpeg.colourSpace, JCS_YCbCr);
    }
}

// ---- Tile sheet ----------------------------------------------------------

using tumblo::CellSize;
// Number of tiles across each stone sheet.
constexpr int Tiles = 10;

struct Tile {
    std::vector<double> r, g, b, luma;
};

// Reads only the first CellSize rows and assigns each pixel to tile x / CellSize. Because rows are
// visited in order, each tile's vectors hold its own pixels row by row, so index y * CellSize + x
// addresses pixel x within that tile. Luma uses the Rec. 601 weights.
std::vector<Tile> splitTiles(const Jpeg& sheet) {
    std::vector<Tile> tiles(Tiles);
    for (int y = 0; y < CellSize; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const unsigned char* p = &sheet.rgb[3u * static_cast<std::size_t>(y * sheet.width + x)];
            Tile& t = tiles[static_cast<std::size_t>(x / CellSize)];
            t.r.push_back(p[0]);
            t.g.push_back(p[1]);
            t.b.push_back(p[2]);
            t.luma.push_back(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
        }
    }
    return tiles;
}

// An empty vector gives 0 / 0, which is NaN.
double mean(const std::vector<double>& v) {
    double sum = 0;
    for (const double x : v) {
        sum += x;
    }
    return sum / static_cast<double>(v.size());
}

// Takes its argument by value because nth_element reorders it; for an even count it returns the
// upper middle value, index 2 of 4.
double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The median picks the colour covering most of the tile: the stone's body,
// the bricks or the floor, undisturbed by symbols, rims and highlights.
double dominantColourDistance(const Tile& a, const Tile& b) {
    // Euclidean distance between the per-channel medians: medians of (200, 0, 0) and (0, 0, 0) are
    // 200 apart.
    return std::hypot(median(a.r) - median(b.r), median(a.g) - median(b.g),
                      median(a.b) - median(b.b));
}

// The pixels of a stone's symbol, judged by brightness alone as a
// colour-blind player sees it. The symbol is the larger patch standing out
// from the body, lighter or darker; the thin embossed rim on its other side
// is the smaller one.
std::vector<bool> symbolMask(const Tile& t) {
    constexpr int lo = 8, hi = 28; // the middle of the stone, where symbols sit
    std::vector<double> deviation;
    for (int y = lo; y < hi; ++y) {
        for (int x = lo; x < hi; ++x) {
            deviation.push_back(t.luma[static_cast<std::size_t>(y * CellSize + x)]);
        }
    }
    // Brightness is measured relative to the window's median, which is taken to be the stone's
    // body.
    const double body = median(deviation);
    for (double& d : deviation) {
        d -= body;
    }

    const double brightest = *std::max_element(deviation.begin(), deviation.end());
    const double darkest = *std::min_element(deviation.begin(), deviation.end());
    std::vector<bool> lighter, darker;
    for (const double d : deviation) {
        // A pixel belongs to a patch if it lies more than half-way to the extreme: with a
        // brightest deviation of 60, every pixel above 30 counts as lighter.
        lighter.push_back(d > brightest / 2);
        darker.push_back(d < darkest / 2);
    }
    const auto count = [](const std::vector<bool>& m) {
        return std::count(m.begin(), m.end(), true);
    };
    // On equal counts the darker patch is chosen.
    return count(lighter) > count(darker) ? lighter : darker;
}

// Share of the two symbols' combined area that only one of them covers.
double symbolDifference(const Tile& a, const Tile& b) {
    const std::vector<bool> ma = symbolMask(a);
    const std::vector<bool> mb = symbolMask(b);
    int either = 0, onlyOne = 0;
    for (std::size_t i = 0; i < ma.size(); ++i) {
        either += ma[i] || mb[i];
        onlyOne += ma[i] != mb[i];
    }
    // Example: two 100-pixel symbols that share 80 pixels give either = 120 and onlyOne = 40, a
    // score of 0.33.
    return static_cast<double>(onlyOne) / either;
}

TEST_F(Assets, AllTenTilesHaveClearlyDifferentColours) {
    const std::vector<Tile> tiles = splitTiles(decodeJpeg(generated / "stones.jpg"));
    for (int i = 0; i < Tiles; ++i) {
        for (int j = i + 1; j < Tiles; ++j) {
            // The threshold applies to the distance between median colours, in 0 to 255 units per
            // channel.
            EXPECT_GT(dominantColourDistance(tiles[i], tiles[j]), 50.0)
                << "tiles " << i << ", " << j;
        }
    }
}

// Identical symbols on different colours score about 0.05 here; disc and
// diamond, the closest pair of shapes, about 0.4.
TEST_F(Assets, StoneSymbolsDifferInGreyscale) {
    const std::vector<Tile> tiles = splitTiles(decodeJpeg(generated / "stones.jpg"));
    // Only tiles from index 2 on are stones with symbols, which EmptyCellIsDarkerThanEveryStone
    // also assumes by treating tile 1 as the empty cell.
    for (int i = 2; i < Tiles; ++i) {
        for (int j = i + 1; j < Tiles; ++j) {
            EXPECT_GT(symbolDifference(tiles[i], tiles[j]), 0.2) << "stones " << i << ", " << j;
        }
    }
}

// Each pixel the mean of a 2 x 2 block of `large`.
Jpeg halved(const Jpeg& large) {
    Jpeg half;
    // Integer halving drops the last column or row of an odd size; only the size and pixels are
    // filled, the header fields keep their defaults.
    half.width = large.width / 2;
    half.height = large.height / 2;
    const auto at = [](const Jpeg& jpeg, int x, int y, int channel) {
        return 3u * static_cast<std::size_t>(y * jpeg.width + x) +
               static_cast<std::size_t>(channel);
    };
    half.rgb.resize(3u * static_cast<std::size_t>(half.width * half.height));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                const int sum = large.rgb[at(large, 2 * x, 2 * y, c)] +
                                large.rgb[at(large, 2 * x + 1, 2 * y, c)] +
                                large.rgb[at(large, 2 * x, 2 * y + 1, c)] +
                                large.rgb[at(large, 2 * x + 1, 2 * y + 1, c)];
                // The sum of four values is divided with truncation: 10, 11, 11 and 11 give 43 / 4
                // = 10.
                half.rgb[at(half, x, y, c)] = static_cast<unsigned char>(sum / 4);
            }
        }
    }
    return half;
}

// The sheet for screens of twice the density is the same drawing: halved,
// each of its tiles looks like the small sheet's tile of the same index.
TEST_F(Assets, DoubleSheetHoldsTheSameTilesAtTwiceTheSize) {
    const Jpeg small = decodeJpeg(generated / "stones.jpg");
    const Jpeg large = decodeJpeg(generated / "stones@2x.jpg");
    // Exact doubling is required before halving, so the halved sheet splits into tiles aligned
    // with the small one.
    ASSERT_EQ(large.width, 2 * small.width);
    ASSERT_EQ(large.height, 2 * small.height);
    const std::vector<Tile> smallTiles = splitTiles(small);
    const std::vector<Tile> halvedTiles = splitTiles(halved(large));
    for (int i = 0; i < Tiles; ++i) {
        EXPECT_LT(dominantColourDistance(smallTiles[i], halvedTiles[i]), 20.0) << "tile " << i;
    }
    for (int i = 2; i < Tiles; ++i) {
        EXPECT_LT(symbolDifference(smallTiles[i], halvedTiles[i]), 0.2) << "stone " << i;
    }
}

TEST_F(Assets, EmptyCellIsDarkerThanEveryStone) {
    const std::vector<Tile> tiles = splitTiles(decodeJpeg(generated / "stones.jpg"));
    for (int i = 2; i < Tiles; ++i) {
        // Mean brightness over the whole tile: the empty cell must be at least 30 luma units
        // darker than every stone.
        EXPECT_LT(mean(tiles[1].luma) + 30.0, mean(tiles[i].luma)) << "stone " << i;
    }
}

// ---- Sounds --------------------------------------------------------------

TEST_F(Assets, SoundsAreCleanMono16BitPcmOfTheRightLength) {
    struct Case {
        const char* file;
        double minMs;
        double maxMs;
    };
    for (const Case c :
         {Case{"sfx01.wav", 40, 60}, Case{"sfx02.wav", 300, 500}, Case{"sfx03.wav", 1000, 1500}}) {
        SCOPED_TRACE(c.file);
        const std::string wav = readBytes(generated / c.file);
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(le32(wav, 4), wav.size() - 8);
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le32(wav, 16), 16u);
        // These fields form the canonical 44-byte PCM header: byte rate 88200 is 44100 samples a
        // second times 2 bytes, and block align 2 is one 16-bit mono sample.
        EXPECT_EQ(le16(wav, 20), 1u); // PCM
        EXPECT_EQ(le16(wav, 22), 1u); // mono
        EXPECT_EQ(le32(wav, 24), 44100u);
        EXPECT_EQ(le32(wav, 28), 88200u);
        EXPECT_EQ(le16(wav, 32), 2u);
        EXPECT_EQ(le16(wav, 34), 16u);
        EXPECT_EQ(wav.substr(36, 4), "data");
        EXPECT_EQ(le32(wav, 40), wav.size() - 44);

        const std::vector<int> s = pcmSamples(wav);
        // Duration from the sample count: 2205 samples give 50 ms, which lies inside the range for
        // sfx01.
        const double ms = 1000.0 * static_cast<double>(s.size()) / 44100.0;
        EXPECT_GE(ms, c.minMs);
        EXPECT_LE(ms, c.maxMs);

        int peak = 0;
        double sum = 0;
        for (const int x : s) {
            peak = std::max(peak, std::abs(x));
            sum += x;
        }
        EXPECT_GT(peak, 3000) << "too quiet";
        EXPECT_LT(peak, 32000) << "clipped or at the clipping edge";
        // The average sample must stay below 1 % of the peak, so the wave is centred on zero.
        EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.01 * peak) << "DC offset";
        // First and last samples close to zero avoid an audible jump when playback starts or
        // stops.
        EXPECT_LT(std::abs(s.front()), 100) << "starts with a click";
        EXPECT_LT(std::abs(s.back()), 100) << "ends with a click";
    }
}

// ---- PNGs ----------------------------------------------------------------

QImage loadPng(const fs::path& file) {
    // Converting to ARGB32 makes pixel() carry alpha whatever format the PNG was stored in.
    return QImage(QString::fromStdString(file.string()), "PNG")
        .convertToFormat(QImage::Format_ARGB32);
}

TEST_F(Assets, IconsHaveTheirSizeAndATransparentBackground) {
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon =
            loadPng(generated / "icons" / ("tumblo-" + std::to_string(size) + ".png"));
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0);
        // A point a quarter across and three quarters down must be opaque, where the icon's stones
        // are expected.
        EXPECT_EQ(qAlpha(icon.pixel(size / 4, size * 3 / 4)), 255) << "no stone at the bottom";
    }
}

TEST_F(Assets, HomeScreenIconsFitTheirMasks) {
    for (const auto& [file, size] : {std::pair{"home-192.png", 192}, {"home-512.png", 512}}) {
        const QImage icon = loadPng(generated / file);
        ASSERT_EQ(icon.size(), QSize(size, size)) << file;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << file;
        EXPECT_EQ(qAlpha(icon.pixel(size / 4, size * 3 / 4)), 255) << file;
    }
    // Opaque to its corners, and the stones within the circle of 40 % of
    // the size round the middle that every mask keeps.
    const QImage maskable = loadPng(generated / "home-maskable-512.png");
    ASSERT_EQ(maskable.size(), QSize(512, 512));
    const QRgb background = maskable.pixel(0, 0);
    int outside = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            EXPECT_EQ(qAlpha(maskable.pixel(x, y)), 255);
            // Adding 0.5 measures from each pixel's centre to the image centre.
            const double dx = x + 0.5 - 256;
            const double dy = y + 0.5 - 256;
            // The safe circle has radius 0.4 × 512 = 204.8 pixels, compared squared so no root is
            // needed; any pixel outside it that differs from the corner colour counts.
            if (dx * dx + dy * dy > 0.4 * 512 * 0.4 * 512 && maskable.pixel(x, y) != background) {
                ++outside;
            }
        }
    }
    EXPECT_EQ(outside, 0) << "stones outside the safe zone";
    // The point (192, 320) lies about 90.5 pixels from the centre, well inside the circle.
    EXPECT_NE(maskable.pixel(256 - 64, 256 + 64), background) << "no stone in the middle";
}

TEST_F(Assets, GlyphsHaveAColouredAndAGreyedHalf) {
    struct Case {
        const char* name;
        int side;
    };
    for (const Case c : {Case{"globe.png", 16}, Case{"ok-check.png", 16}, Case{"globe@2x.png", 32},
                         Case{"ok-check@2x.png", 32}}) {
        SCOPED_TRACE(c.name);
        const int side = c.side;
        const QImage strip = loadPng(generated / c.name);
        // Each strip is two square glyphs side by side: the normal image on the left and the
        // disabled one on the right.
        ASSERT_EQ(strip.size(), QSize(2 * side, side));
        EXPECT_EQ(qAlpha(strip.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(strip.pixel(2 * side - 1, side - 1)), 0);

        int colouredLeft = 0;
        int visibleRight = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QColor left = QColor::fromRgba(strip.pixel(x, y));
                const QColor right = QColor::fromRgba(strip.pixel(x + side, y));
                // A left pixel counts as coloured when it is mostly opaque and its HSV saturation,
                // on Qt's 0 to 255 scale, exceeds 80.
                if (left.alpha() > 128 && left.hsvSaturation() > 80) {
                    ++colouredLeft;
                }
                if (right.alpha() > 0) {
                    ++visibleRight;
                    // Saturation 0 means red, green and blue are equal, so every visible pixel of
                    // the disabled half must be a pure grey.
                    EXPECT_EQ(right.hsvSaturation(), 0)
                        << "disabled copy not grey at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(colouredLeft, 20);
        EXPECT_GT(visibleRight, 20);
    }
}

} // namespace
