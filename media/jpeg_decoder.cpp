#include "media/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <new>
// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace tumblo {

namespace {

// Our largest pictures, the About picture at double scale (612 x 644) and
// the tile sheet at double scale (720 x 72), fit MaxJpegPixels ten times
// over.
static_assert(MaxJpegPixels > 10 * 612 * 644);

// A progressive picture may repeat its scans without end, each one costing
// a pass over the whole picture; real ones have about ten.
constexpr int MaxScans = 500;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void leaveDecoder(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->escape, 1);
}

void stayQuiet(j_common_ptr) {}

void limitScans(j_common_ptr common) {
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > MaxScans) {
        ERREXIT1(info, JERR_BAD_SCAN_SCRIPT, info->input_scan_number);
    }
}

// The picture's memory, or false when there is not enough of it.
bool allocate(JpegPicture& picture) {
    try {
        picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::uint8_t fromCmyk(int ink, int black, bool inverted) {
    // Adobe writes CMYK inverted (0 = full ink).
    return inverted ? static_cast<std::uint8_t>(ink * black / 255)
                    : static_cast<std::uint8_t>((255 - ink) * (255 - black) / 255);
}

// Everything after the source is set: header, size check, scanlines.
// Kept free of objects with destructors, because libjpeg leaves by longjmp.
void readPicture(jpeg_decompress_struct& info, JpegPicture& picture) {
    jpeg_read_header(&info, TRUE);
    // The header's size, checked before libjpeg allocates for it.
    if (static_cast<long long>(info.image_width) * info.image_height > MaxJpegPixels) {
        picture.width = static_cast<int>(info.image_width);
        picture.height = static_cast<int>(info.image_height);
        ERREXIT1(&info, JERR_IMAGE_TOO_BIG, 0);
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);

    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    if (!allocate(picture)) {
        ERREXIT1(&info, JERR_OUT_OF_MEMORY, 0);
    }
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
    // CMYK comes through a line of libjpeg's own pool (a longjmp out of here
    // frees it too); RGB rows are written straight into the picture.
    JSAMPARRAY line = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                       JPOOL_IMAGE, info.output_width * 4, 1)
                           : nullptr;
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        JSAMPROW out = picture.rgb.data() + info.output_scanline * stride;
        if (!cmyk) {
            jpeg_read_scanlines(&info, &out, 1);
            continue;
        }
        jpeg_read_scanlines(&info, line, 1);
        for (int x = 0; x < picture.width; ++x) {
            const JSAMPLE* p = &line[0][static_cast<std::size_t>(x) * 4];
            out[3 * x] = fromCmyk(p[0], p[3], inverted);
            out[3 * x + 1] = fromCmyk(p[1], p[3], inverted);
            out[3 * x + 2] = fromCmyk(p[2], p[3], inverted);
        }
    }
    jpeg_finish_decompress(&info);
}

template <typename SetSource> JpegDecodeResult decode(SetSource setSource) {
    JpegDecodeResult result;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leaveDecoder;
    errors.base.output_message = stayQuiet;
    if (setjmp(errors.escape) != 0) {
        result.error = errors.base.msg_code;
        char text[JMSG_LENGTH_MAX] = {};
        errors.base.format_message(reinterpret_cast<j_common_ptr>(&info), text);
        result.message = text;
        if (result.tooLarge()) {
            result.claimedWidth = result.picture.width;
            result.claimedHeight = result.picture.height;
        }
        result.picture = {};
        jpeg_destroy_decompress(&info);
        return result;
    }
    jpeg_create_decompress(&info);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = limitScans;
    info.progress = &progress;
    setSource(info);
    readPicture(info, result.picture);
    jpeg_destroy_decompress(&info);
    return result;
}

} // namespace

bool JpegDecodeResult::tooLarge() const {
    return error == JERR_IMAGE_TOO_BIG;
}

JpegDecodeResult decodeJpeg(std::span<const std::uint8_t> bytes) {
    return decode([bytes](jpeg_decompress_struct& info) {
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    });
}

} // namespace tumblo
