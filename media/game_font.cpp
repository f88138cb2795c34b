#include "media/game_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace tumblo {

namespace {

constexpr const char* WineSansSerif = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr int PixelHeight = 11;

QString registeredFamily() {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(WineSansSerif));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("Liberation Sans") : families.constFirst();
}

} // namespace

QFont gameFont() {
    static const QString family = registeredFamily();
    QFont font(family);
    font.setPixelSize(PixelHeight);
    return font;
}

QFont boldGameFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(PixelHeight);
    font.setBold(true);
    return font;
}

} // namespace tumblo
