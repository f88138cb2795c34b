#pragma once

#include "media/jpeg_decoder.h"

#include <QByteArrayView>
#include <QImage>

namespace tumblo {

// A decoded JPEG as a 32-bit image, ready for plain copies; a null image for
// an empty picture or when there is no memory for it.
QImage toImage(const JpegPicture& picture);

// Decodes JPEG bytes with our libjpeg decoder; a null image when they cannot
// be decoded.
QImage decodeJpegImage(QByteArrayView bytes);

} // namespace tumblo
