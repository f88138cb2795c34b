#pragma once

#include <QIdentityProxyModel>

namespace tumblo {

// Sits between a file dialog and its file system model and writes the sizes
// and dates of files in the application's locale (German) instead of the
// system's, which may be any language. Level files are called by their own
// name even where the system's file types do not know them (a game started
// from its build folder, say), and never by another program's.
class FileDetailsModel : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace tumblo
