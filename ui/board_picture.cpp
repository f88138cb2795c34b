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

// Row-wise access to a picture's pixels, resolved once per redraw.
class Pixels {
  public:
    explicit Pixels(QImage& picture)
        : bits_(picture.bits()), stride_(picture.bytesPerLine()), rect_(picture.rect()) {}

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
        const QRect tile(index * CellSize, 0, CellSize, CellSize);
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

    // A frame over the outer two pixel rings of the square at `origin`.
    void frame(QPoint origin, QRgb colour) const {
        const int x = origin.x();
        const int y = origin.y();
        const int inner = CellSize - 2 * FrameWidth;
        fill(QRect(x, y, CellSize, FrameWidth), colour);
        fill(QRect(x, y + CellSize - FrameWidth, CellSize, FrameWidth), colour);
        fill(QRect(x, y + FrameWidth, FrameWidth, inner), colour);
        fill(QRect(x + CellSize - FrameWidth, y + FrameWidth, FrameWidth, inner), colour);
    }

  private:
    uchar* bits_;
    qsizetype stride_;
    QRect rect_;
};

QRgb cursorColour(const GameState& state, int blinkPhase) {
    return state.Selected && blinkPhase != 0 ? qRgb(255, 255, 0) : qRgb(255, 0, 0);
}

QPoint cellOrigin(int col, int row) {
    return {(col - 1) * CellSize, (row - 1) * CellSize};
}

QPoint paletteOrigin(int index) {
    return {PaletteLeft, index * PalettePitch};
}

} // namespace

void composeBoard(QImage& picture, const TLevel& grid, const GameState& state, int blinkPhase,
                  const QImage& tiles, const QColor& background) {
    const QImage sheet = tiles.format() == PixelFormat ? tiles : tiles.convertToFormat(PixelFormat);
    const QRgb face = background.rgb();
    if (picture.size() != QSize(PictureWidth, PictureHeight) || picture.format() != PixelFormat) {
        picture = QImage(PictureWidth, PictureHeight, PixelFormat);
        // Without memory for it there is nothing to draw into: the window
        // shows nothing new until a later redraw gets it.
        if (picture.isNull()) {
            return;
        }
    }
    const Pixels pixels(picture);
    // The grid's squares are filled by their tiles; everything else is
    // background.
    pixels.fill(QRect(BoardWidth, 0, PictureWidth - BoardWidth, PictureHeight), face);

    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            pixels.copyTile(sheet, tileIndex(grid.at(col, row)), cellOrigin(col, row), face);
        }
    }
    const bool cursorOnGrid = state.CursorCol >= 1 && state.CursorCol <= Columns &&
                              state.CursorRow >= 1 && state.CursorRow <= Rows;
    if (!state.EditorMode && cursorOnGrid) {
        pixels.frame(cellOrigin(state.CursorCol, state.CursorRow), cursorColour(state, blinkPhase));
    }
    if (state.EditorMode) {
        for (int i = 0; i < PaletteEntries; ++i) {
            pixels.copyTile(sheet, i, paletteOrigin(i), face);
        }
        if (state.PaletteIndex >= 0 && state.PaletteIndex < PaletteEntries) {
            pixels.frame(paletteOrigin(state.PaletteIndex), qRgb(255, 0, 0));
        }
    }
}

} // namespace tumblo
