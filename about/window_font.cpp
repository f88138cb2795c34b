/*
 * Builds the window font and its bold form; only windowFont registers Wine's font file, once, on
 * its first call.
 */
#include "window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace tumblo {

QFont windowFont() {
    static const bool registered [[maybe_unused]] =
        QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")) >= 0;
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    return font;
}

QFont boldWindowFont() {
    QFont font;
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

} // namespace tumblo
