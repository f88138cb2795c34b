#include "media/jpeg_image.h"

#include <cstdint>
#include <span>

namespace tumblo {

QImage toImage(const JpegPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    // Qt converts from our rows in place of a copy; its result is the one
    // new picture, and null when there is no memory for it.
    const QImage rgb(picture.rgb.data(), picture.width, picture.height,
                     static_cast<qsizetype>(picture.width) * 3, QImage::Format_RGB888);
    return rgb.convertToFormat(QImage::Format_RGB32);
}

QImage decodeJpegImage(QByteArrayView bytes) {
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             static_cast<std::size_t>(bytes.size()));
    const JpegDecodeResult decoded = decodeJpeg(data);
    return decoded.ok() ? toImage(decoded.picture) : QImage();
}

} // namespace tumblo
