#include "ui/level_series.h"

#include <QDir>
#include <QFileInfo>

namespace tumblo {

namespace {

QStringList levelFiles(const QDir& folder) {
    return folder.entryList({QStringLiteral("*.rlv")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

std::optional<QString> folderAfterSeries(const QString& lastFile) {
    const QFileInfo last(lastFile);
    const QDir series = last.absoluteDir();
    const QStringList levels = levelFiles(series);
    if (levels.isEmpty() || levels.constLast() != last.fileName()) {
        return std::nullopt;
    }
    QDir pack = series;
    if (!pack.cdUp()) {
        return std::nullopt;
    }
    const QStringList folders =
        pack.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (qsizetype i = folders.indexOf(series.dirName()) + 1; i > 0 && i < folders.size(); ++i) {
        const QDir next(pack.filePath(folders[i]));
        if (!levelFiles(next).isEmpty()) {
            return next.absolutePath();
        }
    }
    return pack.absolutePath();
}

} // namespace tumblo
