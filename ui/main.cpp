#include "about/about_box.h"
#include "game/texts.h"
#include "media/game_font.h"
#include "ui/german.h"
#include "ui/main_form.h"
#include "ui/no_settings.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <algorithm>

namespace {

QIcon programIcon() {
    QIcon icon;
    for (const QString& file : QDir(QStringLiteral(":/icons")).entryList()) {
        icon.addFile(QStringLiteral(":/icons/") + file);
    }
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tumblo::keepNoSettings();
    // The name, not the display name: Qt would append a display name to the
    // caption of every box and dialog ("Gewonnen — Tumblo 2000").
    QApplication::setApplicationName(tumblo::qtText(tumblo::AppTitle));
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velkor.tumblo"));
    tumblo::installGermanTranslation();
    // Boxes and dialogs get a scalable face; the play window and the About
    // box set the window font themselves.
    QApplication::setFont(tumblo::dialogFont());
    QApplication::setWindowIcon(programIcon());

    tumblo::TMainForm form;
    // Created second and so destroyed first, before the main window.
    tumblo::TAboutBox aboutBox;
    form.setAboutBox(&aboutBox);
    form.show();
    // A level file named on the command line (a file manager's "open with")
    // is opened once the window is up, so an error box stands over it.
    const QStringList arguments = QCoreApplication::arguments();
    const auto given = std::find_if(arguments.cbegin() + 1, arguments.cend(),
                                    [](const QString& arg) { return !arg.startsWith('-'); });
    if (given != arguments.cend()) {
        QMetaObject::invokeMethod(
            &form, [&form, path = *given] { form.openFile(path); }, Qt::QueuedConnection);
    }
    return QApplication::exec();
}
