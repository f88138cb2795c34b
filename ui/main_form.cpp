#include "ui/main_form.h"

#include "editor/editor.h"
#include "files/level_file_io.h"
#include "game/geometry.h"
#include "game/level_commands.h"
#include "game/moves.h"
#include "game/texts.h"
#include "ui/board_description.h"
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
    composeBoard(picture_, level, State, BlinkPhase, twice ? doubleTiles_ : Tiles,
                 palette().color(QPalette::Button), twice ? 2 : 1, editorCursor_);
    BlinkPhase = BlinkPhase == 0 ? 1 : 0;
    // A running countdown goes on: arming it again would hold the blink back.
    if (State.Selected && !Timer1->isActive()) {
        Timer1->start();
    }
    PaintBox1->present(picture_);
}

QString TMainForm::describe() {
    GameState shown = State;
    if (State.EditorMode && editorCursor_) {
        shown.CursorCol = editorCursor_->x();
        shown.CursorRow = editorCursor_->y();
    }
    const QString board = describeBoard(shown, State.Board);
    PaintBox1->describe(State.EditorMode ? QStringLiteral("Spielfeld und Palette")
                                         : QStringLiteral("Spielfeld"),
                        board);
    return board;
}

void TMainForm::announce(const QString& what) {
    const QString board = describe();
    Announcer1->say(spoken(what.isEmpty() ? board : what + QLatin1Char(' ') + board));
}

void TMainForm::playEffect(Effect effect) {
    openSounds();
    Sounds.play(effect);
}

void TMainForm::showMessage(const Message& message) {
    QString text = qtText(message.text);
    // A file named at start: which file, and why it could not be opened.
    if (message.id == MessageId::openFailed && openingGivenFile_) {
        text = inLines({text, openFileName_, fileErrorText(lastReadError_)});
    }
    afterWin_ = message.id == MessageId::won;
    if (afterWin_ && !winSentence_.isEmpty()) {
        // What the winning key did, before the box takes the screen reader.
        Announcer1->say(std::exchange(winSentence_, QString()));
    }
    dialogs_->message(this, text, qtText(message.caption),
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

LevelFileRead TMainForm::readLevelFile(const std::string& name) {
    LevelFileRead read = readLevelFileBytes(name);
    lastReadError_ = read.error;
    if (read) {
        opened_ = QFileInfo(QFile::decodeName(name.c_str())).completeBaseName();
    }
    return read;
}

std::error_code TMainForm::writeLevelFile(const std::string& name, std::string_view bytes) {
    const std::error_code error = saveLevelFileBytes(name, bytes);
    // Made for the dialog: it stays if the level went into it.
    removeUnusedLevelFolder();
    if (!error) {
        saved_ = QFileInfo(QFile::decodeName(name.c_str())).fileName();
    }
    return error;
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
    announce(QStringLiteral("Neustart."));
}

void TMainForm::Levelffnen1Click() {
    opened_.reset();
    tumblo::openLevel(State, *this);
    openingGivenFile_ = false;
    // A failed open has its box, a cancelled one changes nothing.
    if (opened_) {
        announce(describeOpened(*opened_));
    }
}

void TMainForm::Levelspeichernunter1Click() {
    saved_.reset();
    tumblo::saveLevelAs(State, *this);
    if (saved_) {
        Announcer1->say(describeSaved(*saved_));
    }
}

void TMainForm::Beenden1Click() {
    close();
}

void TMainForm::EditorModus1Click() {
    // The keyboard's editor cursor shows once an editor key is pressed.
    editorCursor_.reset();
    tumblo::toggleEditor(State, *this);
    EditorModus1->setChecked(State.EditorMode);
    Levelspeichernunter1->setEnabled(State.EditorMode);
    announce(State.EditorMode ? QStringLiteral("Editor an.") : QStringLiteral("Editor aus."));
}

void TMainForm::berdasProgramm1Click() {
    if (aboutBox_ != nullptr) {
        aboutBox_->exec();
    }
}

void TMainForm::PaintBox1MouseDown(QPoint at) {
    tumblo::paintAt(State, *this, at.x(), at.y());
    if (!State.EditorMode) {
        return;
    }
    // What the press hit, as the editor paints it; a press on nothing says
    // nothing.
    if (paletteEntryAt(at.x(), at.y())) {
        announce(describeChosen(codeOfTile(State.PaletteIndex)));
    } else if (const std::vector<Cell> cells = cellsAt(at.x(), at.y()); !cells.empty()) {
        announce(describePaint(codeOfTile(State.PaletteIndex), cells));
    }
}

void TMainForm::paintWithKeys(int col, int row) {
    // The middle of the cell: exactly this cell, as a click there paints it.
    tumblo::paintAt(State, *this, (col - 1) * CellSize + CellSize / 2,
                    (row - 1) * CellSize + CellSize / 2);
    announce(describePaint(State.Board.at(col, row), {{col, row}}));
}

void TMainForm::chooseTileWithKeys(int index) {
    tumblo::paintAt(State, *this, PaletteLeft + CellSize / 2, index * PalettePitch + CellSize / 2);
    announce(describeChosen(codeOfTile(State.PaletteIndex)));
}

bool TMainForm::editorKey(const QKeyEvent& event) {
    QPoint cursor = editorCursor_.value_or(QPoint(State.CursorCol, State.CursorRow));
    const auto moveBy = [&](int dx, int dy) {
        cursor =
            QPoint(std::clamp(cursor.x() + dx, 1, Columns), std::clamp(cursor.y() + dy, 1, Rows));
        editorCursor_ = cursor;
        drawlevel(State.Board);
        announce();
    };
    switch (event.key()) {
    case Qt::Key_Left:
        moveBy(-1, 0);
        return true;
    case Qt::Key_Right:
        moveBy(1, 0);
        return true;
    case Qt::Key_Up:
        moveBy(0, -1);
        return true;
    case Qt::Key_Down:
        moveBy(0, 1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editorCursor_ = cursor;
        paintWithKeys(cursor.x(), cursor.y());
        return true;
    case Qt::Key_PageUp:
        chooseTileWithKeys((State.PaletteIndex + PaletteEntries - 1) % PaletteEntries);
        return true;
    case Qt::Key_PageDown:
        chooseTileWithKeys((State.PaletteIndex + 1) % PaletteEntries);
        return true;
    case Qt::Key_NumberSign:
        chooseTileWithKeys(tileIndex(Wall));
        return true;
    default:
        break;
    }
    const QString typed = event.text();
    if (typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('8')) {
        chooseTileWithKeys(typed[0] == QLatin1Char('0')
                               ? tileIndex(Blank)
                               : tileIndex(static_cast<CellCode>(typed[0].toLatin1())));
        return true;
    }
    return false;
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
    // The same calls as pressKey, and what the key did, for a screen reader.
    const CellCode held = State.Selected && State.CursorCol >= 1 && State.CursorCol <= Columns &&
                                  State.CursorRow >= 1 && State.CursorRow <= Rows
                              ? State.Board.at(State.CursorCol, State.CursorRow)
                              : Blank;
    if (State.EditorMode) {
        return;
    }
    // A winning key shows the box of the win and the open dialog on its
    // way, so what it does is worked out first on a copy: the screen reader
    // hears it before the box.
    GameState ahead = State;
    NullHost quiet;
    if (const KeyReport preview = tumblo::pressKeyAndReport(ahead, quiet, key); preview.won) {
        winSentence_ = describeWin(preview, held);
    }
    opened_.reset();
    const KeyReport report = tumblo::pressKeyAndReport(State, *this, key);
    winSentence_.clear();
    if (!report.won) {
        announce(describePush(report, held));
    } else if (opened_) {
        announce(describeOpened(*opened_));
    } else {
        // The dialog after the win cancelled: the level starts over.
        announce(QStringLiteral("Das Level beginnt von vorn."));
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
