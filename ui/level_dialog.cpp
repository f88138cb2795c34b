#include "ui/level_dialog.h"

#include "ui/file_details_model.h"
#include "ui/name_only_icon_provider.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

#include <array>
#include <utility>

namespace tumblo {

namespace {

// Qt's first widths of the detail columns cut the German texts short
// ("144…tes"); these samples are as wide as the texts that go there.
void widenDetailColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details == nullptr) {
        return;
    }
    const QFontMetrics metrics(details->font());
    const int margin = 2 * metrics.horizontalAdvance(QLatin1Char('M'));
    const std::array<std::pair<int, QString>, 3> samples{{
        {1, QStringLiteral("1023,9 KiB")},
        {2, QStringLiteral("Tumblo-Level")},
        {3, QStringLiteral("28.12.26 22:58")},
    }};
    for (const auto& [column, sample] : samples) {
        details->header()->resizeSection(column, metrics.horizontalAdvance(sample) + margin);
    }
}

// Qt adds the default suffix to a typed name before it looks whether the
// name is a folder, and looks from the working folder rather than the
// dialog's: a series folder's name typed and confirmed would open, or save,
// "NAME.rlv" instead of entering the folder. Looked at first here.
class LevelDialog final : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    // Offers the file named in the name field as the list's current row too,
    // and the open dialog puts the keyboard in the list: after a win, Down
    // and Return open the next level of the series. The folder is listed in
    // the background, so this is done again once it is.
    void offerNamedFile() {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* files = findChild<QFileSystemModel*>();
        if (name == nullptr || files == nullptr) {
            return;
        }
        if (name->text().isEmpty()) {
            offerNoRow();
            return;
        }
        QModelIndex offered = files->index(directory().filePath(name->text()));
        if (!offered.isValid()) {
            return;
        }
        if (proxyModel() != nullptr) {
            offered = proxyModel()->mapFromSource(offered);
        }
        for (const char* viewName : {"listView", "treeView"}) {
            auto* view = findChild<QAbstractItemView*>(QLatin1String(viewName));
            if (view == nullptr || view->selectionModel() == nullptr) {
                continue;
            }
            view->selectionModel()->setCurrentIndex(offered, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
            if (view->isVisibleTo(this)) {
                view->scrollTo(offered);
                // A name to save under is typed: the save dialog keeps the
                // keyboard in its name field.
                if (acceptMode() == AcceptOpen) {
                    view->setFocus();
                }
            }
        }
    }

    // No row is current, and the open dialog's list has the keyboard: Down
    // takes the first file (a list that gets the focus with no current row
    // would make the first one current itself).
    void offerNoRow() {
        for (const char* viewName : {"listView", "treeView"}) {
            auto* view = findChild<QAbstractItemView*>(QLatin1String(viewName));
            if (view == nullptr || view->selectionModel() == nullptr) {
                continue;
            }
            view->setCurrentIndex(QModelIndex());
            view->clearSelection();
            if (view->isVisibleTo(this) && acceptMode() == AcceptOpen) {
                view->setFocus();
            }
        }
    }

    void hideCompletions() {
        for (const QCompleter* completer : findChildren<QCompleter*>()) {
            completer->popup()->hide();
        }
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        offerNamedFile();
    }

    void accept() override {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name != nullptr && !name->text().isEmpty()) {
            const QFileInfo typed(directory(), name->text());
            if (typed.isDir()) {
                setDirectory(typed.absoluteFilePath());
                name->clear();
                // The completion list of the typed name would stay open and
                // take the next click.
                hideCompletions();
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

QFileDialog* makeLevelDialog(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode) {
    auto* dialog = new LevelDialog(parent, title);
    if (auto* files = dialog->findChild<QFileSystemModel*>()) {
        QObject::connect(files, &QFileSystemModel::directoryLoaded, dialog,
                         [dialog](const QString& folder) {
                             if (dialog->isVisible() && folder == dialog->directory().path()) {
                                 dialog->offerNamedFile();
                             }
                         });
    }
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Level-Dateien (.rlv) (*.rlv)"));
    dialog->setDefaultSuffix(QStringLiteral("rlv"));
    dialog->setProxyModel(new FileDetailsModel(dialog));
    useNameOnlyIcons(*dialog);
    widenDetailColumns(*dialog);
    // The completion list of the file name is a window of its own; left open
    // after Return it would stay over the board and take the keys.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { dialog->hideCompletions(); });
    return dialog;
}

void offerFolder(QFileDialog& dialog, const QString& folder) {
    dialog.setDirectory(folder);
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->clear();
    }
}

} // namespace tumblo
