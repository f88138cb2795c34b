#pragma once

#include <QImage>

namespace assets {

// The program icon: three stones stacked into a small pyramid, with less
// detail the smaller it gets. Transparent background.
QImage programIcon(int size);

} // namespace assets
