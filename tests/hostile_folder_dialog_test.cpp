// The open and save dialogs list a folder that holds things no file should
// be read from: a FIFO without a writer, a file under another process's
// write lease, links to an endless device and to the kernel's log, and
// 10,000 level files. Listing must never open one of them on the window's
// thread: a read would wait for ever, or for the 45 s a lease is given.

#include "tests/support/lease_holder.h"
#include "tests/support/temp_directory.h"
#include "ui/level_dialog.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFileSystemModel>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int LevelFiles = 10000;
constexpr int TypeColumn = 2;

// Ends the test program when the window's thread has not come back to its
// event loop for 5 s: a listing that waits on a file.
class StallWatch {
  public:
    StallWatch()
        : watch_([this] {
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  if (Clock::now() - Clock::time_point(Clock::duration(beat_.load())) >
                      std::chrono::seconds(5)) {
                      std::cerr << "the dialog's window stalled for 5 s listing the folder\n";
                      std::_Exit(EXIT_FAILURE);
                  }
              }
          }) {}
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;
    ~StallWatch() {
        done_ = true;
        watch_.join();
    }

    // Runs the event loop until `finished` holds; the longest time the
    // loop was away.
    template <typename Finished> Clock::duration runUntil(Finished finished) {
        Clock::duration longest{};
        auto last = Clock::now();
        while (!finished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            const auto now = Clock::now();
            longest = std::max(longest, now - last);
            last = now;
            beat_ = now.time_since_epoch().count();
        }
        return longest;
    }

  private:
    std::atomic<Clock::rep> beat_{Clock::now().time_since_epoch().count()};
    std::atomic<bool> done_{false};
    std::thread watch_;
};

} // namespace

TEST(HostileFolderInDialogs, ListsEveryNameWithoutReadingAFile) {
    TempDirectory dir;
    for (int i = 0; i < LevelFiles; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "level-%05d.rlv", i);
        writeFile(dir.path() / name, std::string(144, '#'));
    }
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.rlv").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir.path() / "zero.rlv");
    // The kernel's log: a read waits for the next message (and takes it).
    fs::create_symlink("/proc/kmsg", dir.path() / "kernel-log.rlv");
    writeFile(dir.path() / "leased.rlv", std::string(144, '#'));
    const LeaseHolder lease(dir.path() / "leased.rlv");
    if (!lease.held()) {
        std::cout << "no lease could be taken here: the leased file is an ordinary one\n";
    }
    // The dialogs show no pipes and devices, links to them neither (the
    // kernel's log may be one in a sandbox); looking needs no open.
    int names = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        names += fs::is_regular_file(entry.status()) ? 1 : 0;
    }
    ASSERT_GE(names, LevelFiles + 1);

    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(mode == QFileDialog::AcceptOpen ? "open" : "save");
        const std::unique_ptr<QFileDialog> dialog(
            makeLevelDialog(nullptr, QStringLiteral("Level"), mode));
        const auto* files = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        const QAbstractProxyModel* shown = dialog->proxyModel();
        ASSERT_NE(shown, nullptr);
        const QString folder = QString::fromStdString(dir.path().string());
        bool loaded = false;
        QObject::connect(files, &QFileSystemModel::directoryLoaded,
                         [&](const QString& path) { loaded = loaded || path == folder; });

        StallWatch watch;
        dialog->setDirectory(folder);
        dialog->show();
        const auto deadline = Clock::now() + std::chrono::minutes(2);
        const Clock::duration longest = watch.runUntil([&] {
            return (loaded && files->rowCount(files->index(folder)) == names) ||
                   Clock::now() > deadline;
        });
        const QModelIndex root = files->index(folder);
        ASSERT_EQ(files->rowCount(root), names);
        // Every type by the name alone, asked as the detail view asks.
        int levels = 0;
        for (int row = 0; row < files->rowCount(root); ++row) {
            const QModelIndex type = shown->mapFromSource(files->index(row, TypeColumn, root));
            levels += type.data().toString() == QStringLiteral("Tumblo-Level") ? 1 : 0;
            type.siblingAtColumn(0).data(Qt::DecorationRole);
        }
        EXPECT_EQ(levels, names);
        std::cout << "longest time away from the event loop: "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()
                  << " ms\n";
        dialog->hide();
    }
}
