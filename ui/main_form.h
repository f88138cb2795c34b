#pragma once

#include "game/game_host.h"
#include "game/game_state.h"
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
#include <system_error>

class QAction;
class QDialog;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QSessionManager;
class QTimer;

namespace tumblo {

// The play window. It owns the whole game state, draws it, plays its sounds
// and routes keys, mouse presses and menu commands to the game.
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
    std::optional<std::string> askOpenFileName() override;
    std::optional<std::string> askSaveFileName() override;
    LevelFileRead readLevelFile(const std::string& name) override;
    std::error_code writeLevelFile(const std::string& name, std::string_view bytes) override;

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

    // Fields.
    QString ProgramDir;
    GameState State;
    std::int32_t BlinkPhase = 0; // flips with every picture
    QImage Tiles;
    SoundEffects Sounds;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Keys of editor mode: the cursor keys move a cursor of their own over
    // the grid, Space or Return paint the chosen tile there, Page Up and
    // Page Down choose the tile above or below in the palette, "#", "0" and
    // "1" to "8" choose the wall, the empty tile and the stones directly.
    // False for any other key.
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
    // Tells a screen reader what the last command did and what the board
    // shows now: once per command, however often it redrew.
    void announce(const QString& what = QString());
    // What a screen reader reads of the board when it asks: the cursor's
    // cell, the selection, the stones left.
    QString describe();
    void paintWithKeys(int col, int row);
    void chooseTileWithKeys(int index);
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
    std::optional<QPoint> editorCursor_; // the cell editor keys paint
    QString madeLevelFolder_;            // made for a dialog, empty when not
    bool afterWin_ = false;              // the next open dialog follows a win
    QString winSentence_;                // said before the box of a win
    std::optional<QString> opened_;      // the level a command opened
    std::optional<QString> saved_;       // the file a command saved
    bool openingGivenFile_ = false;      // the open reads a file named at start
    std::error_code lastReadError_;
};

} // namespace tumblo
