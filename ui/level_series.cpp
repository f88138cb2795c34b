#include "ui/level_series.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tumblo {

namespace {

QStringList levelFiles(const QDir& folder) {
    return folder.entryList({QStringLiteral("*.rlv")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

QString levelAfter(const QString& solved, const QString& pack) {
    const QFileInfo last(solved);
    const QDir series = last.absoluteDir();
    const QStringList levels = levelFiles(series);
    // Sorted as the list shows them, so a name missing from the folder still
    // finds its place.
    const auto next = std::upper_bound(
        levels.cbegin(), levels.cend(), last.fileName(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (next != levels.cend()) {
        return series.filePath(*next);
    }
    // Only the pack's folders are series: the folders beside one of the
    // player's own are anything at all.
    QDir all = series;
    if (pack.isEmpty() || !all.cdUp() ||
        QFileInfo(all.path()).canonicalFilePath() != QFileInfo(pack).canonicalFilePath()) {
        return series.absolutePath();
    }
    const QStringList folders =
        all.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (qsizetype i = folders.indexOf(series.dirName()) + 1; i > 0 && i < folders.size(); ++i) {
        const QDir following(all.filePath(folders[i]));
        if (const QStringList first = levelFiles(following); !first.isEmpty()) {
            return following.filePath(first.constFirst());
        }
    }
    return all.absolutePath();
}

} // namespace tumblo
