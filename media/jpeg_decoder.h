#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace tumblo {

// A decoded picture, 3 bytes (red, green, blue) a pixel, rows top to bottom.
struct JpegPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

struct JpegDecodeResult {
    JpegPicture picture;
    // libjpeg's message code when decoding failed (the N of "JPEG error #N");
    // 0 on success.
    int error = 0;

    bool ok() const { return error == 0; }
};

// Decodes at full size, in colour, with libjpeg's default (accurate)
// settings. Warnings about damaged data are not errors: libjpeg fills in
// what it cannot read, as every viewer does.
JpegDecodeResult decodeJpeg(std::FILE* file);
JpegDecodeResult decodeJpeg(std::span<const std::uint8_t> bytes);

} // namespace tumblo
