// Where the level dialogs lead the player: the pack and the player's own
// folder in the sidebar under their names, and the offered file as the
// list's current row, so that Down and Return open the next level.

#include "tests/support/temp_directory.h"
#include "ui/level_dialog.h"
#include "ui/level_places.h"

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

    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* view = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
        if (view == nullptr || view->currentIndex().data().toString() != "002-b.rlv") {
            return;
        }
        look.stop();
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
    });
    look.start();
    // Should the keyboard never get there, the dialog ends all the same.
    QTimer::singleShot(10000, dialog.get(), &QDialog::reject);
    dialog->exec();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedFiles(), QStringList{text(dir.path() / "003-c.rlv")});
}

} // namespace
