// The play window and the About box on a screen of twice the pixel density
// (QT_SCALE_FACTOR=2 from the start): pictures made for it, shown pixel for
// pixel, and scalable text that fits.

#include "about/about_box.h"
#include "media/jpeg_image.h"
#include "tests/support/board_check.h"
#include "tests/support/stub_dialogs.h"
#include "tests/support/test_files.h"
#include "ui/main_form.h"
#include "ui/tile_sheet.h"

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

// Compiled-in folder of committed assets: the fixture copies its files from here and the About
// test decodes its reference picture from here.
const fs::path Assets = COMMITTED_ASSETS_DIR;
// Opaque red in Qt's ARGB layout: the colour of the frames both picture tests look for.
constexpr QRgb Red = 0xffff0000;

// Each test gets its own working folder holding the tile sheets and three sound files, and a main
// form that is shown and exposed, with stub dialogs in place of real ones.
class DoubleScaleTest : public ::testing::Test {
  protected:
    // The files are copied before the form is built. The ASSERT ends the test if the window is
    // never exposed, because the sizes and grabs the tests check depend on a shown window.
    void SetUp() override {
        for (const char* name :
             {"stones.jpg", "stones@2x.jpg", "sfx01.wav", "sfx02.wav", "sfx03.wav"}) {
            fs::copy_file(Assets / name, dir.path() / name);
        }
        form = std::make_unique<TMainForm>(std::make_unique<StubDialogs>());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Finds a child by object name. A missing one records a non-fatal failure naming it and
    // returns null, so the test reports which component it could not find.
    template <typename T> T* part(const QObject& parent, const char* name) const {
        T* found = parent.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no component " << name;
        return found;
    }

    // The image the board component holds, as opposed to what it puts on screen (grabbed in the
    // first test).
    const QImage& picture() const { return part<PaintBox>(*form, "PaintBox1")->picture(); }

    // Declared before form, so the form is destroyed before the working folder goes.
    WorkingTempDirectory dir;
    std::unique_ptr<TMainForm> form;
};

// At ratio 2 the picture is 1026 by 864 device pixels. boardMismatch checks every cell against the
// double-size sheet's own tiles, with no rescaling.
TEST_F(DoubleScaleTest, BoardCellsAreTheDoubleSheetsOwnPixelsWithFourPixelFrames) {
    ASSERT_EQ(form->devicePixelRatio(), 2) << "runs with QT_SCALE_FACTOR=2, as ctest starts it";
    const TileSheet sheet = loadTileSheet(QStringLiteral("stones@2x.jpg"));
    ASSERT_TRUE(sheet.ok()) << sheet.error.toStdString();
    // Ten tiles of 72 pixels side by side; the palette test takes tile i from x = 72 * i.
    ASSERT_EQ(sheet.Tiles.size(), QSize(720, 72));

    ASSERT_EQ(picture().size(), QSize(1026, 864));
    EXPECT_EQ(picture().devicePixelRatio(), 2);
    EXPECT_EQ(boardMismatch(picture(), DefaultLevel, sheet.Tiles, Frame{5, 6, Red}, 2), "");

    // What the window shows is that picture, pixel for pixel: not an
    // enlargement of a smaller one.
    const QImage shown = part<PaintBox>(*form, "PaintBox1")->grab().toImage();
    // Converted to RGB32 first, so only pixels decide whether the grab matches the stored picture.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), picture());
}

// With editor mode on, the palette is a column at x = 800 with a pitch of 80: entry 3 sits at
// (800, 240) and must equal the sheet's tile from x = 216.
TEST_F(DoubleScaleTest, PaletteTilesAreDoubleSizeAndThePickedOneFramed) {
    const TileSheet sheet = loadTileSheet(QStringLiteral("stones@2x.jpg"));
    part<QAction>(*form, "EditorModus1")->trigger();
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(picture().copy(800, 80 * i, 72, 72), sheet.Tiles.copy(72 * i, 0, 72, 72))
            << "entry " << i;
    }
    // Entry 0 is picked: a 4-pixel red ring around the inside of its tile.
    const QImage picked = picture().copy(800, 0, 72, 72);
    // One point on each side of the ring: a corner, the left band's innermost column (x = 3), the
    // right edge and the bottom edge.
    for (const QPoint at : {QPoint(0, 0), QPoint(3, 40), QPoint(71, 68), QPoint(40, 71)}) {
        EXPECT_EQ(picked.pixel(at), Red) << at.x() << ", " << at.y();
    }
    // Columns 4 and 67 already show tile 0 unchanged, so the ring is exactly four pixels wide.
    EXPECT_EQ(picked.pixel(4, 40), sheet.Tiles.pixel(4, 40));
    EXPECT_EQ(picked.pixel(67, 40), sheet.Tiles.pixel(67, 40));
}

// The menu bar and the four help labels use the scalable face. Each label's text must fit its
// contents rectangle in width and in one line's height, and the label must end inside the panel.
TEST_F(DoubleScaleTest, TextUsesAScalableFaceAndTheHelpLinesStillFit) {
    EXPECT_EQ(QFontInfo(form->menuBar()->font()).family(), "Liberation Sans");
    const QFrame* panel = part<QFrame>(*form, "Panel1");
    for (const char* name : {"Label4", "Label3", "Label2", "Label1"}) {
        const QLabel* label = part<QLabel>(*form, name);
        EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans") << name;
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << name;
        EXPECT_LE(metrics.height(), label->contentsRect().height()) << name;
        EXPECT_LE(label->geometry().right(), panel->contentsRect().right()) << name;
    }
}

// The About box is built with no parent and a fixed date, and its link opener does nothing, so no
// link leaves the test.
TEST_F(DoubleScaleTest, AboutBoxShowsItsDoubleSizePictureAndGlyphsInPlace) {
    TAboutBox box(nullptr, QDate(2026, 1, 1), [](const QUrl&) {});
    const QLabel* icon = part<QLabel>(box, "ProgramIcon");
    // A 306 by 322 label shows a 612 by 644 pixmap at ratio 2: the double picture one to one, not
    // an enlargement.
    EXPECT_EQ(icon->size(), QSize(306, 322));
    const QPixmap shown = icon->pixmap();
    EXPECT_EQ(shown.size(), QSize(612, 644));
    EXPECT_EQ(shown.devicePixelRatio(), 2);
    QFile file(QString::fromStdString((Assets / "about@2x.jpg").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
              decodeJpegImage(file.readAll()));

    for (const char* name : {"BitBtnXP1", "BitBtn1"}) {
        const QPushButton* button = part<QPushButton>(box, name);
        // Asks for the 16-pixel glyph at ratio 2; 32 device pixels means it is drawn at the
        // doubled size.
        const QPixmap glyph = button->icon().pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(glyph.size(), QSize(32, 32)) << name << ": drawn at twice the size";
    }
    for (const char* name : {"Copyright", "Comments", "Label2", "Label3"}) {
        const QLabel* label = part<QLabel>(box, name);
        EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans") << name;
    }
}

} // namespace
