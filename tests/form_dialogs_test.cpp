#include "ui/form_dialogs.h"

#include "media/game_font.h"
#include "tests/support/temp_directory.h"
#include "ui/german.h"
#include "ui/level_dialog.h"
#include "ui/program_dir.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

using namespace tumblo;
using namespace tumblo::test;

namespace {

TEST(FormDialogsTest, CloseQuestionHasGermanOkAndCancelWithEscapeCancelling) {
    const auto box =
        makeMessageBox(nullptr, "Hiermit beenden Sie das Programm!", "Beenden",
                       QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box->windowTitle(), "Beenden");
    EXPECT_EQ(box->text(), "Hiermit beenden Sie das Programm!");
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    ASSERT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), "OK");
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "Abbrechen");
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Ok));
}

TEST(FormDialogsTest, MessagesHaveOnlyOk) {
    const auto box = makeMessageBox(nullptr, "<b>Konnte Datei nicht öffnen!</b>", "Fehler",
                                    QMessageBox::Critical, QMessageBox::Ok);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), "OK");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->textFormat(), Qt::PlainText) << "texts are shown as they are";
}

TEST(FormDialogsTest, QtSpeaksGermanOnceTheTranslationIsInstalled) {
    installGermanTranslation();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "Datei&name:");
}

// A level file of 144 bytes, last changed at 14:05 on 7 March 2026.
QString writeLevelFile(const TempDirectory& dir) {
    writeFile(dir.path() / "kurz.rlv", std::string(144, '#'));
    const QString path = QString::fromStdString((dir.path() / "kurz.rlv").string());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime(QDate(2026, 3, 7), QTime(14, 5)), QFileDevice::FileModificationTime);
    return path;
}

// The build's own file type is not among the system's here: the dialog
// names level files all the same.
TEST(LevelDialogTest, WritesSizesTypesAndDatesInGerman) {
    installGermanTranslation();
    TempDirectory dir;
    const QString path = writeLevelFile(dir);
    const std::unique_ptr<QFileDialog> dialog(
        makeLevelDialog(nullptr, QStringLiteral("Level öffnen..."), QFileDialog::AcceptOpen));
    dialog->setDirectory(QString::fromStdString(dir.path().string()));
    const auto* files = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    const QModelIndex file = files->index(path);
    QTRY_COMPARE_WITH_TIMEOUT(files->size(file), 144, 5000);

    const QAbstractProxyModel* shown = dialog->proxyModel();
    ASSERT_NE(shown, nullptr);
    const auto column = [&](int c) {
        return shown->mapFromSource(file.siblingAtColumn(c)).data().toString();
    };
    EXPECT_EQ(column(1), "144 Bytes");
    EXPECT_EQ(column(2), "Tumblo-Level");
    EXPECT_EQ(column(3), "07.03.26 14:05");

    // Each text fits its column, not cut short.
    const auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    for (const int c : {1, 2, 3}) {
        EXPECT_LT(details->fontMetrics().horizontalAdvance(column(c)),
                  details->header()->sectionSize(c))
            << column(c).toStdString();
    }
}

// A folder's name typed into either dialog enters the folder, as it does in
// every file dialog, and neither opens nor saves a file named after it.
TEST(LevelDialogTest, TypedFolderNameEntersTheFolder) {
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        TempDirectory dir;
        std::filesystem::create_directory(dir.path() / "4-meister");
        const std::unique_ptr<QFileDialog> dialog(
            makeLevelDialog(nullptr, QStringLiteral("Level"), mode));
        dialog->setDirectory(QString::fromStdString(dir.path().string()));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // The folder listed first: once it is, the dialog moves the keyboard
        // no more, and the name field keeps it.
        auto* files = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        const QModelIndex folder = files->index(QString::fromStdString(dir.path().string()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount(folder) == 1; }, 5000));
        QApplication::processEvents();
        // Typed into the name field, so that the completion list shows the
        // folder.
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("4-meister"));
        QWidget* completion = name->completer()->popup();
        EXPECT_TRUE(QTest::qWaitFor([&] { return completion->isVisible(); }, 5000));
        QMetaObject::invokeMethod(dialog.get(), "accept"); // as Return does
        // Left open, it would take the next click in the list.
        EXPECT_FALSE(completion->isVisible()) << "mode " << mode;
        EXPECT_NE(dialog->result(), QDialog::Accepted) << "mode " << mode;
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(),
                  (dir.path() / "4-meister").string())
            << "mode " << mode;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "4-meister.rlv"));
        EXPECT_TRUE(name->text().isEmpty()) << "ready for the level's name";
    }
}

// The question before a file is replaced: German, and drawn with a face
// that shows at any pixel density, so its picture has more than one colour.
TEST(LevelDialogTest, ReplaceQuestionIsDrawnInGerman) {
    installGermanTranslation();
    QApplication::setFont(dialogFont());
    TempDirectory dir;
    writeLevelFile(dir);
    const std::unique_ptr<QFileDialog> dialog(makeLevelDialog(
        nullptr, QStringLiteral("Level speichern unter..."), QFileDialog::AcceptSave));
    dialog->setDirectory(QString::fromStdString(dir.path().string()));

    // The question runs its own loop inside the dialog's accept: a timer
    // looks for it from there.
    QString text;
    QImage picture;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (question == nullptr) {
            return;
        }
        look.stop();
        text = question->text();
        picture = question->grab().toImage();
        question->reject();
        QTimer::singleShot(0, dialog.get(), &QDialog::reject);
    });
    QTimer::singleShot(0, dialog.get(), [&] {
        dialog->selectFile(QStringLiteral("kurz"));
        look.start();
        QMetaObject::invokeMethod(dialog.get(), "accept");
    });
    // Should no question come, the dialog ends all the same.
    QTimer::singleShot(10000, dialog.get(), &QDialog::reject);
    dialog->exec();

    EXPECT_TRUE(text.contains(QStringLiteral("kurz.rlv existiert bereits"))) << text.toStdString();
    ASSERT_FALSE(picture.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 20u) << "text, icon and buttons on the background";
}

TEST(ProgramDirTest, IsTheExecutablesFolderEndingInOneSlash) {
    const std::pair<QString, QString> cases[] = {
        {"/usr/games/tumblo", "/usr/games/"},
        {"/tumblo", "/"},
        {"/home/ich/Spiele mit Leerzeichen/tumblo", "/home/ich/Spiele mit Leerzeichen/"},
    };
    for (const auto& [executable, dir] : cases) {
        EXPECT_EQ(programDirOf(executable), dir) << executable.toStdString();
    }
}

} // namespace
