// Writes the desktop's picture of a board, composed by the window's own
// code, so that the browser's test can compare its canvas with it:
//   web-reference-picture SHEET OUT [--editor ENTRY] [KEY...]
// plays the virtual-key codes KEY... from the built-in level, optionally
// enters editor mode and picks palette ENTRY, and saves the picture (blink
// phase 0) to OUT in a format Qt knows by its extension (PPM for the test).
#include "game/editor_mode.h"
#include "game/geometry.h"
#include "game/moves.h"
#include "ui/board_picture.h"
#include "ui/tile_sheet.h"

#include <QApplication>
#include <QPalette>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: web-reference-picture SHEET OUT [--editor ENTRY] [KEY...]\n");
        return 2;
    }
    const tumblo::TileSheet sheet = tumblo::loadTileSheet(QString::fromLocal8Bit(argv[1]));
    if (!sheet.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(sheet.error));
        return 1;
    }
    tumblo::GameState state;
    tumblo::NullHost host;
    int next = 3;
    int editorEntry = -1;
    if (argc > 4 && std::string(argv[3]) == "--editor") {
        editorEntry = std::stoi(argv[4]);
        next = 5;
    }
    for (; next < argc; ++next) {
        tumblo::pressKey(state, host, static_cast<std::uint16_t>(std::stoi(argv[next])));
    }
    if (editorEntry >= 0) {
        tumblo::toggleEditor(state, host);
        tumblo::paintAt(state, host, tumblo::PaletteLeft + 1,
                        tumblo::PalettePitch * editorEntry + 1);
    }
    QImage picture;
    tumblo::composeBoard(picture, state.Board, state, 0, sheet.Tiles,
                         QApplication::palette().color(QPalette::Button));
    return picture.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
