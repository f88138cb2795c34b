#include "media/jpeg_decoder.h"

#include "tests/support/jpeg_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <jerror.h>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder with a colourful test picture made by cjpeg from a PPM of our own.
class JpegDecoderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tumblo-jpeg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        std::ofstream ppm(dir_ / "in.ppm", std::ios::binary);
        ppm << "P6\n37 23\n255\n";
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 37; ++x) {
                ppm.put(static_cast<char>(x * 7))
                    .put(static_cast<char>(y * 11))
                    .put(static_cast<char>((x ^ y) * 5));
            }
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The test picture compressed by cjpeg with `options`.
    std::string compressed(const std::string& options) {
        run("cjpeg " + options + " -outfile " + (dir_ / "c.jpg").string() + " " +
            (dir_ / "in.ppm").string());
        const auto bytes = readBytes(dir_ / "c.jpg");
        return {bytes.begin(), bytes.end()};
    }

    void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

    // djpeg's own pixels of `jpeg` (P6 for colour, P5 for grey).
    std::vector<std::uint8_t> djpegPixels(const fs::path& jpeg, int channels) {
        run("djpeg -ppm -outfile " + (dir_ / "ref.pnm").string() + " " + jpeg.string());
        auto bytes = readBytes(dir_ / "ref.pnm");
        const std::size_t pixels = 37 * 23 * static_cast<std::size_t>(channels);
        return {bytes.end() - static_cast<std::ptrdiff_t>(pixels), bytes.end()};
    }

    fs::path dir_;
};

} // namespace

TEST_F(JpegDecoderTest, ColourPixelsEqualDjpeg) {
    run("cjpeg -quality 80 -outfile " + (dir_ / "c.jpg").string() + " " +
        (dir_ / "in.ppm").string());
    const auto result = decodeJpeg(readBytes(dir_ / "c.jpg"));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.picture.width, 37);
    EXPECT_EQ(result.picture.height, 23);
    EXPECT_EQ(result.picture.rgb, djpegPixels(dir_ / "c.jpg", 3));
}

TEST_F(JpegDecoderTest, GreyPictureComesOutAsEqualRgb) {
    run("cjpeg -grayscale -outfile " + (dir_ / "g.jpg").string() + " " +
        (dir_ / "in.ppm").string());
    const auto result = decodeJpeg(readBytes(dir_ / "g.jpg"));
    ASSERT_TRUE(result.ok());
    const auto grey = djpegPixels(dir_ / "g.jpg", 1);
    ASSERT_EQ(result.picture.rgb.size(), grey.size() * 3);
    for (std::size_t i = 0; i < grey.size(); ++i) {
        ASSERT_EQ(result.picture.rgb[3 * i], grey[i]);
        ASSERT_EQ(result.picture.rgb[3 * i + 2], grey[i]);
    }
}

TEST_F(JpegDecoderTest, BrokenInputGivesLibjpegErrorCode) {
    const std::vector<std::uint8_t> empty;
    EXPECT_EQ(decodeJpeg(empty).error, JERR_INPUT_EMPTY);
    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o', '!'};
    EXPECT_EQ(decodeJpeg(text).error, JERR_NO_SOI);
    EXPECT_TRUE(decodeJpeg(text).picture.rgb.empty());
}

TEST_F(JpegDecoderTest, TruncatedFileStillDecodes) {
    run("cjpeg -outfile " + (dir_ / "c.jpg").string() + " " + (dir_ / "in.ppm").string());
    auto bytes = readBytes(dir_ / "c.jpg");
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
    return decodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// 4 Mi pixels are the most a picture may claim; libjpeg fills in the data
// such a lying file lacks.
TEST_F(JpegDecoderTest, SizeIsLimitedByTheHeaderBeforeDecoding) {
    const std::string small = compressed("");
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
    const std::string progressive = compressed("-progressive");
    EXPECT_TRUE(decodeBytes(withRepeatedFirstScan(progressive, 10)).ok());
    EXPECT_EQ(decodeBytes(withRepeatedFirstScan(progressive, 500)).error, JERR_BAD_SCAN_SCRIPT);
}
