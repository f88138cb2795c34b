#pragma once

#include <cstdint>
#include <span>
#include <string>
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
    // libjpeg's own words for it (English, as the library has them).
    std::string message;

    bool ok() const { return error == 0; }
};

// Decodes at full size, in colour, with libjpeg's default (accurate)
// settings. Warnings about damaged data are not errors: libjpeg fills in
// what it cannot read, as every viewer does. A picture of more than 4 Mi
// pixels is refused from its header (JERR_IMAGE_TOO_BIG), one of more than
// 500 scans when it gets there (JERR_BAD_SCAN_SCRIPT), and one whose memory
// cannot be had gives JERR_OUT_OF_MEMORY.
JpegDecodeResult decodeJpeg(std::span<const std::uint8_t> bytes);

} // namespace tumblo
