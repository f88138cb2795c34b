#include "game_font.h"
#include "german.h"
#include "main_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromLatin1(tumblo::AppTitle));
    tumblo::installGermanTranslation();
    QApplication::setFont(tumblo::gameFont());

    tumblo::TMainForm form;
    form.show();
    return QApplication::exec();
}
