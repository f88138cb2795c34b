/*
 * Compresses a Qt image into a JPEG in memory through libjpeg, then writes the bytes to a file.
 * Compression and writing are kept apart so that a write failure surfaces as an exception from the
 * stream check.
 */
#include "media/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <jpeglib.h>
#include <stdexcept>

namespace tumblo {

namespace {

// Compresses into a malloc'ed buffer so that file errors are reported by the
// stream rather than by libjpeg's error handler.
std::string compress(const QImage& source, int quality) {
    // RGB888 gives three bytes a pixel and no padding between pixels, matching input_components 3
    // and JCS_RGB below.
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);

    // jpeg_mem_dest allocates and grows this buffer itself, and sets size at jpeg_finish_compress.
    // The buffer is released with free once copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Asks for optimized Huffman tables, which costs an extra pass but makes the file smaller.
    cinfo.optimize_coding = TRUE;

    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes non-const rows but only reads them.
        auto* row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

} // namespace

void writeJpeg(const QImage& image, const std::filesystem::path& file, int quality) {
    const std::string bytes = compress(image, quality);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // flush returning a failed stream covers both a file that could not be opened and a failed
    // write.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace tumblo
