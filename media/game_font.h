#pragma once

#include <QFont>

namespace tumblo {

// The window's font: Wine's "MS Sans Serif" at 11 pixels (8 points at
// 96 dpi), registered with the application on first use; Liberation Sans of
// the same size where Wine's font is not installed, and on screens whose
// device pixel ratio is not 1 (Wine's face holds bitmaps for one density
// only, which other densities would stretch letter by letter).
QFont gameFont();

// The font of message boxes and file dialogs: Liberation Sans at the window
// font's size. They are the desktop's own, not the game's windows, and stay
// legible at any pixel density.
QFont dialogFont();

// The window font in bold. Wine's "MS Sans Serif" holds bitmaps only, which
// Qt cannot embolden, so bold text uses Liberation Sans Bold.
QFont boldGameFont();

} // namespace tumblo
