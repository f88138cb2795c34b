#pragma once

#include <QIdentityProxyModel>

namespace tumblo {

// Sits between a file dialog and its file system model and writes the sizes
// and dates of files in the application's locale (German) instead of the
// system's, which may be any language. The types come from the dialog's
// icon provider (NameOnlyIconProvider).
class FileDetailsModel : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace tumblo
