#pragma once

// Byte edits of JPEG files, for pictures that lie about themselves: the
// fuzz seeds and the tests make them from pictures of ours.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tumblo {

// `jpeg` with the size in its baseline start-of-frame marker replaced; the
// data stays as it is.
inline std::string withClaimedSize(std::string jpeg, int width, int height) {
    const auto frame = jpeg.find("\xff\xc0");
    if (frame == std::string::npos) {
        throw std::runtime_error("no baseline start-of-frame marker");
    }
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 255);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 255);
    return jpeg;
}

// `jpeg` with its first scan (start-of-scan marker and data) repeated, so
// that it holds `extra` more scans. libjpeg only warns about a repeated
// scan of a progressive picture.
inline std::string withRepeatedFirstScan(const std::string& jpeg, std::size_t extra) {
    const auto scan = jpeg.find("\xff\xda");
    if (scan == std::string::npos) {
        throw std::runtime_error("no start-of-scan marker");
    }
    // The scan's data ends at the next marker other than a stuffed zero or
    // a restart marker.
    std::size_t end = scan + 2;
    while (end + 1 < jpeg.size()) {
        const auto next = static_cast<unsigned char>(jpeg[end + 1]);
        if (static_cast<unsigned char>(jpeg[end]) == 0xff && next != 0 &&
            (next < 0xd0 || next > 0xd7)) {
            break;
        }
        ++end;
    }
    std::string repeated = jpeg.substr(0, end);
    for (std::size_t i = 0; i < extra; ++i) {
        repeated += jpeg.substr(scan, end - scan);
    }
    return repeated + jpeg.substr(end);
}

} // namespace tumblo
