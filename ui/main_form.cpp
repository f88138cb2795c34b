#include "ui/main_form.h"

#include "editor/editor.h"
#include "files/level_file_io.h"
#include "game/level_commands.h"
#include "game/moves.h"
#include "game/texts.h"
#include "ui/board_description.h"
#include "ui/board_picture.h"
#include "ui/data_files.h"
#include "ui/key_codes.h"
#include "ui/level_places.h"
#include "ui/program_dir.h"
#include "ui/qt_text.h"
#include "ui/tile_sheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include <utility>

namespace tumblo {

namespace {

// Tab and Backtab without Ctrl belong to the window's focus handling, which
// has nothing to move the focus to here: they end there.
bool isFocusKey(const QKeyEvent& event) {
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return tab && !event.modifiers().testFlag(Qt::ControlModifier);
}

} // namespace

TMainForm::TMainForm(std::unique_ptr<FormDialogs> dialogs, std::optional<QStringList> dataDirs,
                     QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)) {
    createComponents();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TMainForm::sessionEnding);
    FormCreate(dataDirs);
}

TMainForm::~TMainForm() {
    FormDestroy();
}

void TMainForm::FormCreate(const std::optional<QStringList>& givenDataDirs) {
    ProgramDir = programDirOf(QCoreApplication::applicationFilePath());
    const QStringList dataDirs = givenDataDirs.value_or(installedDataDirs(ProgramDir));
    OpenDialog1->setDirectory(openDialogStart(ProgramDir, dataDirs));
    saveStart_ = saveDialogStart(ProgramDir);
    SaveDialog1->setDirectory(saveStart_);
    levelPlaces_ = {{installedLevelDir(dataDirs), QStringLiteral("Level-Paket")},
                    {playerLevelDir(), QStringLiteral("Tumblo-Level")}};
    State.StartBoard = DefaultLevel;
    State.Board = State.StartBoard;
    State.resetCursor();

    const QString sheetPath = locateDataFile(QLatin1String(TileSheetFile), dataDirs);
    TileSheet sheet = loadTileSheet(sheetPath);
    if (!sheet.ok()) {
        // Creation stops here: no sounds, and the game draws without tiles.
        dialogs_->message(nullptr, sheet.error, qtText(AppTitle), QMessageBox::Critical);
        return;
    }
    Tiles = std::move(sheet.Tiles);
    if (devicePixelRatio() > 1) {
        // The tiles made for this density, from beside the sheet in use; without
        // them the picture is enlarged as a whole.
        loadDoubleTiles(QFileInfo(sheetPath).dir().filePath(QLatin1String(DoubleTileSheetFile)));
    }
    EffectPaths effects;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        effects[i] = QFile::encodeName(locateDataFile(QLatin1String(EffectFiles[i]), dataDirs))
                         .toStdString();
    }
    // Opening the sound device takes longer than drawing the window: it waits
    // for the first picture, or for the first effect if that comes sooner.
    soundFiles_ = effects;
    PaintBox1->installEventFilter(this);
}

void TMainForm::openSounds() {
    if (soundFiles_) {
        Sounds.open(*soundFiles_);
        soundFiles_.reset();
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox1 && event->type() == QEvent::Paint) {
        PaintBox1->removeEventFilter(this);
        // Queued, so the picture reaches the screen first.
        QMetaObject::invokeMethod(this, &TMainForm::openSounds, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::loadDoubleTiles(const QString& path) {
    TileSheet sheet = loadTileSheet(path);
    if (sheet.ok()) {
        doubleTiles_ = std::move(sheet.Tiles);
    }
}

void TMainForm::FormDestroy() {
    soundFiles_.reset();
    Sounds.close();
    Tiles = QImage();
    doubleTiles_ = QImage();
}

void TMainForm::drawlevel(const TLevel& level) {
    const bool twice = !doubleTiles_.isNull() && PaintBox1->devicePixelRatio() > 1;
    composeBoard(picture_, level, State, BlinkPhase, twice ? doubleTiles_ : Tiles,
                 palette().color(QPalette::Button), twice ? 2 : 1);
    BlinkPhase = BlinkPhase == 0 ? 1 : 0;
    // A running countdown goes on: arming it again would hold the blink back.
    if (State.Selected && !Timer1->isActive()) {
        Timer1->start();
    }
    PaintBox1->present(picture_);
    PaintBox1->describe(State.EditorMode ? QStringLiteral("Spielfeld und Palette")
                                         : QStringLiteral("Spielfeld"),
                        describeBoard(State, level));
}

void TMainForm::playEffect(Effect effect) {
    openSounds();
    Sounds.play(effect);
}

void TMainForm::showMessage(const Message& message) {
    dialogs_->message(this, qtText(message.text), qtText(message.caption),
                      message.icon == MessageIcon::error ? QMessageBox::Critical
                                                         : QMessageBox::Information);
}

std::optional<std::string> TMainForm::askFileName(QFileDialog& dialog, QString& chosenLast) {
    // The player's own folder may have been made since the last time.
    showLevelPlaces(dialog, levelPlaces_);
    if (!chosenLast.isEmpty()) {
        dialog.selectFile(chosenLast);
    }
    const std::optional<QString> chosen = dialogs_->chooseFile(dialog);
    if (!chosen) {
        return std::nullopt;
    }
    chosenLast = *chosen;
    return QFile::encodeName(*chosen).toStdString();
}

void TMainForm::openFile(const QString& path) {
    givenFileName_ = QFileInfo(path).absoluteFilePath();
    Levelffnen1Click();
}

std::optional<std::string> TMainForm::askOpenFileName() {
    if (givenFileName_) {
        // Chosen as if in the dialog, which offers it the next time.
        openFileName_ = *std::exchange(givenFileName_, std::nullopt);
        return QFile::encodeName(openFileName_).toStdString();
    }
    return askFileName(*OpenDialog1, openFileName_);
}

std::optional<std::string> TMainForm::askSaveFileName() {
    if (saveFileName_.isEmpty() && QDir().mkpath(saveStart_)) {
        // The first folder may be the player's own levels folder, which is
        // made only now that it is needed.
        SaveDialog1->setDirectory(saveStart_);
    }
    return askFileName(*SaveDialog1, saveFileName_);
}

LevelFileRead TMainForm::readLevelFile(const std::string& name) {
    return readLevelFileBytes(name);
}

std::error_code TMainForm::writeLevelFile(const std::string& name, std::string_view bytes) {
    return saveLevelFileBytes(name, bytes);
}

void TMainForm::FormPaint() {
    drawlevel(State.Board);
}

void TMainForm::Timer1Timer() {
    Timer1->stop();
    drawlevel(State.Board);
}

void TMainForm::Neustart1Click() {
    tumblo::restart(State, *this);
}

void TMainForm::Levelffnen1Click() {
    tumblo::openLevel(State, *this);
}

void TMainForm::Levelspeichernunter1Click() {
    tumblo::saveLevelAs(State, *this);
}

void TMainForm::Beenden1Click() {
    close();
}

void TMainForm::EditorModus1Click() {
    tumblo::toggleEditor(State, *this);
    EditorModus1->setChecked(State.EditorMode);
    Levelspeichernunter1->setEnabled(State.EditorMode);
}

void TMainForm::berdasProgramm1Click() {
    if (aboutBox_ != nullptr) {
        aboutBox_->exec();
    }
}

void TMainForm::PaintBox1MouseDown(QPoint at) {
    tumblo::paintAt(State, *this, at.x(), at.y());
}

bool TMainForm::FormCloseQuery() {
    if (std::exchange(sessionAgreed_, false)) {
        return true;
    }
    return dialogs_->askOkCancel(this, qtText(QuitQuestion), qtText(QuitCaption));
}

bool TMainForm::SessionEndQuery() {
    if (!FormCloseQuery()) {
        return false;
    }
    sessionAgreed_ = true;
    close();
    return true;
}

void TMainForm::sessionEnding(QSessionManager& manager) {
    if (!manager.allowsInteraction()) {
        return; // no question may be asked: the session ends the program anyway
    }
    const bool agreed = SessionEndQuery();
    manager.release();
    if (!agreed) {
        manager.cancel();
    }
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (isFocusKey(*event)) {
        return;
    }
    FormKeyDown(virtualKeyCode(event->key(), event->modifiers()));
}

void TMainForm::FormKeyDown(std::uint16_t key) {
    tumblo::pressKey(State, *this, key);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!std::exchange(centred_, true)) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace tumblo
