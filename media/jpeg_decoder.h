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

// The most pixels a picture may have; larger ones are refused from their
// header, before anything is allocated for them.
inline constexpr long long MaxJpegPixels = 4LL * 1024 * 1024;

struct JpegDecodeResult {
    JpegPicture picture;
    // libjpeg's message code when decoding failed (the N of "JPEG error #N");
    // 0 on success.
    int error = 0;
    // libjpeg's own words for it (English, as the library has them).
    std::string message;
    // The size the header claims, when the picture was refused for it (0
    // where libjpeg refused it before saying).
    int claimedWidth = 0;
    int claimedHeight = 0;

    bool ok() const { return error == 0; }
    // Refused for its size (JERR_IMAGE_TOO_BIG).
    bool tooLarge() const;
};

// Decodes at full size, in colour, with libjpeg's default (accurate)
// settings. Warnings about damaged data are not errors: libjpeg fills in
// what it cannot read, as every viewer does. A picture of more than
// MaxJpegPixels is refused from its header (JERR_IMAGE_TOO_BIG), one of more
// than 500 scans when it gets there (JERR_BAD_SCAN_SCRIPT), and one whose
// memory cannot be had gives JERR_OUT_OF_MEMORY.
JpegDecodeResult decodeJpeg(std::span<const std::uint8_t> bytes);

} // namespace tumblo
