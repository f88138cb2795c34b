/*
 * Tests the about box end to end: year placeholder insertion, the JPEG decoder checked against
 * Qt's own reader, the icon built from a two-half glyph strip, the fixed layout of the box's named
 * children, and keyboard and close behaviour while the box runs modally. Every layout check finds
 * a widget by its object name through findChild, so renaming a widget breaks these tests. The
 * modal tests queue a zero-delay timer before calling exec, so their checks run inside the
 * dialog's own event loop, and a box still open afterwards is ended with Stuck so a failing test
 * cannot hang.
 */
#include "about/about_box.h"
#include "about/glyph_icon.h"
#include "about/year_insertion.h"
#include "media/jpeg_image.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <vector>

using namespace tumblo;

namespace {

// ---------------------------------------------------------------- the year

struct YearCase {
    const char* text;
    int year;
    const char* expected;
};

TEST(InsertYear, ReplacesTheFirstPlaceholderOrPutsTheYearInFront) {
    // Only the first exact, upper-case placeholder is replaced: "XXXX bis XXXX" keeps its second
    // one, "xxxx" never matches, and "XXXXX" turns into the year followed by the leftover "X".
    // Text with no placeholder gets the year in front with no space between. Years are not
    // zero-padded, so 7 yields "© 7".
    const YearCase cases[] = {
        {"Copyright © XXXX Velkor", 2024, "Copyright © 2024 Velkor"},
        {"XXXX bis XXXX", 1999, "1999 bis XXXX"},
        {"Copyright Velkor", 2024, "2024Copyright Velkor"},
        {"", 2024, "2024"},
        {"© XXXX", 999, "© 999"},
        {"© XXXX", 7, "© 7"},
        {"xxxx XXX", 2024, "2024xxxx XXX"},
        {"XXXXX", 2024, "2024X"},
        {"ab XXXX", 2024, "ab 2024"},
    };
    for (const YearCase& c : cases) {
        // Labels a failure with the input text so the failing row of the table can be found.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(insertYear(QString::fromUtf8(c.text), c.year), QString::fromUtf8(c.expected));
    }
}

// ------------------------------------------------------------------ pictures

QByteArray resource(const char* path) {
    QFile file(QString::fromLatin1(path));
    // A resource that cannot be opened yields an empty array rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AboutPicture, DecodesLikeQtsOwnJpegReader) {
    TAboutBox box; // makes the box's resources available
    const QByteArray bytes = resource(":/about/about.jpg");
    const QImage ours = decodeJpegImage(bytes);
    // Both images are converted to RGB888 so the equality at the end compares pixels and not Qt's
    // choice of storage format; ours must match the reference exactly, pixel for pixel.
    const QImage reference = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(reference.isNull());
    ASSERT_EQ(ours.size(), QSize(306, 322));
    EXPECT_EQ(ours.convertToFormat(QImage::Format_RGB888), reference);
}

TEST(AboutPicture, DamagedBytesGiveANullImage) {
    const QByteArray whole = resource(":/about/about.jpg");
    // Ensures the picture really loaded, so the truncated input below is a cut-off picture and not
    // simply empty input.
    ASSERT_FALSE(whole.isEmpty());
    EXPECT_TRUE(decodeJpegImage(QByteArray()).isNull());
    EXPECT_TRUE(decodeJpegImage(QByteArray("not a picture")).isNull());
    // The first 20 bytes of a real picture cover only the start of the file, so this checks
    // truncation rather than garbage.
    EXPECT_TRUE(decodeJpegImage(whole.left(20)).isNull());
}

TEST(GlyphStrip, LeftHalfIsNormalRightHalfIsDisabled) {
    // A 32 x 16 strip holds two 16 x 16 glyphs: columns 0 to 15 are the normal image and 16 to 31
    // the disabled one, so the pixel at x 21 shows up at x 5 of the disabled pixmap.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(Qt::white); // bottom-left colour: transparent
    strip.setPixel(5, 5, qRgb(0, 128, 255));
    strip.setPixel(21, 5, qRgb(128, 128, 128));
    const QIcon icon = iconFromGlyphStrip(strip);

    const QImage normal = icon.pixmap(QSize(16, 16), QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    EXPECT_EQ(normal.pixel(5, 5), qRgb(0, 128, 255));
    EXPECT_EQ(disabled.pixel(5, 5), qRgb(128, 128, 128));
    // Corner pixels were left white, the colour taken as transparent, so both halves must come out
    // with alpha 0 there.
    EXPECT_EQ(qAlpha(normal.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(disabled.pixel(15, 15)), 0);
}

// ------------------------------------------------------------------- layout

QLabel* label(const QWidget& box, const char* name) {
    return box.findChild<QLabel*>(QString::fromLatin1(name));
}
QPushButton* button(const QWidget& box, const char* name) {
    return box.findChild<QPushButton*>(QString::fromLatin1(name));
}

TEST(AboutLayout, ComponentsSitWhereTheyBelong) {
    TAboutBox box;
    EXPECT_EQ(box.size(), QSize(664, 453));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Info"));

    QWidget* panel = box.findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 649, 385));

    struct Placed {
        const char* name;
        QWidget* parent;
        QRect geometry; // an empty size: sized to its text
    };
    const Placed table[] = {
        {"ProgramIcon", panel, {16, 40, 306, 322}}, {"ProductName", panel, {8, 8, 0, 0}},
        {"Copyright", panel, {336, 40, 0, 0}},      {"Comments", panel, {336, 56, 257, 33}},
        {"Label1", panel, {336, 96, 0, 0}},         {"Label2", panel, {336, 112, 0, 0}},
        {"Label3", panel, {336, 128, 238, 121}},    {"BitBtnXP1", panel, {336, 240, 169, 25}},
        {"BitBtn1", &box, {241, 404, 181, 37}},
    };
    for (const Placed& p : table) {
        SCOPED_TRACE(p.name);
        auto* widget = box.findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), p.parent);
        EXPECT_EQ(widget->pos(), p.geometry.topLeft());
        // A table entry with an empty size means the widget must sit at exactly its size hint.
        if (p.geometry.isEmpty()) {
            EXPECT_EQ(widget->size(), widget->sizeHint());
        } else {
            EXPECT_EQ(widget->size(), p.geometry.size());
        }
    }
    // The web button covers the lower part of Label3's box.
    EXPECT_EQ(panel->childAt(340, 245), button(box, "BitBtnXP1"));
    // BitBtn1 is the OK button; the key test below shows that a key press still goes to whichever
    // button has focus first.
    EXPECT_TRUE(button(box, "BitBtn1")->isDefault());
    EXPECT_EQ(button(box, "BitBtnXP1")->text(), TAboutBox::WebAddress);
    EXPECT_EQ(button(box, "BitBtn1")->text(), QStringLiteral("OK"));
}

TEST(AboutLayout, ThePictureIsShownAtItsOwnSize) {
    TAboutBox box;
    const QLabel* icon = label(box, "ProgramIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().size(), QSize(306, 322));
}

TEST(AboutLayout, EveryTextFitsItsBox) {
    TAboutBox box;
    const QWidget* panel = box.findChild<QWidget*>(QStringLiteral("Panel1"));
    // The label rectangles below start at each label's position inside the panel, so they share
    // the panel's coordinates and can be compared with panel->rect(), here shrunk by 2 pixels on
    // each side.
    const QRect inside = panel->rect().adjusted(2, 2, -2, -2);
    const QRect webButton = button(box, "BitBtnXP1")->geometry();
    // Starting the list with the picture makes every text also keep clear of the picture.
    std::vector<QRect> textAreas{label(box, "ProgramIcon")->geometry()};

    for (const char* name :
         {"ProductName", "Copyright", "Comments", "Label1", "Label2", "Label3"}) {
        SCOPED_TRACE(name);
        const QLabel* l = label(box, name);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->text().isEmpty());
        // A height of 1000 lets the text grow as tall as it needs while the width stays the
        // label's, so wrapped labels break lines where they would on screen and the result is the
        // space the text truly uses.
        const QRect needed = l->fontMetrics().boundingRect(
            QRect(l->pos(), QSize(l->width(), 1000)),
            Qt::AlignLeft | Qt::AlignTop | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
        EXPECT_LE(needed.width(), l->width());
        EXPECT_LE(needed.height(), l->height());
        EXPECT_TRUE(inside.contains(needed));
        // The web button hides what runs below its top edge.
        EXPECT_FALSE(needed.intersects(webButton));
        // Each label is checked against all the labels before it, so every pair is tested exactly
        // once.
        for (const QRect& other : textAreas) {
            EXPECT_FALSE(needed.intersects(other)) << "overlaps " << other.x() << "," << other.y();
        }
        textAreas.push_back(needed);
    }
    for (const char* name : {"BitBtnXP1", "BitBtn1"}) {
        SCOPED_TRACE(name);
        const QPushButton* b = button(box, name);
        // Buttons only need enough width for their text.
        EXPECT_LE(b->sizeHint().width(), b->width());
    }
}

// ------------------------------------------------------- showing and keys

// Shows the box modally, runs `whileOpen` inside its loop and returns the
// dialog's result; a box that never closes ends with `Stuck`.
constexpr int Stuck = -1;

int runModal(TAboutBox& box, const std::function<void()>& whileOpen) {
    // A zero-delay timer fires only once exec has started its event loop, so the callback runs
    // while the box is modal. If the window never becomes active, the checks are skipped and the
    // box is still closed with Stuck.
    QTimer::singleShot(0, &box, [&] {
        if (QTest::qWaitForWindowActive(&box)) {
            whileOpen();
        }
        if (box.isVisible()) {
            // done makes exec return Stuck, which no test expects, so a box the callback failed to
            // close shows up as a failure instead of a hang.
            box.done(Stuck);
        }
    });
    return box.exec();
}

void press(int key) {
    QWidget* focused = QApplication::focusWidget();
    // An ASSERT inside a void helper returns only from press; the calling test goes on running.
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, static_cast<Qt::Key>(key));
}

class AboutKeys : public ::testing::TestWithParam<int> {
  protected:
    std::vector<QUrl> opened_;
    // The callback records every address the box asks to open, so tests can count openings and see
    // the address.
    TAboutBox box_{nullptr, QDate(2024, 5, 17),
                   [this](const QUrl& url) { opened_.push_back(url); }};
};

// The first press hits the focused web button, which must open the address once and leave the box
// open; Tab then moves focus to OK, and the second press must accept the box without opening
// anything more.
TEST_P(AboutKeys, FirstPressOpensTheAddressThenTabAndPressCloseWithOk) {
    const int key = GetParam();
    bool stayedOpen = false;
    const int result = runModal(box_, [&] {
        EXPECT_EQ(QApplication::focusWidget(), button(box_, "BitBtnXP1"));
        press(key);
        stayedOpen = box_.isVisible();
        ASSERT_EQ(opened_.size(), 1u);
        EXPECT_EQ(opened_.front().toString(), TAboutBox::WebAddress);

        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), button(box_, "BitBtn1"));
        press(key);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(opened_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EnterReturnSpace, AboutKeys,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space),
                         [](const auto& info) {
                             // Test names come from the key's own name, giving one test per key.
                             return QKeySequence(info.param).toString().toStdString();
                         });

TEST(AboutBox, EscapeLeavesItOpenAndTheCloseButtonHidesIt) {
    TAboutBox box(nullptr, QDate(2024, 1, 1), [](const QUrl&) {});
    bool openAfterEscape = false;
    // Escape must not close this box; only close(), which ends it with Rejected, does.
    const int result = runModal(box, [&] {
        press(Qt::Key_Escape);
        openAfterEscape = box.isVisible();
        box.close(); // what the title bar's close button does
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, ShownAgainKeepsItsYearFocusAndPosition) {
    std::vector<QUrl> opened;
    TAboutBox box(nullptr, QDate(1987, 12, 31), [&](const QUrl& url) { opened.push_back(url); });
    const QString copyright = label(box, "Copyright")->text();
    EXPECT_TRUE(copyright.contains(QStringLiteral("1987")));
    EXPECT_FALSE(copyright.contains(QStringLiteral("XXXX")));

    QRect firstPlace;
    runModal(box, [&] {
        firstPlace = box.frameGeometry();
        box.move(37, 41);
        // Tab moves focus off the web button, so the second showing proves that focus goes back to
        // it.
        press(Qt::Key_Tab);
        box.close();
    });
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On first showing the box is centred on the primary screen: its left and right margins differ
    // by at most one pixel, and so do its top and bottom margins.
    EXPECT_LE(std::abs((firstPlace.left() - screen.left()) - (screen.right() - firstPlace.right())),
              1);
    EXPECT_LE(std::abs((firstPlace.top() - screen.top()) - (screen.bottom() - firstPlace.bottom())),
              1);

    runModal(box, [&] {
        // The position the user moved it to survives hiding and showing again.
        EXPECT_EQ(box.pos(), QPoint(37, 41));
        EXPECT_EQ(QApplication::focusWidget(), button(box, "BitBtnXP1"));
        box.close();
    });
    EXPECT_EQ(label(box, "Copyright")->text(), copyright);
    // Only Tab was pressed, so nothing may have been opened.
    EXPECT_TRUE(opened.empty());
}

} // namespace
