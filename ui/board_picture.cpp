#include "ui/board_picture.h"

#include "game/geometry.h"

#include <algorithm>
#include <cstring>

namespace tumblo {

namespace {

// The picture is copied together from tiles many times per key press, so
// rows are copied straight in the 32-bit pixel memory.
constexpr QImage::Format PixelFormat = QImage::Format_RGB32;
constexpr int FrameWidth = 2;

// Row-wise access to a picture's pixels, resolved once per redraw. Squares
// (cells, palette entries, tiles) are `cell` pixels wide.
class Pixels {
  public:
    Pixels(QImage& picture, int cell)
        : bits_(picture.bits()), stride_(picture.bytesPerLine()), rect_(picture.rect()),
          cell_(cell) {}

    QRgb* at(int x, int y) const {
        return reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(y) * stride_) + x;
    }

    // Fills the first row pixel by pixel and copies it into the others,
    // which is much faster for the tall background strip.
    void fill(const QRect& area, QRgb colour) const {
        const QRect inside = area.intersected(rect_);
        if (inside.isEmpty()) {
            return;
        }
        QRgb* first = at(inside.left(), inside.top());
        std::fill_n(first, inside.width(), colour);
        const std::size_t rowBytes = static_cast<std::size_t>(inside.width()) * sizeof(QRgb);
        for (int y = inside.top() + 1; y <= inside.bottom(); ++y) {
            std::memcpy(at(inside.left(), y), first, rowBytes);
        }
    }

    // Tile `index` of the sheet to `origin`, as far as the sheet has it; the
    // rest of the square gets `background`.
    void copyTile(const QImage& tiles, int index, QPoint origin, QRgb background) const {
        const QRect tile(index * cell_, 0, cell_, cell_);
        const QRect source = tile.intersected(tiles.rect());
        if (source != tile) {
            fill(QRect(origin, tile.size()), background);
        }
        if (source.isEmpty()) {
            return;
        }
        const uchar* from = tiles.constBits() + source.left() * sizeof(QRgb);
        const std::size_t rowBytes = static_cast<std::size_t>(source.width()) * sizeof(QRgb);
        for (int dy = 0; dy < source.height(); ++dy) {
            std::memcpy(at(origin.x(), origin.y() + dy), from + dy * tiles.bytesPerLine(),
                        rowBytes);
        }
    }

    // A frame over the outer `width` pixel rings of the square at `origin`.
    void frame(QPoint origin, int width, QRgb colour) const {
        const int x = origin.x();
        const int y = origin.y();
        const int inner = cell_ - 2 * width;
        fill(QRect(x, y, cell_, width), colour);
        fill(QRect(x, y + cell_ - width, cell_, width), colour);
        fill(QRect(x, y + width, width, inner), colour);
        fill(QRect(x + cell_ - width, y + width, width, inner), colour);
    }

  private:
    uchar* bits_;
    qsizetype stride_;
    QRect rect_;
    int cell_;
};

constexpr QRgb opaque(unsigned rgb) {
    return 0xFF000000U | rgb;
}

QRgb cursorColour(const GameState& state, int blinkPhase) {
    return opaque(state.Selected && blinkPhase != 0 ? BlinkFrameRgb : FrameRgb);
}

QPoint cellOrigin(int col, int row, int scale) {
    return QPoint((col - 1) * CellSize, (row - 1) * CellSize) * scale;
}

QPoint paletteOrigin(int index, int scale) {
    return QPoint(PaletteLeft, index * PalettePitch) * scale;
}

} // namespace

void composeBoard(QImage& picture, const TLevel& grid, const GameState& state, int blinkPhase,
                  const QImage& tiles, const QColor& background, int scale,
                  std::optional<QPoint> editorCursor) {
    const QImage sheet = tiles.format() == PixelFormat ? tiles : tiles.convertToFormat(PixelFormat);
    const QRgb face = background.rgb();
    const QSize size = QSize(PictureWidth, PictureHeight) * scale;
    if (picture.size() != size || picture.format() != PixelFormat) {
        picture = QImage(size, PixelFormat);
        // Without memory for it there is nothing to draw into: the window
        // shows nothing new until a later redraw gets it.
        if (picture.isNull()) {
            return;
        }
        picture.setDevicePixelRatio(scale);
    }
    const Pixels pixels(picture, CellSize * scale);
    const int frameWidth = FrameWidth * scale;
    // The grid's squares are filled by their tiles; everything else is
    // background.
    pixels.fill(QRect(BoardWidth * scale, 0, (PictureWidth - BoardWidth) * scale, size.height()),
                face);

    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            pixels.copyTile(sheet, tileIndex(grid.at(col, row)), cellOrigin(col, row, scale), face);
        }
    }
    const bool cursorOnGrid = state.CursorCol >= 1 && state.CursorCol <= Columns &&
                              state.CursorRow >= 1 && state.CursorRow <= Rows;
    if (!state.EditorMode && cursorOnGrid) {
        pixels.frame(cellOrigin(state.CursorCol, state.CursorRow, scale), frameWidth,
                     cursorColour(state, blinkPhase));
    }
    if (state.EditorMode) {
        for (int i = 0; i < PaletteEntries; ++i) {
            pixels.copyTile(sheet, i, paletteOrigin(i, scale), face);
        }
        if (state.PaletteIndex >= 0 && state.PaletteIndex < PaletteEntries) {
            pixels.frame(paletteOrigin(state.PaletteIndex, scale), frameWidth, opaque(FrameRgb));
        }
        if (editorCursor && editorCursor->x() >= 1 && editorCursor->x() <= Columns &&
            editorCursor->y() >= 1 && editorCursor->y() <= Rows) {
            pixels.frame(cellOrigin(editorCursor->x(), editorCursor->y(), scale), frameWidth,
                         opaque(FrameRgb));
        }
    }
}

} // namespace tumblo
