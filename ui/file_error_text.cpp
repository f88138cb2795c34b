/*
 * Turns an error code into German text: a known read refusal's own wording, else the system's
 * number and message.
 */
#include "ui/file_error_text.h"

#include "files/read_refusal.h"
#include "ui/qt_text.h"

namespace tumblo {

QString fileErrorText(std::error_code reason) {
    if (const std::optional<ReadRefusal> refusal = readRefusal(reason)) {
        return qtText(refusal->german);
    }
    // The system message comes in the local 8-bit encoding.
    return QStringLiteral("Systemfehler %1: %2")
        .arg(reason.value())
        .arg(QString::fromLocal8Bit(reason.message().c_str()));
}

} // namespace tumblo
