/*
 * Rewrites the display text of a file system model's size and date columns using the default
 * QLocale. Every other column or role, and any source model that is not a QFileSystemModel, passes
 * through unchanged.
 */
#include "ui/file_details_model.h"

#include <QFileSystemModel>
#include <QLocale>

namespace tumblo {

namespace {

// The columns of a file system model.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

} // namespace

QVariant FileDetailsModel::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    // Folders keep the source model's own size text; only files get a formatted byte count.
    if (index.column() == SizeColumn && !files->isDir(source)) {
        return QLocale().formattedDataSize(files->size(source));
    }
    if (index.column() == DateColumn) {
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace tumblo
