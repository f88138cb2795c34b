/*
 * Makes German the default locale and installs Qt's German base translation when the system has
 * it.
 */
#include "ui/german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tumblo {

void installGermanTranslation() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Static so the translator outlives this call; the application keeps only a pointer to it.
    static QTranslator qtbase;
    if (qtbase.load(QStringLiteral("qtbase_de"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtbase);
    }
}

} // namespace tumblo
