/*
 * Checks that composeBoard draws the board, the cursor frame and the editor palette into one
 * picture. Each test changes the fixture's GameState or blink phase, composes a picture from a
 * generated tile sheet and compares each cell with the sheet through boardMismatch and framedAt.
 * Any area that holds neither a tile nor a frame must show the button face colour. The cases cover
 * selection blinking, codes without a tile, palette indexes outside the palette, and sheets that
 * are too small or empty.
 */
#include "ui/board_picture.h"

#include "tests/support/board_check.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

using namespace tumblo;
using namespace tumblo::test;

namespace {

const QColor ButtonFace(0xef, 0xef, 0xef);
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Yellow = 0xffffff00;

// Every pixel of the rectangle has `colour`.
bool filled(const QImage& picture, const QRect& area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

class BoardPictureTest : public ::testing::Test {
  protected:
    // The picture is drawn from state.Board with the fixture's blink phase, so a test sets those
    // before calling this.
    QImage compose(const QImage& tiles) {
        QImage picture;
        composeBoard(picture, state.Board, state, blinkPhase, tiles, ButtonFace);
        return picture;
    }

    GameState state;
    int blinkPhase = 0;
    QImage tiles = makeTiles();
};

// The default cursor is on the blank cell (5, 6), and outside the editor the strip right of the
// board shows no palette.
TEST_F(BoardPictureTest, FirstPictureFramesTheEmptyCursorCellInRedAndNothingElse) {
    const QImage picture = compose(tiles);
    ASSERT_EQ(picture.size(), QSize(PictureWidth, PictureHeight));
    ASSERT_EQ(state.Board.at(5, 6), ' ');
    EXPECT_EQ(boardMismatch(picture, state.Board, tiles, Frame{5, 6, Red}), "");
    EXPECT_TRUE(filled(picture, QRect(BoardWidth, 0, PictureWidth - BoardWidth, PictureHeight),
                       ButtonFace));
}

TEST_F(BoardPictureTest, CursorFrameColourFollowsSelectionAndBlinkPhase) {
    struct Case {
        bool selected;
        int blinkPhase;
        QRgb colour;
    };
    // The frame is yellow only when a stone is selected and the blink phase is 1; the other three
    // cases stay red.
    for (const Case c :
         {Case{false, 0, Red}, Case{false, 1, Red}, Case{true, 0, Red}, Case{true, 1, Yellow}}) {
        state.Selected = c.selected;
        blinkPhase = c.blinkPhase;
        state.CursorCol = 7;
        state.CursorRow = 3; // a stone
        EXPECT_EQ(boardMismatch(compose(tiles), state.Board, tiles, Frame{7, 3, c.colour}), "")
            << "selected " << c.selected << ", phase " << c.blinkPhase;
    }
}

TEST_F(BoardPictureTest, CodesWithoutATileAreDrawnEmpty) {
    // '9', 'A', a zero byte and '0' have no tile, so all four cells are expected blank.
    state.Board.at(1, 1) = '9';
    state.Board.at(2, 1) = 'A';
    state.Board.at(3, 1) = 0;
    state.Board.at(4, 1) = '0';
    TLevel expected = state.Board;
    for (int col = 1; col <= 4; ++col) {
        expected.at(col, 1) = ' ';
    }
    EXPECT_EQ(boardMismatch(compose(tiles), expected, tiles, Frame{5, 6, Red}), "");
}

// Palette entry 3 is framed in red, yet a pixel just inside the frame still shows tile 3, so the
// frame covers only the edge. The other entries are exact copies of their tiles, and every gap,
// side and the space below the palette is background.
TEST_F(BoardPictureTest, EditorShowsThePaletteWithThePickedEntryFramedAndNoCursorFrame) {
    state.EditorMode = true;
    state.PaletteIndex = 3;
    const QImage picture = compose(tiles);

    EXPECT_EQ(boardMismatch(picture, state.Board, tiles, std::nullopt), "");
    for (int i = 0; i < PaletteEntries; ++i) {
        const QRect entry = paletteRect(i);
        if (i == 3) {
            EXPECT_TRUE(framedAt(picture, entry, Red));
            EXPECT_EQ(picture.pixel(entry.topLeft() + QPoint(2, 4)),
                      tiles.pixel(tileRect(3).topLeft() + QPoint(2, 4)));
        } else {
            EXPECT_EQ(picture.copy(entry), tiles.copy(tileRect(i))) << "entry " << i;
        }
        const QRect gap(PaletteLeft, entry.bottom() + 1, CellSize, PaletteGap);
        EXPECT_TRUE(filled(picture, gap, ButtonFace)) << "gap " << i;
    }
    EXPECT_TRUE(
        filled(picture, QRect(BoardWidth, 0, PaletteLeft - BoardWidth, PictureHeight), ButtonFace));
    EXPECT_TRUE(
        filled(picture, QRect(PaletteLeft + CellSize, 0, RightMargin, PictureHeight), ButtonFace));
    const int belowPalette = paletteRect(PaletteEntries - 1).bottom() + 1;
    EXPECT_TRUE(filled(picture,
                       QRect(PaletteLeft, belowPalette, CellSize, PictureHeight - belowPalette),
                       ButtonFace));
}

TEST_F(BoardPictureTest, PaletteIndexOutsideThePaletteFramesNothing) {
    state.EditorMode = true;
    for (const int index : {-1, 10, 1000}) {
        state.PaletteIndex = index;
        const QImage picture = compose(tiles);
        for (int i = 0; i < PaletteEntries; ++i) {
            EXPECT_EQ(picture.copy(paletteRect(i)), tiles.copy(tileRect(i)));
        }
    }
}

// The first four cells span 144 by 36 pixels. Row 1 shows the 100 by 20 pixels the sheet has, and
// everything else there is background. Palette entry 2 keeps its 28 by 20 part, entry 3 is empty,
// and entry 9 is framed with no tile under it.
TEST_F(BoardPictureTest, TooSmallSheetDrawsWhatItHasAndBackgroundElsewhere) {
    const QImage small = makeTiles(100, 20); // tiles 0 and 1 whole width, 2 in part, no more
    state.Board = TLevel::blank();
    state.Board.at(1, 1) = '#';
    state.Board.at(2, 1) = ' ';
    state.Board.at(3, 1) = '1';
    state.Board.at(4, 1) = '2';
    state.EditorMode = true;
    state.PaletteIndex = 9;
    const QImage picture = compose(small);

    EXPECT_EQ(picture.copy(0, 0, 100, 20), small);
    EXPECT_TRUE(filled(picture, QRect(0, 20, 144, 16), ButtonFace));
    EXPECT_TRUE(filled(picture, QRect(100, 0, 44, 36), ButtonFace));
    EXPECT_EQ(picture.copy(400, 80, 28, 20), small.copy(72, 0, 28, 20));
    EXPECT_TRUE(filled(picture, QRect(428, 80, 8, 36), ButtonFace));
    EXPECT_TRUE(filled(picture, QRect(400, 120, 36, 36), ButtonFace));
    EXPECT_TRUE(framedAt(picture, paletteRect(9), Red));
}

// With no sheet, the cursor frame appears only outside the editor and the palette frame only
// inside it; the cursor's column is the only place on the board that differs from the background.
TEST_F(BoardPictureTest, EmptySheetStillDrawsTheFrames) {
    for (const bool editor : {false, true}) {
        state.EditorMode = editor;
        const QImage picture = compose(QImage());
        EXPECT_EQ(framedAt(picture, cellRect(5, 6), Red), !editor);
        EXPECT_EQ(framedAt(picture, paletteRect(0), Red), editor);
        EXPECT_TRUE(filled(picture, QRect(0, 0, 144, 432), ButtonFace));
        EXPECT_TRUE(filled(picture, QRect(182, 0, 178, 432), ButtonFace));
    }
}

} // namespace
