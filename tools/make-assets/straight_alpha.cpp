/*
 * Turns a premultiplied ARGB32 image into straight ARGB32 one pixel at a time. Each colour channel
 * is divided by the pixel's alpha in integer arithmetic with rounding, and the alpha value itself
 * is kept.
 */
#include "tools/make-assets/straight_alpha.h"

#include <algorithm>

namespace assets {

namespace {

// Rounds channel * 255 / alpha to the nearest whole level.
int unpremultiplied(int channel, int alpha) {
    // Adding alpha/2 before the division rounds to the nearest level: channel 100 with alpha 128
    // gives (25500+64)/128 = 199. The min caps any channel that exceeds alpha at 255.
    return std::min(255, (channel * 255 + alpha / 2) / alpha);
}

} // namespace

QImage straightAlpha(const QImage& premultiplied) {
    Q_ASSERT(premultiplied.format() == QImage::Format_ARGB32_Premultiplied);
    const QImage& source = premultiplied;
    QImage result(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            // A fully transparent pixel becomes all zeros, which also avoids dividing by zero.
            out[x] = a == 0
                         ? 0u
                         : qRgba(unpremultiplied(qRed(in[x]), a), unpremultiplied(qGreen(in[x]), a),
                                 unpremultiplied(qBlue(in[x]), a), a);
        }
    }
    return result;
}

} // namespace assets
