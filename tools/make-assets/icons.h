#pragma once

#include <QImage>
#include <array>

namespace assets {

inline constexpr std::array<int, 7> IconSizes{16, 24, 32, 48, 64, 128, 256};

// The program icon: three stones stacked into a small pyramid, with less
// detail the smaller it gets. Transparent background.
QImage programIcon(int size);

} // namespace assets
