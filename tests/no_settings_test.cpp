// The game keeps no settings: after both file dialogs were shown and the
// window is gone, the player's home holds nothing new, no QtProject.conf of
// the dialogs' history and no folder made for them.

#include "tests/support/temp_directory.h"
#include "ui/form_dialogs.h"
#include "ui/main_form.h"
#include "ui/no_settings.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

// Qt's own file dialogs, but no message boxes (the working folder has no
// tile sheet, which a box would report).
class RealFileDialogs : public QtFormDialogs {
  public:
    using FormDialogs::message;
    void message(QWidget*, const QString&, const QString&, QMessageBox::Icon,
                 const QString&) override {}
    bool askOkCancel(QWidget*, const QString&, const QString&) override { return true; }
};

// Closes the file dialog as soon as one shows, as a player's Escape would.
void cancelNextFileDialog(int& shown) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
                ++shown;
                dialog->reject();
                timer->deleteLater();
                return;
            }
        }
    });
    timer->start(20);
}

std::vector<fs::path> everythingIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        found.push_back(entry.path());
    }
    return found;
}

} // namespace

TEST(NoSettings, BothDialogsAndTheEndOfTheWindowLeaveTheHomeAsItWas) {
    const TempDirectory home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path() / ".local" / "share").c_str(), 1);
    keepNoSettings();
    int shown = 0;
    {
        TMainForm form(std::make_unique<RealFileDialogs>(), QStringList{QString()});
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        cancelNextFileDialog(shown);
        form.Levelffnen1Click();
        cancelNextFileDialog(shown);
        form.Levelspeichernunter1Click();
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(everythingIn(home.path()), std::vector<fs::path>{});
}
