#pragma once

#include <QImage>

namespace assets {

inline constexpr int AboutWidth = 306;
inline constexpr int AboutHeight = 322;

// Illustration for the About box: a corner of a walled field with a pile of
// stones, a group of three dissolving in a glow and a stone falling in.
QImage aboutPicture();

} // namespace assets
