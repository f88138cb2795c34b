// Writes the tile sheet fuzzer's seeds from a tile sheet of ours: the sheet
// itself and the same picture as grey, CMYK, YCCK, progressive and
// arithmetic-coded JPEGs, a 1 x 1 picture and one whose header claims
// 8192 x 8192 pixels.
// Usage: make-tile-sheet-seeds SHEET.jpg OUTPUT_FOLDER

#include "media/jpeg_decoder.h"
#include "tests/support/jpeg_edits.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace fs = std::filesystem;
using tumblo::JpegPicture;

namespace {

// How one seed is compressed: the colour space of the rows fed in, and a hook run after the
// defaults and quality are set, so it can override them.
struct Settings {
    J_COLOR_SPACE input = JCS_RGB;
    std::function<void(jpeg_compress_struct&)> adjust = [](jpeg_compress_struct&) {};
};

// `picture` as a JPEG; CMYK input is the picture's colours as inverted ink
// with no black, as Adobe writes it.
std::string compress(const JpegPicture& picture, const Settings& settings) {
    // CMYK rows carry four samples per pixel, and every other input the three of RGB.
    const int components = settings.input == JCS_CMYK ? 4 : 3;
    std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width) * components);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // With libjpeg's standard error manager, a fatal error prints its message and exits the
    // process, so such failures never reach the catch in main.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the output buffer itself; buffer and size hold the result only
    // after jpeg_finish_compress, and the buffer is then released with free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = components;
    info.in_color_space = settings.input;
    // The defaults depend on in_color_space, so it is set first; quality and the hook come after,
    // so the defaults cannot overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    settings.adjust(info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Source pixels are packed RGB, three bytes each, whatever the input colour space: for
        // width 10, scanline 2 starts at byte 60.
        const std::uint8_t* rgb =
            picture.rgb.data() + static_cast<std::size_t>(info.next_scanline) * picture.width * 3;
        for (int x = 0; x < picture.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                row[static_cast<std::size_t>(x) * components + c] = rgb[3 * x + c];
            }
            if (components == 4) {
                row[static_cast<std::size_t>(x) * 4 + 3] = 255;
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied out before the libjpeg buffer is freed.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that failed to open or to take the bytes leaves the stream failed, so this one check
    // catches both.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " SHEET.jpg OUTPUT_FOLDER\n";
        // Exit code 2 is for wrong usage, and 1 is for any failure below.
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        const std::string sheet{std::istreambuf_iterator<char>(in), {}};
        const auto decoded = tumblo::decodeJpeg(
            std::span(reinterpret_cast<const std::uint8_t*>(sheet.data()), sheet.size()));
        if (!decoded.ok()) {
            throw std::runtime_error("cannot decode " + std::string(argv[1]));
        }
        const JpegPicture& picture = decoded.picture;
        // One pixel, coloured with the sheet's first pixel: its first three bytes.
        const JpegPicture dot{1, 1, {picture.rgb.begin(), picture.rgb.begin() + 3}};
        const fs::path out(argv[2]);
        fs::create_directories(out);

        write(out / "sheet.jpg", sheet);
        write(out / "grey.jpg", compress(picture, {JCS_RGB, [](auto& info) {
                                                       jpeg_set_colorspace(&info, JCS_GRAYSCALE);
                                                   }}));
        // With no hook, libjpeg's defaults keep CMYK input as a CMYK file; the next seed converts
        // it to YCCK instead.
        write(out / "cmyk.jpg", compress(picture, {JCS_CMYK}));
        write(out / "ycck.jpg", compress(picture, {JCS_CMYK, [](auto& info) {
                                                       jpeg_set_colorspace(&info, JCS_YCCK);
                                                   }}));
        write(out / "progressive.jpg",
              compress(picture, {JCS_RGB, [](auto& info) { jpeg_simple_progression(&info); }}));
        write(out / "arithmetic.jpg",
              compress(picture, {JCS_RGB, [](auto& info) { info.arith_code = TRUE; }}));
        write(out / "tiny.jpg", compress(dot, {}));
        // The same one-pixel JPEG, with its header claiming 8192 x 8192 pixels.
        write(out / "oversized-header.jpg", tumblo::withClaimedSize(compress(dot, {}), 8192, 8192));
    } catch (const std::exception& e) {
        // Any thrown error, including a filesystem error from create_directories, ends the run
        // with code 1.
        std::cerr << "make-tile-sheet-seeds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
