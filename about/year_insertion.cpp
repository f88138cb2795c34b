#include "about/year_insertion.h"

namespace tumblo {

QString insertYear(const QString& text, int year) {
    static const QString placeholder = QStringLiteral("XXXX");
    QString result = text;
    // Only the first placeholder is replaced; with no placeholder, the year is inserted at
    // position 0.
    qsizetype at = result.indexOf(placeholder, 0, Qt::CaseSensitive);
    if (at >= 0) {
        result.remove(at, placeholder.size());
    } else {
        at = 0;
    }
    result.insert(at, QString::number(year));
    return result;
}

} // namespace tumblo
