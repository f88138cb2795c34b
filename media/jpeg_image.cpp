#include "media/jpeg_image.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace tumblo {

QImage toImage(const JpegPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    QImage rgb(picture.width, picture.height, QImage::Format_RGB888);
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(rgb.scanLine(y), picture.rgb.data() + y * rowBytes, rowBytes);
    }
    return rgb.convertToFormat(QImage::Format_RGB32);
}

QImage decodeJpegImage(QByteArrayView bytes) {
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             static_cast<std::size_t>(bytes.size()));
    const JpegDecodeResult decoded = decodeJpeg(data);
    return decoded.ok() ? toImage(decoded.picture) : QImage();
}

} // namespace tumblo
