#include "ui/form_dialogs.h"

#include "ui/german.h"
#include "ui/program_dir.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tumblo;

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
