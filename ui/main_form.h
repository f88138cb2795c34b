#pragma once

#include "game/game_host.h"
#include "game/game_state.h"
#include "game/outcome.h"
#include "game/play_session.h"
#include "ui/announcer.h"
#include "ui/form_dialogs.h"
#include "ui/level_places.h"
#include "ui/paint_box.h"
#include "ui/sound_effects.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QDialog;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QSessionManager;
class QTimer;

namespace tumblo {

// The play window: a thin shell around the game's play session. It hands
// the session every key, mouse press and menu command, and shows what the
// session asks of it as the rules go (each picture at once, each sound, the
// win's message box); after a win it offers the next level in its open
// dialog. Opening and saving are its own: its dialogs, then files/, then
// the session.
class TMainForm : public QMainWindow, public GameHost {
  public:
    // `dataDirs`: the folders the tile sheet, the sounds and the level pack
    // are taken from, in search order (an empty name stands for the working
    // folder); when not given, the game's own (see ui/data_files.h).
    explicit TMainForm(std::unique_ptr<FormDialogs> dialogs = std::make_unique<QtFormDialogs>(),
                       std::optional<QStringList> dataDirs = std::nullopt,
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    // The box "&Über das Programm..." shows; the caller keeps it alive.
    void setAboutBox(QDialog* box) { aboutBox_ = box; }

    // Opens the level file at `path` as the open command does with a file
    // chosen in its dialog (a file named on the command line).
    void openFile(const QString& path);

    // Composes the picture of `level` and shows it at once.
    virtual void drawlevel(const TLevel& level);

    // What the game asks of its window.
    void redraw(const TLevel& level) override { drawlevel(level); }
    void playEffect(Effect effect) override;
    void showMessage(const Message& message) override;

    // The open and save dialogs: a file name, or nothing when cancelled.
    std::optional<std::string> askOpenFileName();
    std::optional<std::string> askSaveFileName();

    // Event handlers.
    // A key press with its virtual-key code (Tab and F4 never come here).
    virtual void FormKeyDown(std::uint16_t key);
    void FormPaint();
    void Timer1Timer();
    void Neustart1Click();
    void Levelffnen1Click();
    void Levelspeichernunter1Click();
    void Beenden1Click();
    void EditorModus1Click();
    void berdasProgramm1Click();
    void PaintBox1MouseDown(QPoint at);
    // The close confirmation: whether the window may close.
    bool FormCloseQuery();
    // The desktop session is ending: asks once and, on OK, closes the window
    // without asking again. Returns the answer.
    bool SessionEndQuery();

    // Fields. The game's state is the session's, named as the window's.
    QString ProgramDir;
    PlaySession Session;
    GameState& State = Session.state();
    std::int32_t BlinkPhase = 0; // flips with every picture
    QImage Tiles;
    SoundEffects Sounds;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Keys of editor mode, as editor/editor_keys.h binds them. False for a
    // key the editor does not know.
    bool editorKey(const QKeyEvent& event);
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Components; tests find them by these object names.
    PaintBox* PaintBox1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QMenu* Spiel1 = nullptr;
    QAction* Neustart1 = nullptr;
    QAction* Levelffnen1 = nullptr;
    QAction* Levelspeichernunter1 = nullptr;
    QAction* Beenden1 = nullptr;
    QMenu* SpieleEditor1 = nullptr;
    QAction* EditorModus1 = nullptr;
    QMenu* Info1 = nullptr;
    QAction* berdasProgramm1 = nullptr;
    QTimer* Timer1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    Announcer* Announcer1 = nullptr; // what a screen reader is told as it happens

    void createComponents();
    void createMenus();
    void createHelpPanel(QWidget* client);
    void FormCreate(const std::optional<QStringList>& dataDirs);
    // Hands the session a command and tells a screen reader what it did
    // and what the board shows now: once per command, however often it
    // redrew.
    Outcome play(const Command& command);
    // Tells a screen reader `sentence` (the core's, see game/speech.h) as
    // it happens, and keeps the board's description up to date.
    void announce(const std::string& sentence);
    // What a screen reader reads of the board when it asks: the cursor's
    // cell, the selection, the stones left.
    void describe();
    // The open dialog, then files/, then the session. Whether a level
    // opened (a failed open has its box, a cancelled one nothing).
    bool openChosenLevel();
    // The player's levels folder made for a dialog to show, and taken away
    // again when nothing was saved into it.
    void makeLevelFolderForDialog();
    void removeUnusedLevelFolder();
    void loadDoubleTiles(const QString& path);
    void openSounds();
    void FormDestroy();
    void sessionEnding(QSessionManager& manager);
    std::optional<std::string> askFileName(QFileDialog& dialog, QString& chosenLast);

    QImage picture_;                        // the last picture drawlevel composed
    QImage doubleTiles_;                    // 72-pixel tiles for screens of twice the density
    std::optional<EffectPaths> soundFiles_; // the effects, until the sounds are opened
    QString saveStart_;                     // where the save dialog first opens
    QString levelPack_;                     // listed in the dialogs' sidebars
    std::unique_ptr<FormDialogs> dialogs_;
    QDialog* aboutBox_ = nullptr;
    QString openFileName_;
    QString saveFileName_;
    std::optional<QString> givenFileName_; // answers the next open dialog
    bool sessionAgreed_ = false;
    bool centred_ = false;
    QString madeLevelFolder_;       // made for a dialog, empty when not
    bool afterWin_ = false;         // the next open dialog follows a win
    bool openingGivenFile_ = false; // the open reads a file named at start
};

} // namespace tumblo
