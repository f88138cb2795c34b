#include "ui/main_form.h"

#include "editor/editor_keys.h"
#include "files/level_file_io.h"
#include "game/geometry.h"
#include "game/level_commands.h"
#include "game/level_file.h"
#include "game/moves.h"
#include "game/speech.h"
#include "game/texts.h"
#include "game/wording.h"
#include "ui/board_picture.h"
#include "ui/data_files.h"
#include "ui/file_error_text.h"
#include "ui/key_codes.h"
#include "ui/level_dialog.h"
#include "ui/level_places.h"
#include "ui/level_series.h"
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

#include <algorithm>
#include <utility>

namespace tumblo {

namespace {

// Tab and Backtab without Ctrl belong to the window's focus handling, which
// has nothing to move the focus to here: they end there.
bool isFocusKey(const QKeyEvent& event) {
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return tab && !event.modifiers().testFlag(Qt::ControlModifier);
}

QString inLines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TMainForm::TMainForm(std::unique_ptr<FormDialogs> dialogs, std::optional<QStringList> dataDirs,
                     QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)) {
    createComponents();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TMainForm::sessionEnding);
    FormCreate(dataDirs);
    describe();
}

TMainForm::~TMainForm() {
    FormDestroy();
}

void TMainForm::FormCreate(const std::optional<QStringList>& givenDataDirs) {
    ProgramDir = programDirOf(QCoreApplication::applicationFilePath());
    // Before the dialogs choose their folders: one a killed game left empty
    // would be chosen.
    removeEmptyPlayerLevelDirs();
    const QStringList dataDirs = givenDataDirs.value_or(gameDataDirs(ProgramDir));
    const QStringList sheetDirs = givenDataDirs.value_or(tileSheetDirs(ProgramDir));
    OpenDialog1->setDirectory(openDialogStart(ProgramDir, dataDirs));
    saveStart_ = saveDialogStart(ProgramDir);
    SaveDialog1->setDirectory(saveStart_);
    levelPack_ = installedLevelDir(dataDirs);
    State.StartBoard = DefaultLevel;
    State.Board = State.StartBoard;
    State.resetCursor();

    const QString sheetName = QLatin1String(TileSheetFile);
    const QString sheetPath = locateDataFile(sheetName, sheetDirs).value_or(QString());
    TileSheet sheet = sheetPath.isEmpty() ? missingTileSheet(sheetName) : loadTileSheet(sheetPath);
    if (!sheet.ok()) {
        // Creation stops here: no sounds, and the game draws without tiles.
        // The fixed message names the file; its details say where it was
        // looked for and why it could not be used.
        const QString details = inLines(
            {sheet.details, QString(), QStringLiteral("Gesucht in:"), folderList(sheetDirs)});
        dialogs_->message(nullptr, sheet.error, qtText(AppTitle), QMessageBox::Critical, details);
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
        // A sound found nowhere is not heard.
        effects[i] =
            QFile::encodeName(
                locateDataFile(QLatin1String(EffectFiles[i]), dataDirs).value_or(QString()))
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
    const std::optional<Cell> editing = Session.editorCursor();
    composeBoard(picture_, level, State, BlinkPhase, twice ? doubleTiles_ : Tiles,
                 palette().color(QPalette::Button), twice ? 2 : 1,
                 editing ? std::optional(QPoint(editing->col, editing->row)) : std::nullopt);
    BlinkPhase = BlinkPhase == 0 ? 1 : 0;
    // A running countdown goes on: arming it again would hold the blink back.
    if (State.Selected && !Timer1->isActive()) {
        Timer1->start();
    }
    PaintBox1->present(picture_);
}

Outcome TMainForm::play(const Command& command) {
    Outcome outcome = Session.play(command, *this);
    announce(sentence(outcome, german(), Listener::picture));
    return outcome;
}

void TMainForm::announce(const std::string& sentence) {
    describe();
    Announcer1->say(QString::fromStdString(sentence));
}

void TMainForm::describe() {
    PaintBox1->describe(
        State.EditorMode ? QStringLiteral("Spielfeld und Palette") : QStringLiteral("Spielfeld"),
        QString::fromStdString(boardSentence(State, Session.editorCursor(), german())));
}

void TMainForm::playEffect(Effect effect) {
    openSounds();
    Sounds.play(effect);
}

void TMainForm::showMessage(const Message& message) {
    if (const Outcome* sofar = Session.playing(); sofar && message.id == MessageId::won) {
        // What the winning key did, before the box takes the screen reader.
        Announcer1->say(QString::fromStdString(winSentence(*sofar, german())));
    }
    dialogs_->message(this, qtText(message.text), qtText(message.caption),
                      message.icon == MessageIcon::error ? QMessageBox::Critical
                                                         : QMessageBox::Information);
}

void TMainForm::makeLevelFolderForDialog() {
    // Only the folder itself, in a parent that is there: nothing else is
    // made for a dialog.
    const QString folder = playerLevelDir();
    if (madeLevelFolder_.isEmpty() && QDir().mkdir(folder)) {
        madeLevelFolder_ = folder;
    }
}

void TMainForm::removeUnusedLevelFolder() {
    // Still empty: nothing was saved there. A folder with a file stays.
    if (!madeLevelFolder_.isEmpty()) {
        QDir().rmdir(std::exchange(madeLevelFolder_, QString()));
    }
}

std::optional<std::string> TMainForm::askFileName(QFileDialog& dialog, QString& chosenLast) {
    // The player's levels folder is listed whether a level was saved yet or
    // not: made for as long as the dialog shows it, it is taken away again
    // unless a level is saved into it.
    makeLevelFolderForDialog();
    QList<LevelPlace> places{{levelPack_, QStringLiteral("Level-Paket")},
                             {playerLevelDir(), QStringLiteral("Tumblo-Level")}};
    if (const QString other = otherPlayerLevelDir(); !other.isEmpty()) {
        places.append({other, QStringLiteral("Tumblo-Level (%1)")
                                  .arg(QFileInfo(QFileInfo(other).path()).fileName())});
    }
    showLevelPlaces(dialog, places);
    // After a win the open dialog offers the next level, or after the last
    // series their folder.
    const QString next =
        std::exchange(afterWin_, false) && &dialog == OpenDialog1 && !chosenLast.isEmpty()
            ? levelAfter(chosenLast, levelPack_)
            : QString();
    if (QFileInfo(next).isDir()) {
        offerFolder(dialog, next);
    } else if (!next.isEmpty()) {
        dialog.selectFile(next);
    } else if (!chosenLast.isEmpty()) {
        dialog.selectFile(chosenLast);
    } else if (&dialog == SaveDialog1) {
        dialog.setDirectory(saveStart_);
    }
    const std::optional<QString> chosen = dialogs_->chooseFile(dialog);
    if (!chosen) {
        removeUnusedLevelFolder();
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
    openingGivenFile_ = givenFileName_.has_value();
    if (givenFileName_) {
        // Chosen as if in the dialog, which offers it the next time.
        openFileName_ = *std::exchange(givenFileName_, std::nullopt);
        return QFile::encodeName(openFileName_).toStdString();
    }
    const std::optional<std::string> chosen = askFileName(*OpenDialog1, openFileName_);
    // Opening reads; the folder stays only with a level in it.
    removeUnusedLevelFolder();
    return chosen;
}

std::optional<std::string> TMainForm::askSaveFileName() {
    return askFileName(*SaveDialog1, saveFileName_);
}

void TMainForm::FormPaint() {
    drawlevel(State.Board);
}

void TMainForm::Timer1Timer() {
    Timer1->stop();
    drawlevel(State.Board);
}

void TMainForm::Neustart1Click() {
    play(command::Restart{});
}

void TMainForm::Levelffnen1Click() {
    openChosenLevel();
}

bool TMainForm::openChosenLevel() {
    const std::optional<std::string> name = askOpenFileName();
    const bool given = std::exchange(openingGivenFile_, false);
    if (!name) {
        return false;
    }
    LevelFileRead file = readLevelFileBytes(*name);
    if (!file) {
        QString text = qtText(OpenFailedText);
        // A file named at start: which file, and why it could not be opened.
        if (given) {
            text = inLines({text, openFileName_, fileErrorText(file.error)});
        }
        dialogs_->message(this, text, qtText(ErrorCaption), QMessageBox::Critical);
        return false;
    }
    // Said by its name: the file's, without ".rlv".
    const QString level = QFileInfo(QFile::decodeName(name->c_str())).completeBaseName();
    play(command::OpenLevel{.bytes = std::move(file.bytes), .name = level.toStdString()});
    return true;
}

void TMainForm::Levelspeichernunter1Click() {
    const std::optional<std::string> name = askSaveFileName();
    if (!name) {
        return;
    }
    const auto bytes = levelFileBytes(State.Board);
    const std::error_code error =
        saveLevelFileBytes(*name, std::string_view(bytes.data(), bytes.size()));
    // Made for the dialog: it stays if the level went into it.
    removeUnusedLevelFolder();
    if (error) {
        dialogs_->message(this, QString::fromStdString(saveFailedText(error)), qtText(ErrorCaption),
                          QMessageBox::Critical);
    } else {
        const QString file = QFileInfo(QFile::decodeName(name->c_str())).fileName();
        Announcer1->say(QString::fromStdString(savedSentence(file.toStdString(), german())));
    }
}

void TMainForm::Beenden1Click() {
    close();
}

void TMainForm::EditorModus1Click() {
    // The keyboard's editor cursor shows once an editor key is pressed.
    const Outcome outcome = Session.play(command::ToggleEditor{}, *this);
    EditorModus1->setChecked(State.EditorMode);
    Levelspeichernunter1->setEnabled(State.EditorMode);
    announce(sentence(outcome, german(), Listener::picture));
}

void TMainForm::berdasProgramm1Click() {
    if (aboutBox_ != nullptr) {
        aboutBox_->exec();
    }
}

void TMainForm::PaintBox1MouseDown(QPoint at) {
    const Outcome outcome = Session.play(command::Paint{at.x(), at.y()}, *this);
    // A press on neither the palette nor a cell (or outside editor mode)
    // says nothing.
    if (outcome.facts.act == Act::painted || outcome.facts.act == Act::chosen) {
        announce(sentence(outcome, german(), Listener::picture));
    }
}

bool TMainForm::editorKey(const QKeyEvent& event) {
    const QString typed = event.text();
    const std::optional<command::EditorKey> key = tumblo::editorKey(
        virtualKeyCode(event.key(), event.modifiers()), typed.size() == 1 ? typed[0].unicode() : 0);
    if (!key) {
        return false;
    }
    play(*key);
    return true;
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
    if (State.EditorMode && editorKey(*event)) {
        return;
    }
    FormKeyDown(virtualKeyCode(event->key(), event->modifiers()));
}

void TMainForm::FormKeyDown(std::uint16_t key) {
    if (State.EditorMode) {
        return; // no key plays in editor mode, nor redraws
    }
    // A winning key was said as its box showed (showMessage).
    const Outcome outcome = Session.play(command::Key{key}, *this);
    if (!outcome.facts.won) {
        announce(sentence(outcome, german(), Listener::picture));
        return;
    }
    // The start layout is back: the open dialog offers the next level, which
    // is said as it opens; without one, the level starts over.
    afterWin_ = true;
    if (!openChosenLevel()) {
        announce(sentence(outcome, german(), Listener::picture));
    }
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
        // The board has the keyboard, so a screen reader follows it and
        // reads its description.
        PaintBox1->setFocus();
        describe();
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace tumblo
