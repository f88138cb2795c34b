#pragma once

#include <QFont>

namespace tumblo {

// "MS Sans Serif" at 8 points (11 pixels character height), Wine's copy of
// it registered on first use; Liberation Sans where it is missing.
QFont windowFont();

// The window font in bold. Wine's "MS Sans Serif" holds bitmaps only, which
// Qt cannot embolden, so bold text uses Liberation Sans Bold.
QFont boldWindowFont();

} // namespace tumblo
