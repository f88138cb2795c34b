// Where the level dialogs lead the player: the pack and the player's own
// folder in the sidebar under their names, the offered file's name waiting
// in the name field with the keyboard, any name or path typed there taken
// by Return, and after a win the next level offered.

#include "tests/support/temp_directory.h"
#include "ui/level_dialog.h"
#include "ui/level_places.h"
#include "ui/level_series.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

QString text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Runs the dialog and, once `ready` says the dialog is there as the player
// would find it, lets `play` type. Should it never be, the dialog ends all
// the same.
template <class Ready, class Play> void runDialog(QFileDialog& dialog, Ready ready, Play play) {
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (ready()) {
            look.stop();
            play();
        }
    });
    look.start();
    QTimer::singleShot(30000, &dialog, &QDialog::reject);
    dialog.exec();
}

// Keys as the player's keyboard sends them: to the completion list while it
// shows (which passes them on to the name field), else to the keyboard's
// widget.
void press(Qt::Key key) {
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup != nullptr ? popup : QApplication::focusWidget(), key);
}

void type(const QString& text) {
    for (const QChar c : text) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClicks(popup != nullptr ? popup : QApplication::focusWidget(), QString(c));
    }
}

QLineEdit* nameField(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The dialog listed its folder, and the keyboard is in the name field.
bool readyToType(QFileDialog& dialog, int files) {
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    return list != nullptr && list->model()->rowCount(list->rootIndex()) >= files &&
           QApplication::focusWidget() == nameField(dialog);
}

TEST(LevelDialogPlacesTest, SidebarNamesThePackAndThePlayersFolder) {
    TempDirectory dir;
    fs::create_directories(dir.path() / "share" / "levels");
    fs::create_directories(dir.path() / "home" / "Tumblo-Level");
    const std::unique_ptr<QFileDialog> dialog(
        makeLevelDialog(nullptr, QStringLiteral("Level öffnen..."), QFileDialog::AcceptOpen));
    const QList<LevelPlace> places{
        {text(dir.path() / "share" / "levels"), QStringLiteral("Level-Paket")},
        {text(dir.path() / "home" / "Tumblo-Level"), QStringLiteral("Tumblo-Level")},
        {text(dir.path() / "missing"), QStringLiteral("Nirgends")},
    };
    // Shown twice, as before every run of the dialog.
    showLevelPlaces(*dialog, places);
    showLevelPlaces(*dialog, places);

    const QList<QUrl> urls = dialog->sidebarUrls();
    ASSERT_GE(urls.size(), 2);
    EXPECT_EQ(urls[0].toLocalFile(), places[0].folder);
    EXPECT_EQ(urls[1].toLocalFile(), places[1].folder);
    EXPECT_FALSE(urls.contains(QUrl::fromLocalFile(places[2].folder))) << "a folder not there";
    EXPECT_TRUE(urls.contains(QUrl::fromLocalFile(QDir::homePath())));

    auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    EXPECT_EQ(sidebar->model()->index(0, 0).data().toString(), "Level-Paket");
    EXPECT_EQ(sidebar->model()->index(1, 0).data().toString(), "Tumblo-Level");
    // The sidebar names an entry after its folder again when the folder
    // changes; the place keeps its name.
    sidebar->model()->setData(sidebar->model()->index(0, 0), QStringLiteral("levels"));
    EXPECT_EQ(sidebar->model()->index(0, 0).data().toString(), "Level-Paket");
}

// The open dialog names the offered file in its name field, all of it
// selected, with the keyboard there and the file the list's current row:
// Return opens it, typing replaces it.
TEST(LevelDialogPlacesTest, TheOfferedNameWaitsSelectedWhereTheKeyboardIs) {
    TempDirectory dir;
    for (const char* name : {"001-a.rlv", "002-b.rlv", "003-c.rlv"}) {
        writeFile(dir.path() / name, std::string(144, '#'));
    }
    struct Case {
        const char* typed;
        fs::path opened;
    };
    for (const Case& c :
         {Case{"", dir.path() / "002-b.rlv"}, Case{"003-c", dir.path() / "003-c.rlv"},
          Case{"neu", dir.path() / "neu.rlv"}}) {
        const std::unique_ptr<QFileDialog> dialog(
            makeLevelDialog(nullptr, QStringLiteral("Level öffnen..."), QFileDialog::AcceptOpen));
        dialog->selectFile(text(dir.path() / "002-b.rlv"));
        QString offered;
        QString selected;
        QString current;
        runDialog(
            *dialog, [&] { return readyToType(*dialog, 3); },
            [&] {
                offered = nameField(*dialog)->text();
                selected = nameField(*dialog)->selectedText();
                current = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"))
                              ->currentIndex()
                              .data()
                              .toString();
                type(QString::fromLatin1(c.typed));
                press(Qt::Key_Return);
            });
        EXPECT_EQ(offered, "002-b.rlv") << c.typed;
        EXPECT_EQ(selected, "002-b.rlv") << c.typed;
        EXPECT_EQ(current, "002-b.rlv") << c.typed;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(dialog->selectedFiles(), QStringList{text(c.opened)}) << c.typed;
    }
}

// A whole path typed into either dialog and Return take that file, in
// another folder too, while the completion list shows what is there.
TEST(LevelDialogPlacesTest, ReturnTakesAPathTypedIntoEitherDialog) {
    TempDirectory dir;
    fs::create_directories(dir.path() / "hier");
    fs::create_directories(dir.path() / "dort");
    writeFile(dir.path() / "dort" / "gemalt.rlv", std::string(144, '#'));
    struct Case {
        QFileDialog::AcceptMode mode;
        const char* typed;
        fs::path taken;
    };
    const Case cases[] = {
        {QFileDialog::AcceptOpen, "dort/gemalt.rlv", dir.path() / "dort" / "gemalt.rlv"},
        {QFileDialog::AcceptSave, "dort/gemalt-2", dir.path() / "dort" / "gemalt-2.rlv"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QFileDialog> dialog(
            makeLevelDialog(nullptr, QStringLiteral("Level"), c.mode));
        dialog->setDirectory(text(dir.path() / "hier"));
        bool listShown = false;
        runDialog(
            *dialog, [&] { return readyToType(*dialog, 0); },
            [&] {
                type(text(dir.path()) + '/' + QString::fromLatin1(c.typed));
                QWidget* completion = nameField(*dialog)->completer()->popup();
                // Only the open dialog has something to complete the name to.
                listShown = c.mode == QFileDialog::AcceptSave ||
                            QTest::qWaitFor([&] { return completion->isVisible(); }, 5000);
                press(Qt::Key_Return);
            });
        EXPECT_TRUE(listShown) << c.typed;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(dialog->selectedFiles(), QStringList{text(c.taken)}) << c.typed;
    }
}

// After a win comes the next level: the next in its folder, after the last
// of a series the first of the next series in the next folder of the pack
// that holds levels; after the last series, the pack's folder. The folders
// beside one of the player's own are no series.
TEST(LevelSeriesTest, TheLevelAfterASolvedOneIsTheNextInPlayingOrder) {
    TempDirectory dir;
    const fs::path pack = dir.path() / "levels";
    const fs::path own = dir.path() / "eigene";
    for (const fs::path& file : {pack / "1-a/001.rlv", pack / "1-a/002.rlv", pack / "2-b/003.rlv",
                                 pack / "4-d/004.rlv", own / "a/x.rlv", own / "b/y.rlv"}) {
        fs::create_directories(file.parent_path());
        writeFile(file, "");
    }
    fs::create_directories(pack / "3-c"); // no levels: passed over
    const std::pair<fs::path, fs::path> cases[] = {
        {pack / "1-a" / "001.rlv", pack / "1-a" / "002.rlv"},
        {pack / "1-a" / "002.rlv", pack / "2-b" / "003.rlv"},
        {pack / "2-b" / "003.rlv", pack / "4-d" / "004.rlv"},
        {pack / "4-d" / "004.rlv", pack},
        // A file gone meanwhile still has its place among the names.
        {pack / "1-a" / "001a-weg.rlv", pack / "1-a" / "002.rlv"},
        {own / "a" / "x.rlv", own / "a"},
    };
    for (const auto& [solved, next] : cases) {
        EXPECT_EQ(levelAfter(text(solved), text(pack)).toStdString(), next.string()) << solved;
    }
    EXPECT_EQ(levelAfter(text(pack / "1-a" / "002.rlv"), QString()).toStdString(),
              (pack / "1-a").string())
        << "no pack installed";
}

// A folder offered with no file named: the keyboard waits in the empty name
// field, and a name typed there opens that file.
TEST(LevelDialogPlacesTest, AFolderOfferedWithoutANameWaitsForOne) {
    TempDirectory dir;
    for (const char* name : {"026-a.rlv", "027-b.rlv"}) {
        writeFile(dir.path() / name, std::string(144, '#'));
    }
    const std::unique_ptr<QFileDialog> dialog(
        makeLevelDialog(nullptr, QStringLiteral("Level öffnen..."), QFileDialog::AcceptOpen));
    dialog->selectFile(text(dir.path() / "027-b.rlv"));
    offerFolder(*dialog, text(dir.path()));
    QString offered = QStringLiteral("?");
    runDialog(
        *dialog, [&] { return readyToType(*dialog, 2); },
        [&] {
            offered = nameField(*dialog)->text();
            type(QStringLiteral("026-a"));
            press(Qt::Key_Return);
        });
    EXPECT_EQ(offered, "");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedFiles(), QStringList{text(dir.path() / "026-a.rlv")});
}

} // namespace
