#pragma once

#include <QByteArrayView>
#include <QImage>

namespace tumblo {

// Decodes JPEG bytes with our libjpeg decoder; a null image when they cannot
// be decoded.
QImage decodeJpegImage(QByteArrayView bytes);

} // namespace tumblo
