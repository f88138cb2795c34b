#include "ui/name_only_icon_provider.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>

#include <memory>

namespace tumblo {

namespace {

// Keeps a dialog's icon provider, which is no QObject, as its child.
class IconProviderHolder : public QObject {
  public:
    explicit IconProviderHolder(QObject* parent)
        : QObject(parent), provider_(std::make_unique<NameOnlyIconProvider>()) {}

    NameOnlyIconProvider* provider() const { return provider_.get(); }

  private:
    std::unique_ptr<NameOnlyIconProvider> provider_;
};

bool isLevelFile(const QFileInfo& info) {
    return info.suffix().compare(QLatin1String("rlv"), Qt::CaseInsensitive) == 0;
}

} // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    // Whether it is a folder is known from the listing's stat, not read.
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir()) {
        return QStringLiteral("Ordner");
    }
    if (isLevelFile(info)) {
        return QStringLiteral("Tumblo-Level");
    }
    const QMimeType byName =
        QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return byName.isDefault() || byName.comment().isEmpty() ? QStringLiteral("Datei")
                                                            : byName.comment();
}

void useNameOnlyIcons(QFileDialog& dialog) {
    dialog.setIconProvider((new IconProviderHolder(&dialog))->provider());
}

} // namespace tumblo
