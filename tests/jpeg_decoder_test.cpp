/*
 * Tests decodeJpeg against libjpeg's own tools. Each test takes the 37 by 23 PPM that SetUp writes
 * and has cjpeg compress it. It then compares the decoder's pixels with djpeg's, its size with the
 * picture's, or its libjpeg error code with the expected one, for files edited by the jpeg_edits
 * helpers. All files of a test live in its own TempDirectory, and a later cjpeg run overwrites
 * c.jpg.
 */
#include "media/jpeg_decoder.h"
#include "tests/support/jpeg_edits.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <jerror.h>

using namespace tumblo;
namespace fs = std::filesystem;

namespace {

// Reads the whole file unformatted, so every byte value comes through unchanged.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder with a colourful test picture made by cjpeg from a PPM of our own.
class JpegDecoderTest : public ::testing::Test {
  protected:
    // Neither 37 nor 23 is a multiple of 8, so the picture ends in partly filled blocks. Red runs
    // 0 to 252 across the width, green 0 to 242 down the height, and blue mixes both. The stream
    // closes when SetUp returns, so cjpeg later reads the complete file.
    void SetUp() override {
        std::ofstream ppm(dir_.path() / "in.ppm", std::ios::binary);
        ppm << "P6\n37 23\n255\n";
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 37; ++x) {
                ppm.put(static_cast<char>(x * 7))
                    .put(static_cast<char>(y * 11))
                    .put(static_cast<char>((x ^ y) * 5));
            }
        }
    }
    // An ASSERT inside a helper leaves only the helper, but the failure still marks the test
    // failed, with the tool's error output attached.
    static void run(const std::vector<std::string>& argv) {
        const test::ProgramRun result = test::runProgram(argv);
        ASSERT_EQ(result.status, 0) << argv.front() << ": " << result.err;
    }

    std::string file(std::string_view name) const { return dir_.file(name); }

    // The test picture compressed by cjpeg, with `option` when not empty.
    std::string compressed(const std::string& option) {
        // The option goes in right after "cjpeg", ahead of the output and input names. The bytes
        // are returned as a string for the withClaimedSize and withRepeatedFirstScan edits.
        std::vector<std::string> argv{"cjpeg", "-outfile", file("c.jpg"), file("in.ppm")};
        if (!option.empty()) {
            argv.insert(argv.begin() + 1, option);
        }
        run(argv);
        const auto bytes = readBytes(dir_.path() / "c.jpg");
        return {bytes.begin(), bytes.end()};
    }

    // djpeg's own pixels of `jpeg` (P6 for colour, P5 for grey).
    std::vector<std::uint8_t> djpegPixels(const fs::path& jpeg, int channels) {
        // Taking the last width × height × channels bytes skips the PNM header whatever its
        // length: 2553 bytes for colour, 851 for grey.
        run({"djpeg", "-ppm", "-outfile", file("ref.pnm"), jpeg.string()});
        auto bytes = readBytes(dir_.path() / "ref.pnm");
        const std::size_t pixels = 37 * 23 * static_cast<std::size_t>(channels);
        return {bytes.end() - static_cast<std::ptrdiff_t>(pixels), bytes.end()};
    }

    test::TempDirectory dir_;
};

} // namespace

TEST_F(JpegDecoderTest, ColourPixelsEqualDjpeg) {
    run({"cjpeg", "-quality", "80", "-outfile", file("c.jpg"), file("in.ppm")});
    const auto result = decodeJpeg(readBytes(dir_.path() / "c.jpg"));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.picture.width, 37);
    EXPECT_EQ(result.picture.height, 23);
    EXPECT_EQ(result.picture.rgb, djpegPixels(dir_.path() / "c.jpg", 3));
}

// Each grey sample must reappear in its pixel's triple, for example at rgb[0] and rgb[2] for
// grey[0]. The size check first keeps 3 * i + 2 in range.
TEST_F(JpegDecoderTest, GreyPictureComesOutAsEqualRgb) {
    run({"cjpeg", "-grayscale", "-outfile", file("g.jpg"), file("in.ppm")});
    const auto result = decodeJpeg(readBytes(dir_.path() / "g.jpg"));
    ASSERT_TRUE(result.ok());
    const auto grey = djpegPixels(dir_.path() / "g.jpg", 1);
    ASSERT_EQ(result.picture.rgb.size(), grey.size() * 3);
    for (std::size_t i = 0; i < grey.size(); ++i) {
        ASSERT_EQ(result.picture.rgb[3 * i], grey[i]);
        ASSERT_EQ(result.picture.rgb[3 * i + 2], grey[i]);
    }
}

// A failed decode reports libjpeg's own JERR code and leaves no pixels behind.
TEST_F(JpegDecoderTest, BrokenInputGivesLibjpegErrorCode) {
    const std::vector<std::uint8_t> empty;
    EXPECT_EQ(decodeJpeg(empty).error, JERR_INPUT_EMPTY);
    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o', '!'};
    EXPECT_EQ(decodeJpeg(text).error, JERR_NO_SOI);
    EXPECT_TRUE(decodeJpeg(text).picture.rgb.empty());
}

TEST_F(JpegDecoderTest, TruncatedFileStillDecodes) {
    // Cutting halfway between the start-of-scan marker and the end keeps all headers and drops
    // compressed data. If the marker sat at byte 600 of 1000, the file would keep 800 bytes.
    // libjpeg fills in the missing data, so the full 2553 RGB bytes still come out.
    run({"cjpeg", "-outfile", file("c.jpg"), file("in.ppm")});
    auto bytes = readBytes(dir_.path() / "c.jpg");
    // Cut in the middle of the compressed data, after the start-of-scan marker.
    const std::array<std::uint8_t, 2> startOfScan{0xff, 0xda};
    const auto scan =
        std::search(bytes.begin(), bytes.end(), startOfScan.begin(), startOfScan.end());
    ASSERT_NE(scan, bytes.end());
    bytes.resize(static_cast<std::size_t>(scan - bytes.begin()) +
                 static_cast<std::size_t>(bytes.end() - scan) / 2);
    const auto result = decodeJpeg(bytes);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.picture.rgb.size(), 37u * 23u * 3u);
}

JpegDecodeResult decodeBytes(const std::string& bytes) {
    // The string's characters are viewed as bytes in place, without a copy.
    return decodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// 4 Mi pixels are the most a picture may claim; libjpeg fills in the data
// such a lying file lacks.
TEST_F(JpegDecoderTest, SizeIsLimitedByTheHeaderBeforeDecoding) {
    const std::string small = compressed("");
    // 2048 × 2048 is 4,194,304 pixels, exactly the limit, giving 12,582,912 RGB bytes. 2048 × 2049
    // is just one row over. A refused size gives JERR_IMAGE_TOO_BIG and no pixels.
    const auto largest = decodeBytes(withClaimedSize(small, 2048, 2048));
    ASSERT_TRUE(largest.ok()) << largest.error;
    EXPECT_EQ(largest.picture.rgb.size(), 2048U * 2048U * 3U);

    for (const auto& [width, height] : {std::pair{2048, 2049}, {8192, 8192}, {65500, 65500}}) {
        const auto refused = decodeBytes(withClaimedSize(small, width, height));
        EXPECT_EQ(refused.error, JERR_IMAGE_TOO_BIG) << width << " x " << height;
        EXPECT_TRUE(refused.picture.rgb.empty());
    }
}

TEST_F(JpegDecoderTest, ProgressivePictureOfTooManyScansIsRefused) {
    // Ten copies of the first scan still decode, while 500 are refused with JERR_BAD_SCAN_SCRIPT,
    // so the allowed number of scans lies between the two.
    const std::string progressive = compressed("-progressive");
    EXPECT_TRUE(decodeBytes(withRepeatedFirstScan(progressive, 10)).ok());
    EXPECT_EQ(decodeBytes(withRepeatedFirstScan(progressive, 500)).error, JERR_BAD_SCAN_SCRIPT);
}
