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

    // Offers the file named in the name field: the name stays there with
    // the keyboard, all of it selected, so that Return opens (or saves) it
    // and typing replaces it; the list shows it as its current row. The
    // folder is listed in the background, so this is done again once it
    // is, unless the player has typed meanwhile.
    void offerNamedFile() {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* files = findChild<QFileSystemModel*>();
        if (name == nullptr || files == nullptr || name->isModified()) {
            return;
        }
        const QString offered = name->text();
        QModelIndex row;
        if (!offered.isEmpty()) {
            row = files->index(directory().filePath(offered));
            if (row.isValid() && proxyModel() != nullptr) {
                row = proxyModel()->mapFromSource(row);
            }
        }
        for (const char* viewName : {"listView", "treeView"}) {
            auto* view = findChild<QAbstractItemView*>(QLatin1String(viewName));
            if (view == nullptr || view->selectionModel() == nullptr) {
                continue;
            }
            if (row.isValid()) {
                view->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
                view->scrollTo(row);
            } else {
                view->setCurrentIndex(QModelIndex());
                view->clearSelection();
            }
        }
        // The list's row puts its name into the field again: the same one.
        name->setText(offered);
        name->selectAll();
        // Where the player took the keyboard meanwhile, it stays.
        if (focusWidget() == nullptr || focusWidget() == name) {
            name->setFocus();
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
