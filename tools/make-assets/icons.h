#pragma once

#include <QImage>

namespace assets {

// The program icon: three stones stacked into a small pyramid, with less
// detail the smaller it gets. Transparent background.
QImage programIcon(int size);

// The program icon on the bar colour of the browser edition, filling the
// square, the stones within the middle half, where every mask shape keeps
// them whole.
QImage maskableIcon(int size);

// The bar colour of the browser edition (its theme colour).
inline constexpr QRgb HomeScreenBackground = 0xff2c3e66;

} // namespace assets
