#include "ui/level_places.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QListView>
#include <QUrl>

#include <algorithm>

namespace tumblo {

namespace {

// The sidebar keeps each entry's link in this role.
constexpr int UrlRole = Qt::UserRole + 1;

// The sidebar names an entry after its folder ("levels") and names it so
// again whenever the folder changes; the place's own name is put back
// each time.
void nameEntries(QAbstractItemModel& entries, const QList<LevelPlace>& places) {
    for (int row = 0; row < entries.rowCount(); ++row) {
        const QModelIndex entry = entries.index(row, 0);
        const QString folder = QDir::cleanPath(entry.data(UrlRole).toUrl().toLocalFile());
        for (const LevelPlace& place : places) {
            if (QDir::cleanPath(place.folder) == folder &&
                entry.data(Qt::DisplayRole).toString() != place.name) {
                entries.setData(entry, place.name, Qt::DisplayRole);
            }
        }
    }
}

} // namespace

void showLevelPlaces(QFileDialog& dialog, const QList<LevelPlace>& places) {
    QList<QUrl> urls;
    for (const LevelPlace& place : places) {
        if (QFileInfo(place.folder).isDir()) {
            urls << QUrl::fromLocalFile(QDir::cleanPath(place.folder));
        }
    }
    urls << QUrl::fromLocalFile(QDir::homePath()) << QUrl::fromLocalFile(QDir::rootPath());
    dialog.setSidebarUrls(urls);

    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (sidebar == nullptr || sidebar->model() == nullptr) {
        return;
    }
    // Wide enough for the names in full, which Qt's first width cuts short.
    int widest = 0;
    for (const LevelPlace& place : places) {
        widest = std::max(widest, sidebar->fontMetrics().horizontalAdvance(place.name));
    }
    // Room for the icon, the text's margins and the view's frame besides.
    sidebar->setMinimumWidth(widest + sidebar->iconSize().width() + 48);
    QAbstractItemModel* entries = sidebar->model();
    nameEntries(*entries, places);
    QObject::disconnect(entries, nullptr, &dialog, nullptr);
    QObject::connect(entries, &QAbstractItemModel::dataChanged, &dialog,
                     [entries, places] { nameEntries(*entries, places); });
}

} // namespace tumblo
