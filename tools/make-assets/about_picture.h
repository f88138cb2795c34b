#pragma once

#include <QImage>

namespace assets {

inline constexpr int AboutWidth = 306;
inline constexpr int AboutHeight = 322;

// Illustration for the About box: a corner of a walled field with a pile of
// stones, a group of three dissolving in a glow and a stone falling in.
// `scale` 2 draws it at twice the size for screens of twice the density.
QImage aboutPicture(int scale = 1);

} // namespace assets
