#include "media/jpeg_image.h"

#include <cstdint>
#include <span>

namespace tumblo {

QImage toImage(const JpegPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    // Straight into the 32-bit form: one picture's memory, not three.
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    // Qt gives a null image when it cannot have the memory.
    if (image.isNull()) {
        return {};
    }
    const std::uint8_t* from = picture.rgb.data();
    for (int y = 0; y < picture.height; ++y) {
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x, from += 3) {
            to[x] = qRgb(from[0], from[1], from[2]);
        }
    }
    return image;
}

QImage decodeJpegImage(QByteArrayView bytes) {
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             static_cast<std::size_t>(bytes.size()));
    const JpegDecodeResult decoded = decodeJpeg(data);
    return decoded.ok() ? toImage(decoded.picture) : QImage();
}

} // namespace tumblo
