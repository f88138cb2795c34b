/*
 * Runs the JPEG decoder over the bytes and wraps its packed RGB rows in a QImage that owns its own
 * copy of the pixels.
 */
#include "jpeg_image.h"

#include "jpeg_decoder.h"

#include <cstdint>
#include <span>

namespace tumblo {

QImage decodeJpegImage(QByteArrayView bytes) {
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             static_cast<std::size_t>(bytes.size()));
    const JpegDecodeResult decoded = decodeJpeg(data);
    const JpegPicture& picture = decoded.picture;
    const auto rowBytes = static_cast<qsizetype>(picture.width) * 3;
    if (!decoded.ok() || picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != static_cast<std::size_t>(rowBytes * picture.height)) {
        return {};
    }
    // The view shares the decoder's buffer; copy() gives the image its own.
    return QImage(picture.rgb.data(), picture.width, picture.height, rowBytes,
                  QImage::Format_RGB888)
        .copy();
}

} // namespace tumblo
