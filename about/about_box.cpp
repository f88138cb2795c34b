#include "about/about_box.h"

#include "about/about_texts.h"
#include "about/bevel_panel.h"
#include "about/glyph_icon.h"
#include "about/year_insertion.h"
#include "media/game_font.h"
#include "media/jpeg_image.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <utility>

// Outside the namespace, as Qt's resource macro requires.
static void initAboutResources() {
    // Registers the about_box resources so that the ":/about/..." paths below resolve; the
    // constructor calls it before it loads any of them.
    Q_INIT_RESOURCE(about_box);
}

namespace tumblo {

namespace {

QString qtText(std::string_view text) {
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray resourceBytes(const QString& path) {
    QFile file(path);
    // An unreadable resource yields empty bytes rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QLabel* makeLabel(const QString& name, const QString& text, QPoint at, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so that no label text is ever read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(at);
    // Fits the label to its text; labels whose text or font changes later call adjustSize again.
    label->adjustSize();
    return label;
}

void wrapInto(QLabel* label, QSize size) {
    label->setWordWrap(true);
    // Word wrap breaks against the fixed width, and the height is fixed as well.
    label->setFixedSize(size);
}

// The resource's "@2x" twin holds the same picture at twice the size.
QString doubleSizeOf(const QString& resource) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    return resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

QPushButton* makeGlyphButton(const QString& name, const QString& caption, const QString& glyph,
                             QRect geometry, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // A missing twin loads as a null image, which iconFromGlyphStrip skips.
    button->setIcon(iconFromGlyphStrip(QImage(glyph), QImage(doubleSizeOf(glyph))));
    // The icon size is logical, so the @2x strip fills these 16 by 16 units on a dense screen.
    button->setIconSize(QSize(16, 16));
    // The focused button, not only the default one, takes Enter.
    button->setAutoDefault(true);
    button->setGeometry(geometry);
    return button;
}

} // namespace

void openWithDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

TAboutBox::TAboutBox(QWidget* parent, QDate today, UrlOpener openUrl)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      openUrl_(std::move(openUrl)) {
    initAboutResources();
    setWindowTitle(qtText(AboutCaption));
    setFont(gameFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(664, 453);

    // Must run before the OK button is made, because the tab order below refers to BitBtnXP1,
    // which is created here.
    buildPanel();

    BitBtn1 =
        makeGlyphButton(QStringLiteral("BitBtn1"), QStringLiteral("OK"),
                        QStringLiteral(":/about/ok-check.png"), QRect(241, 404, 181, 37), this);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // Tab goes from the web button to OK.
    setTabOrder(BitBtnXP1, BitBtn1);

    FormCreate(today);
}

void TAboutBox::buildPanel() {
    Panel1 = new BevelPanel(QColor(240, 202, 166), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 649, 385);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(qtText(PictureName));
    ProgramIcon->setAccessibleDescription(qtText(PictureDescription));
    ProgramIcon->move(16, 40);
    // A screen of twice the density gets the picture drawn at twice the size,
    // shown pixel for pixel in the same place.
    const QString source = QStringLiteral(":/about/about.jpg");
    // Any ratio above 1, 1.5 included, loads the @2x picture.
    const int scale = devicePixelRatio() > 1 ? 2 : 1;
    QImage picture = decodeJpegImage(resourceBytes(scale == 2 ? doubleSizeOf(source) : source));
    // Marking the ratio makes the twice-sized picture count as its logical size, so the label
    // below gets the same size either way.
    picture.setDevicePixelRatio(scale);
    ProgramIcon->setPixmap(QPixmap::fromImage(picture));
    // A null picture gives an empty size.
    ProgramIcon->resize(picture.deviceIndependentSize().toSize());

    ProductName = makeLabel(QStringLiteral("ProductName"), QString(), {8, 8}, Panel1);
    QFont headline;
    headline.setFamilies(
        {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")});
    headline.setBold(true);
    headline.setPixelSize(24);
    ProductName->setFont(headline);
    QPalette black = ProductName->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    ProductName->setPalette(black);
    // The text is set after the font, so adjustSize measures it in the headline font.
    ProductName->setText(qtText(ProductNameText));
    ProductName->adjustSize();

    Copyright = makeLabel(QStringLiteral("Copyright"), qtText(CopyrightText), {336, 40}, Panel1);
    Comments = makeLabel(QStringLiteral("Comments"), qtText(CommentsText), {336, 56}, Panel1);
    wrapInto(Comments, {257, 33});

    Label1 = makeLabel(QStringLiteral("Label1"), QString(), {336, 96}, Panel1);
    Label1->setFont(boldGameFont());
    Label1->setText(qtText(MakerText));
    Label1->adjustSize();
    Label2 = makeLabel(QStringLiteral("Label2"), qtText(MottoText), {336, 112}, Panel1);
    Label3 = makeLabel(QStringLiteral("Label3"), qtText(MakerInfoText), {336, 128}, Panel1);
    wrapInto(Label3, {238, 121});

    // Created after Label3, so the button lies above the label's lower part.
    BitBtnXP1 =
        makeGlyphButton(QStringLiteral("BitBtnXP1"), WebAddress,
                        QStringLiteral(":/about/globe.png"), QRect(336, 240, 169, 25), Panel1);
    // Clicking leads through BitBtnXP1Click to openUrl_.
    connect(BitBtnXP1, &QPushButton::clicked, this, &TAboutBox::BitBtnXP1Click);
}

void TAboutBox::FormCreate(QDate today) {
    Copyright->setText(insertYear(Copyright->text(), today.year()));
    // Refits the label, because the year text need not be as long as the placeholder.
    Copyright->adjustSize();
}

void TAboutBox::BitBtnXP1Click() {
    // openUrl_ defaults to openWithDesktop.
    openUrl_(QUrl(WebAddress));
}

void TAboutBox::setVisible(bool visible) {
    // The first showing is centred; afterwards the box keeps where it was.
    if (visible && !placed_) {
        centreOnActiveScreen();
        placed_ = true;
    }
    QDialog::setVisible(visible);
}

void TAboutBox::centreOnActiveScreen() {
    QScreen* screen = nullptr;
    // Prefers the screen of the active window, falls back to the primary screen, and leaves the
    // box unmoved when there is neither.
    if (const QWidget* active = QApplication::activeWindow()) {
        screen = active->screen();
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    // The frame counts as part of the window where the platform knows it
    // before the first showing.
    winId();
    const QMargins frame = windowHandle()->frameMargins();
    const QSize outer = size().grownBy(frame);
    const QRect area = screen->geometry();
    // For example, a screen 1920 wide at x 0 with no frame gives x = (1920 - 664) / 2 = 628.
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // This happens on every showing. The web button is auto-default and focused, so Enter then
    // opens the web site rather than pressing OK.
    BitBtnXP1->setFocus(Qt::TabFocusReason);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // No button takes the cancel role, so Escape does not close the box.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event stops it here, so QDialog's own Escape handling never runs.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tumblo
