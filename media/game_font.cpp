/*
 * Picks the fonts for the game's window, its dialogs and its bold text. The window family is
 * chosen once and cached. The two other fonts are always the scalable face. All three are set to
 * the same pixel height.
 */
#include "media/game_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace tumblo {

namespace {

constexpr const char* WineSansSerif = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr const char* ScalableFace = "Liberation Sans";
constexpr int PixelHeight = 11;

QString windowFamily() {
    if (qApp->devicePixelRatio() != 1.0) {
        return QString::fromLatin1(ScalableFace);
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(WineSansSerif));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString::fromLatin1(ScalableFace) : families.constFirst();
}

} // namespace

QFont gameFont() {
    // The static runs windowFamily once, so the font file is registered with the font database
    // only on the first call.
    static const QString family = windowFamily();
    QFont font(family);
    font.setPixelSize(PixelHeight);
    return font;
}

QFont dialogFont() {
    QFont font(QString::fromLatin1(ScalableFace));
    font.setPixelSize(PixelHeight);
    return font;
}

QFont boldGameFont() {
    QFont font = dialogFont();
    font.setBold(true);
    return font;
}

} // namespace tumblo
