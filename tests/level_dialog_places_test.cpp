// Where the level dialogs lead the player: the pack and the player's own
// folder in the sidebar under their names, and the offered file as the
// list's current row, so that Down and Return open the next level.

#include "tests/support/temp_directory.h"
#include "ui/level_dialog.h"
#include "ui/level_places.h"
#include "ui/level_series.h"

#include <QAbstractItemView>
#include <QApplication>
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

// Runs the dialog and, once the keyboard is in its list and `ready` says
// the list is there, presses Down and Return in it. Should the keyboard
// never get there, the dialog ends all the same.
template <class Ready> void pressDownAndReturn(QFileDialog& dialog, Ready ready) {
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* view = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
        if (view == nullptr || !ready(*view)) {
            return;
        }
        look.stop();
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
    });
    look.start();
    QTimer::singleShot(30000, &dialog, &QDialog::reject);
    dialog.exec();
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

// The open dialog after a win: the solved level is offered, and the
// keyboard starts on it.
TEST(LevelDialogPlacesTest, DownAndReturnTakeTheFileAfterTheOfferedOne) {
    TempDirectory dir;
    for (const char* name : {"001-a.rlv", "002-b.rlv", "003-c.rlv"}) {
        writeFile(dir.path() / name, std::string(144, '#'));
    }
    const std::unique_ptr<QFileDialog> dialog(
        makeLevelDialog(nullptr, QStringLiteral("Level öffnen..."), QFileDialog::AcceptOpen));
    dialog->selectFile(text(dir.path() / "002-b.rlv"));

    pressDownAndReturn(*dialog, [](const QAbstractItemView& view) {
        return view.currentIndex().data().toString() == "002-b.rlv";
    });

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedFiles(), QStringList{text(dir.path() / "003-c.rlv")});
}

// After the last level of a series comes the first of the next series in
// the next folder; after the last series, the folder of the series.
TEST(LevelSeriesTest, TheLastLevelOfASeriesLeadsToTheNextSeries) {
    TempDirectory dir;
    const fs::path pack = dir.path() / "levels";
    for (const char* file : {"1-a/001.rlv", "1-a/002.rlv", "2-b/003.rlv", "4-d/004.rlv"}) {
        fs::create_directories((pack / file).parent_path());
        writeFile(pack / file, "");
    }
    fs::create_directories(pack / "3-c"); // no levels: passed over
    EXPECT_EQ(folderAfterSeries(text(pack / "1-a" / "001.rlv")), std::nullopt);
    EXPECT_EQ(folderAfterSeries(text(pack / "1-a" / "002.rlv")), text(pack / "2-b"));
    EXPECT_EQ(folderAfterSeries(text(pack / "2-b" / "003.rlv")), text(pack / "4-d"));
    EXPECT_EQ(folderAfterSeries(text(pack / "4-d" / "004.rlv")), text(pack));
}

// The open dialog showing the next series offers no file, and the keyboard
// is in its list on no row: Down and Return open the series' first level.
TEST(LevelDialogPlacesTest, DownAndReturnTakeTheFirstFileOfAFolderOfferedWithoutAName) {
    TempDirectory dir;
    for (const char* name : {"026-a.rlv", "027-b.rlv"}) {
        writeFile(dir.path() / name, std::string(144, '#'));
    }
    const std::unique_ptr<QFileDialog> dialog(
        makeLevelDialog(nullptr, QStringLiteral("Level öffnen..."), QFileDialog::AcceptOpen));
    dialog->selectFile(text(dir.path() / "027-b.rlv"));
    offerFolder(*dialog, text(dir.path()));

    pressDownAndReturn(*dialog, [](const QAbstractItemView& view) {
        if (view.model()->rowCount(view.rootIndex()) < 2) {
            return false;
        }
        EXPECT_FALSE(view.currentIndex().isValid());
        return true;
    });

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedFiles(), QStringList{text(dir.path() / "026-a.rlv")});
}

} // namespace
