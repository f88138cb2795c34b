// Takes the screenshots the AppStream data shows: the play window in play
// and in editor mode, on Qt's offscreen platform, with the game's own data
// and fonts.
//   desktop-screenshots FOLDER   writes tumblo-play.png and tumblo-editor.png

#include "media/game_font.h"
#include "ui/data_files.h"
#include "ui/form_dialogs.h"
#include "ui/main_form.h"
#include "ui/no_settings.h"
#include "ui/program_dir.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

// Nothing is asked and nothing is said while the pictures are taken.
class NoDialogs : public tumblo::FormDialogs {
  public:
    using FormDialogs::message;
    void message(QWidget*, const QString&, const QString&, QMessageBox::Icon,
                 const QString&) override {}
    bool askOkCancel(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> chooseFile(QFileDialog&) override { return std::nullopt; }
};

bool save(QWidget& window, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QLatin1String(name));
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "desktop-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    tumblo::keepNoSettings();
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktop-screenshots FOLDER\n");
        return 2;
    }
    QApplication::setFont(tumblo::dialogFont());
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString programDir = tumblo::programDirOf(QCoreApplication::applicationFilePath());
    const QString pack = tumblo::installedLevelDir(tumblo::installedDataDirs(programDir));

    tumblo::TMainForm form(std::make_unique<NoDialogs>());
    form.show();
    // A level of the pack, the stone above the cursor picked up.
    form.openFile(pack + QStringLiteral("/1-anfaenger/010-stolperstein.rlv"));
    for (const std::uint16_t key : {38, 32}) {
        form.FormKeyDown(key);
    }
    if (!save(form, folder, "tumblo-play.png")) {
        return 1;
    }
    form.EditorModus1Click();
    form.PaintBox1MouseDown(QPoint(418, 4 * 40 + 18));
    return save(form, folder, "tumblo-editor.png") ? 0 : 1;
}
