#include "ui/file_error_text.h"

#include <cerrno>
#include <cstring>

namespace tumblo {

QString fileErrorText(std::error_code reason) {
    if (reason.category() == std::generic_category()) {
        switch (static_cast<std::errc>(reason.value())) {
        case std::errc::no_such_file_or_directory:
            return QStringLiteral("Die Datei existiert nicht.");
        case std::errc::not_a_directory:
            return QStringLiteral("Ein Teil des Pfads ist kein Ordner.");
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return QStringLiteral("Sie haben keine Berechtigung, die Datei zu lesen.");
        case std::errc::is_a_directory:
            return QStringLiteral("Das ist ein Ordner.");
        case std::errc::not_supported:
            return QStringLiteral("Das ist keine gewöhnliche Datei mit eigenem Inhalt.");
        case std::errc::file_too_large:
            return QStringLiteral("Die Datei ist zu groß.");
        case std::errc::too_many_symbolic_link_levels:
            return QStringLiteral("Zu viele symbolische Verknüpfungen.");
        case std::errc::filename_too_long:
            return QStringLiteral("Der Dateiname ist zu lang.");
        default:
            break;
        }
    }
    return QStringLiteral("Systemfehler %1: %2")
        .arg(reason.value())
        .arg(QString::fromLocal8Bit(reason.message().c_str()));
}

} // namespace tumblo
