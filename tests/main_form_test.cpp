/*
 * Drives the Qt main window with GoogleTest and QTest. It covers the board's painting and blinking
 * cursor, keys and mouse in play and in the editor, closing, finding the tile sheet and sounds in
 * the data folders, the menus, the file dialogs, opening and saving levels, the win, and what the
 * window tells a screen reader. ProbedForm overrides the form's hooks to count redraws and record
 * keys and effects. TimedDialogs gives scripted answers in place of real boxes. MainFormTest gives
 * each test its own home, tile sheet and sounds before any form is built.
 */
#include "ui/main_form.h"

#include "game/level_file.h"
#include "tests/support/board_check.h"
#include "tests/support/odd_files.h"
#include "tests/support/stub_dialogs.h"
#include "tests/support/test_files.h"
#include "ui/tile_sheet.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCompleter>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <fstream>

#include <jerror.h>

using namespace tumblo;
using namespace tumblo::test;

namespace {

// Opaque ARGB colours that the cursor and palette frames are checked against.
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Yellow = 0xffffff00;

// The form with its redraws counted and its effects recorded.
class ProbedForm : public TMainForm {
  public:
    using TMainForm::TMainForm;

    // Each override notes the call and then passes it on to the form, so the form's behaviour is
    // unchanged.
    void drawlevel(const TLevel& level) override {
        ++draws;
        TMainForm::drawlevel(level);
    }
    void FormKeyDown(std::uint16_t key) override {
        keys.push_back(key);
        TMainForm::FormKeyDown(key);
    }
    void playEffect(Effect effect) override {
        effects.push_back(effect);
        TMainForm::playEffect(effect);
    }

    // draws counts drawlevel calls, keys holds each key code FormKeyDown receives, and effects
    // holds the effects played, in order. Tests reset draws or clear effects to measure a single
    // step.
    int draws = 0;
    std::vector<std::uint16_t> keys;
    std::vector<Effect> effects;
};

// Two stones of one colour, one on a ledge above the other.
constexpr const char* LedgeLevel = "##########\r\n"
                                   "#        #\r\n"
                                   "#        #\r\n"
                                   "#        #\r\n"
                                   "#        #\r\n"
                                   "#        #\r\n"
                                   "#        #\r\n"
                                   "#  1     #\r\n"
                                   "#  #     #\r\n"
                                   "#        #\r\n"
                                   "#1       #\r\n"
                                   "##########\r\n";

// What a screen reader reads of the board when it asks.
std::string boardDescription(PaintBox* board) {
    // Asks the board's accessible interface for its Description text, as a screen reader does when
    // it queries the widget.
    return QAccessible::queryAccessibleInterface(board)
        ->text(QAccessible::Description)
        .toStdString();
}

// What the window told a screen reader since the last look: the sentences
// said meanwhile and the last of them.
class Heard {
  public:
    // Counting starts from the sentences already said when the Heard is built.
    explicit Heard(const Announcer* announcer) : announcer_(announcer) {}

    // Returns how many sentences were said since the last call, together with the last one, then
    // marks them all as seen. For example, two new sentences give {2, the second}, and none gives
    // {0, ""}.
    std::pair<int, std::string> since() {
        const int count = announcer_->sentences() - seen_;
        seen_ = announcer_->sentences();
        return {count, count > 0 ? announcer_->said().toStdString() : std::string()};
    }

  private:
    const Announcer* announcer_;
    // This is initialised from announcer_, which is declared first and so set first. Declaring
    // seen_ first would read the pointer before it is set.
    int seen_ = announcer_->sentences();
};

// The dialogs, noting what the window had told a screen reader when each
// box showed.
class TimedDialogs : public StubDialogs {
  public:
    using StubDialogs::message;
    // Takes a snapshot of what was heard just before the box, then shows the box as the stub does.
    // heardBeforeBox grows only while heard is set.
    void message(QWidget* parent, const QString& text, const QString& caption,
                 QMessageBox::Icon icon, const QString& details) override {
        if (heard != nullptr) {
            heardBeforeBox.push_back(heard->since());
        }
        StubDialogs::message(parent, text, caption, icon, details);
    }
    Heard* heard = nullptr;
    std::vector<std::pair<int, std::string>> heardBeforeBox;
};

class PaintCounter : public QObject {
  public:
    // Counts the paint events of the watched widget. Returning false lets every event go on to the
    // widget.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

class MainFormTest : public ::testing::Test {
  protected:
    // SetUp runs before each test and before any form exists, so the form reads this environment
    // and these files when it is built.
    void SetUp() override {
        // The player's own levels folder goes to a home of the test's own.
        std::filesystem::create_directories(home());
        // HOME and XDG_CONFIG_HOME point into the temporary folder, so the player's level folder
        // and any configuration end up there and not in the real home.
        setenv("HOME", home().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home() / ".config").c_str(), 1);
        // A good tile sheet and the three sound files go into the working folder, which is the
        // only data folder unless a test changes dataDirs.
        writeJpeg("stones.jpg", makeTiles());
        for (const char* name : {"sfx01.wav", "sfx02.wav", "sfx03.wav"}) {
            writeWav(name, 200);
        }
    }

    // Each call builds a new form and replaces any earlier one. The stub's ownership moves into
    // the form, so the dialogs pointer is valid only while that form lives.
    ProbedForm& createForm() {
        auto stub = std::make_unique<TimedDialogs>();
        dialogs = stub.get();
        form = std::make_unique<ProbedForm>(std::move(stub), dataDirs);
        return *form;
    }

    // Creates the form if there is none, shows it and waits until it is the active window, so that
    // key clicks reach it.
    ProbedForm& showForm() {
        if (!form) {
            createForm();
        }
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    // A component of the form by its name.
    template <typename T> T* part(const char* name) const {
        // findChild matches the objectName. A missing name fails the test and returns null.
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no component " << name;
        return found;
    }

    const QImage& picture() const { return part<PaintBox>("PaintBox1")->picture(); }

    // The palette's button colour, which is the background of the picture outside the drawn board.
    QRgb buttonFace() const { return form->palette().color(QPalette::Button).rgb(); }

    std::filesystem::path home() const { return dir.path() / "home"; }

    // Holds every file the tests write. Bare names such as "stones.jpg" are relative to the
    // working folder.
    WorkingTempDirectory dir;
    // No installed data unless a test puts some there: the working folder
    // alone, as a copy of the game beside its data looks.
    QStringList dataDirs{QString()};
    // Set by createForm. It points into the stub that the current form owns.
    TimedDialogs* dialogs = nullptr;
    std::unique_ptr<ProbedForm> form;
};

// Building the form draws nothing. The first show draws the default level with a red frame round
// the cursor cell (5, 6). Every seventh pixel row to the right of the board must be plain button
// colour.
TEST_F(MainFormTest, FirstPaintShowsTheStartBoardWithTheCursorFramedInRed) {
    createForm();
    EXPECT_EQ(form->draws, 0) << "nothing is drawn during creation";
    showForm();
    EXPECT_GE(form->draws, 1);
    // boardMismatch returns an empty string when the picture shows the level, the tiles and the
    // frame as expected.
    EXPECT_EQ(boardMismatch(picture(), DefaultLevel, form->Tiles, Frame{5, 6, Red}), "");
    for (int y = 0; y < PictureHeight; y += 7) {
        for (int x = BoardWidth; x < PictureWidth; ++x) {
            ASSERT_EQ(picture().pixel(x, y), buttonFace()) << x << ", " << y;
        }
    }
}

// Each drawlevel call must put its picture on screen before it returns, raising the paint count by
// one, and painting that picture must not call drawlevel again. A paint asked for by update()
// calls drawlevel once and moves BlinkPhase on.
TEST_F(MainFormTest, DrawlevelShowsItsPictureAtOnceAndAWindowPaintDrawsOnce) {
    showForm();
    PaintCounter counter;
    part<PaintBox>("PaintBox1")->installEventFilter(&counter);
    const int draws = form->draws;
    for (int i = 1; i <= 3; ++i) {
        form->drawlevel(form->State.Board);
        EXPECT_EQ(counter.paints, i) << "shown before drawlevel returns";
    }
    EXPECT_EQ(form->draws, draws + 3) << "showing a picture never draws again";

    const int phase = form->BlinkPhase;
    part<PaintBox>("PaintBox1")->update();
    // QTRY_COMPARE runs the event loop until the paint that update() queued has arrived.
    QTRY_COMPARE(counter.paints, 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->draws, draws + 4);
    EXPECT_NE(form->BlinkPhase, phase);
}

// Space on (7, 3), which holds the '7' stone in the default level, picks the stone up and starts
// Timer1.
TEST_F(MainFormTest, PickedUpStoneBlinksRedAndYellowWhileTheTimerRuns) {
    showForm();
    form->State.CursorCol = 7;
    form->State.CursorRow = 3;
    QTest::keyClick(form.get(), Qt::Key_Space);
    ASSERT_TRUE(form->State.Selected);
    EXPECT_TRUE(part<QTimer>("Timer1")->isActive());

    // Each drawlevel frames the held stone in the colour of the current phase, red for 0, then
    // flips the phase. So four calls alternate between red and yellow.
    for (int i = 0; i < 4; ++i) {
        const QRgb colour = form->BlinkPhase == 0 ? Red : Yellow;
        form->drawlevel(form->State.Board);
        EXPECT_TRUE(framedAt(picture(), cellRect(7, 3), colour)) << "call " << i;
        EXPECT_NE(form->BlinkPhase == 0 ? Red : Yellow, colour);
    }

    // A redraw leaves a running countdown alone: once it has run down below
    // 80 ms, a redraw does not wind it back up to 100.
    QTimer* timer = part<QTimer>("Timer1");
    QTRY_VERIFY_WITH_TIMEOUT(timer->isActive() && timer->remainingTime() < 80, 1000);
    form->drawlevel(form->State.Board);
    EXPECT_LT(timer->remainingTime(), 80);

    // Each tick redraws, which arms the timer again.
    const int draws = form->draws;
    // A tick redraws, which shows in draws, and the timer is running again afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(form->draws > draws, 1000);
    EXPECT_TRUE(part<QTimer>("Timer1")->isActive());

    // Put down: the pending tick comes once more, then the timer rests.
    QTest::keyClick(form.get(), Qt::Key_Space);
    ASSERT_FALSE(form->State.Selected);
    // Once the last pending tick has fired the timer stops. Another pass of the event loop then
    // draws nothing, and the frame on the cell with no stone held is red.
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 1000);
    const int restingDraws = form->draws;
    QCoreApplication::processEvents();
    EXPECT_EQ(form->draws, restingDraws);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(framedAt(picture(), cellRect(7, 3), Red));
}

// QTest presses the modifier keys themselves too, and they reach the handler
// as well (Shift 16, Ctrl 17) like every key.
TEST_F(MainFormTest, F4RestartsAndTabIsDroppedAndEveryOtherKeyReachesTheHandler) {
    using Codes = std::vector<std::uint16_t>;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool editor;
        Codes handled;
    };
    // Plain F4 restarts the level in play and in the editor alike, and never reaches the handler.
    // F4 with Shift or Ctrl is passed on after the modifier's own code. Plain Tab is dropped,
    // Shift+Tab delivers only the Shift, and Ctrl+Tab reaches the handler after the Ctrl.
    const Case cases[] = {
        {Qt::Key_F4, Qt::NoModifier, false, {}},
        {Qt::Key_F4, Qt::NoModifier, true, {}},
        {Qt::Key_F4, Qt::ShiftModifier, false, {16, 115}},
        {Qt::Key_F4, Qt::ControlModifier, false, {17, 115}},
        {Qt::Key_Tab, Qt::NoModifier, false, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier, false, {16}},
        {Qt::Key_Tab, Qt::ControlModifier, false, {17, 9}},
        {Qt::Key_A, Qt::NoModifier, false, {65}},
        {Qt::Key_Escape, Qt::NoModifier, false, {27}},
    };
    for (const Case& c : cases) {
        // A fresh form for each case keeps the keys, draws and state of one case out of the next.
        // Hiding it at the end leaves one shown window at a time.
        createForm();
        showForm();
        form->State.EditorMode = c.editor;
        // Both the painted cell and the moved cursor differ from a fresh start, so only a real
        // restart brings back the default board with the cursor in column 5.
        form->State.Board.at(2, 2) = '5'; // a change that only a restart undoes
        form->State.CursorCol = 3;
        form->State.CursorRow = 4;
        form->draws = 0;
        QTest::keyClick(form.get(), c.key, c.modifiers);

        const std::string what = QKeySequence(c.key | c.modifiers).toString().toStdString() +
                                 (c.editor ? " in the editor" : "");
        EXPECT_EQ(form->keys, c.handled) << what;
        const bool restart = c.key == Qt::Key_F4 && c.modifiers == Qt::NoModifier;
        const bool restarted = form->State.Board == DefaultLevel && form->State.CursorCol == 5;
        EXPECT_EQ(restarted, restart) << what;
        if (restart) {
            // A restart draws exactly once.
            EXPECT_EQ(form->draws, 1) << what;
        }
        form->hide();
    }
}

TEST_F(MainFormTest, ArrowKeysMoveTheCursorAndSpacePicksUpEvenOnAutoRepeat) {
    showForm();
    QTest::keyClick(form.get(), Qt::Key_Right);
    EXPECT_EQ(std::pair(form->State.CursorCol, form->State.CursorRow), std::pair(6, 6));

    // The last argument marks the press as an auto-repeat. It is sent twice and both presses move
    // the cursor, from row 6 to row 4.
    QKeyEvent repeatedUp(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(form.get(), &repeatedUp);
    QApplication::sendEvent(form.get(), &repeatedUp);
    EXPECT_EQ(std::pair(form->State.CursorCol, form->State.CursorRow), std::pair(6, 4));
    // Three move effects, one for the Right and one for each Up.
    EXPECT_EQ(form->effects, std::vector<Effect>(3, Effect::move));

    const int draws = form->draws;
    QTest::keyRelease(form.get(), Qt::Key_Down);
    EXPECT_EQ(form->draws, draws) << "key releases do nothing";

    QTest::keyClick(form.get(), Qt::Key_Right);
    QTest::keyClick(form.get(), Qt::Key_Right);
    QTest::keyClick(form.get(), Qt::Key_Space); // (8, 4) holds stone "2"
    EXPECT_TRUE(form->State.Selected);
    // The handler gets every press in order, the auto-repeats included, but no releases.
    EXPECT_EQ(form->keys, std::vector<std::uint16_t>({39, 38, 38, 39, 39, 32}));
}

TEST_F(MainFormTest, EveryWayOfClosingAsksOnceAndOnlyOkCloses) {
    struct Way {
        const char* name;
        std::function<void(TMainForm&)> close;
    };
    const Way ways[] = {
        {"menu Beenden",
         [](TMainForm& f) { f.findChild<QAction*>(QStringLiteral("Beenden1"))->trigger(); }},
        {"title bar", [](TMainForm& f) { f.windowHandle()->close(); }},
        {"session end", [](TMainForm& f) { f.SessionEndQuery(); }},
    };
    // A fresh form for each way and answer, so exactly one question is counted each time.
    for (const Way& way : ways) {
        for (const bool ok : {false, true}) {
            createForm();
            showForm();
            form->State.CursorCol = 2;
            const GameState before = form->State;
            // The stub answers the single question with OK or with Cancel.
            dialogs->answers = {ok};
            way.close(*form);
            // Lets the close that the question allowed, if any, finish before the window is
            // checked.
            QCoreApplication::processEvents();

            const std::string what = std::string(way.name) + (ok ? " OK" : " Cancel");
            ASSERT_EQ(dialogs->questions.size(), 1u) << what;
            EXPECT_EQ(dialogs->questions[0].text, "Hiermit beenden Sie das Programm!");
            EXPECT_EQ(dialogs->questions[0].caption, "Beenden");
            // OK hides the window. Cancel keeps it shown with the board and the cursor as they
            // were.
            EXPECT_EQ(form->isVisible(), !ok) << what;
            EXPECT_EQ(form->State.Board, before.Board) << what;
            EXPECT_EQ(form->State.CursorCol, before.CursorCol) << what;
        }
    }
}

// A missing sheet or a file that is not JPEG gives one critical box while the form is built. Its
// details hold the working folder and the reason. The tiles stay null and the sounds stay closed,
// yet keys still move the cursor, and the picture shows the red frame on button colour.
TEST_F(MainFormTest, BrokenTileSheetIsReportedAndTheGamePlaysSilentWithoutTiles) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QString text;
        QString reason; // in the details
    };
    const Case cases[] = {
        {"missing", [] { std::filesystem::remove("stones.jpg"); },
         QStringLiteral("Datei stones.jpg kann nicht geöffnet werden."),
         QStringLiteral("Die Datei existiert nicht.")},
        {"no JPEG", [] { writeFile("stones.jpg", "just text"); },
         QStringLiteral("JPEG error #%1.").arg(JERR_NO_SOI),
         QStringLiteral("Not a JPEG file: starts with 0x6a 0x75")},
    };
    for (const Case& c : cases) {
        // prepare must run before createForm, because the sheet is read while the form is built.
        c.prepare();
        createForm();
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.what;
        EXPECT_EQ(dialogs->messages[0].text, c.text) << c.what;
        const QString details = dialogs->messages[0].details;
        EXPECT_TRUE(details.contains(QDir::currentPath()) && details.contains(c.reason))
            << details.toStdString();
        EXPECT_EQ(dialogs->messages[0].caption, "Tumblo 2000");
        EXPECT_EQ(dialogs->messages[0].icon, QMessageBox::Critical);
        EXPECT_FALSE(form->Sounds.isOpen()) << c.what;
        EXPECT_TRUE(form->Tiles.isNull());

        showForm();
        QTest::keyClick(form.get(), Qt::Key_Down);
        EXPECT_EQ(form->State.CursorRow, 7);
        // No effect plays, because the sound device never opened.
        EXPECT_FALSE(form->Sounds.isPlaying(Effect::move));
        EXPECT_TRUE(framedAt(picture(), cellRect(5, 7), Red));
        EXPECT_EQ(picture().pixel(0, 0), buttonFace());
        form->hide();
    }
}

// Each file comes from the first of the data folders that has it; a folder
// that is not among them, the working folder of an installed game say, is
// never looked at.
TEST_F(MainFormTest, FilesComeFromTheFirstDataFolderThatHasThem) {
    namespace fs = std::filesystem;
    // Two data folders hold sheets of heights 40 and 50, so Tiles.height() shows which sheet was
    // read. Only the installed folder holds a sound.
    const fs::path installed = dir.path() / "share" / "tumblo";
    const fs::path own = dir.path() / "own";
    fs::create_directories(installed);
    fs::create_directories(own);
    writeJpeg(installed / "stones.jpg", makeTiles(TileCount * CellSize, 40));
    writeJpeg(own / "stones.jpg", makeTiles(TileCount * CellSize, 50));
    writeWav(installed / "sfx01.wav", 200);
    // The working folder's files are junk: an installed game never sees them.
    writeFile("stones.jpg", "junk");
    writeFile("sfx01.wav", "junk");
    // The player's folder comes first, then a path that is never created, then the installed
    // folder, which sets the order the form searches.
    dataDirs = {QString::fromStdString(own.string()),
                QString::fromStdString((dir.path() / "leer").string()),
                QString::fromStdString(installed.string())};

    struct Case {
        const char* what;
        std::function<void()> prepare;
        int tileHeight; // 0: the error box
    };
    // The cases run in order on the same folders, each removing one more sheet: the player's own
    // is found, then the installed one, then none.
    const Case cases[] = {
        {"the player's own sheet first", [] {}, 50},
        {"else the installed one", [&] { fs::remove(own / "stones.jpg"); }, 40},
        {"none", [&] { fs::remove(installed / "stones.jpg"); }, 0},
    };
    for (const Case& c : cases) {
        // prepare runs before createForm, so the form that is built sees this case's folders.
        c.prepare();
        createForm();
        EXPECT_EQ(form->Tiles.height(), c.tileHeight) << c.what;
        if (c.tileHeight == 0) {
            ASSERT_EQ(dialogs->messages.size(), 1u) << c.what;
            EXPECT_EQ(dialogs->messages[0].text, "Datei stones.jpg kann nicht geöffnet werden.");
            // The details name every folder looked in, and why.
            const QString details = dialogs->messages[0].details;
            EXPECT_TRUE(details.contains("Die Datei existiert nicht.")) << details.toStdString();
            EXPECT_TRUE(details.contains(QString::fromStdString(installed.string())));
            EXPECT_TRUE(details.contains(QString::fromStdString(own.string())));
            continue;
        }
        // With a sheet found there is no box, and the move effect plays from the data folders,
        // never from the junk in the working folder.
        EXPECT_TRUE(dialogs->messages.empty()) << c.what;
        form->playEffect(Effect::move);
        EXPECT_TRUE(form->Sounds.isPlaying(Effect::move)) << c.what;
    }
}

// The sheet loads with the form, but the sounds open only after the window first shows, so the
// check waits up to five seconds.
TEST_F(MainFormTest, GoodTileSheetOpensTheSoundsAfterTheFirstPictureWithoutAMessage) {
    createForm();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(form->Tiles.size(), QSize(TileCount * CellSize, CellSize));
    EXPECT_FALSE(form->Sounds.isOpen()) << "the sound device waits for the window";
    showForm();
    QTRY_VERIFY_WITH_TIMEOUT(form->Sounds.isOpen(), 5000);
}

// An effect asked for before then opens the sounds on demand and plays at once.
TEST_F(MainFormTest, AnEffectBeforeTheFirstPictureOpensTheSoundsAndIsHeard) {
    createForm();
    ASSERT_FALSE(form->Sounds.isOpen());
    form->playEffect(Effect::solve);
    EXPECT_TRUE(form->Sounds.isPlaying(Effect::solve));
}

TEST_F(MainFormTest, MenusHaveTheirCaptionsShortcutAndFirstStates) {
    createForm();
    QStringList menus;
    for (const QAction* action : form->menuBar()->actions()) {
        menus << action->text();
    }
    EXPECT_EQ(menus, QStringList({"&Spiel", "Spiele &Editor", "&Info"}));

    QStringList items;
    for (const QAction* action : part<QMenu>("Spiel1")->actions()) {
        items << (action->isSeparator() ? "-" : action->text());
    }
    // The separators are listed as "-". Only Neustart has a shortcut, F4.
    EXPECT_EQ(items, QStringList({"&Neustart...", "-", "Level &öffnen...",
                                  "Level &speichern unter...", "-", "&Beenden..."}));
    EXPECT_EQ(part<QAction>("Neustart1")->shortcut(), QKeySequence(Qt::Key_F4));
    // Open is enabled from the start. Save is disabled until the editor is switched on.
    EXPECT_TRUE(part<QAction>("Levelffnen1")->isEnabled());
    EXPECT_FALSE(part<QAction>("Levelspeichernunter1")->isEnabled());

    EXPECT_EQ(part<QMenu>("SpieleEditor1")->actions(),
              QList<QAction*>({part<QAction>("EditorModus1")}));
    EXPECT_EQ(part<QAction>("EditorModus1")->text(), "Editor-Modus");
    EXPECT_TRUE(part<QAction>("EditorModus1")->isCheckable());
    EXPECT_FALSE(part<QAction>("EditorModus1")->isChecked());
    // The editor item is checkable and sits in an exclusive group, so it is drawn as a radio item.
    ASSERT_NE(part<QAction>("EditorModus1")->actionGroup(), nullptr);
    EXPECT_TRUE(part<QAction>("EditorModus1")->actionGroup()->isExclusive())
        << "drawn as a radio item";

    EXPECT_EQ(part<QMenu>("Info1")->actions(), QList<QAction*>({part<QAction>("berdasProgramm1")}));
    EXPECT_EQ(part<QAction>("berdasProgramm1")->text(), "&Über das Programm...");
}

// Switching the editor on enables save, frames palette entry 0 and drops the cursor frame. A click
// at (10, 10) then paints a wall. Switching it off makes the edited board the new start board and
// brings back the cursor frame.
TEST_F(MainFormTest, EditorItemSwitchesModeMarkAndSaveItem) {
    showForm();
    part<QAction>("EditorModus1")->trigger();
    EXPECT_TRUE(form->State.EditorMode);
    EXPECT_TRUE(part<QAction>("EditorModus1")->isChecked());
    EXPECT_TRUE(part<QAction>("Levelspeichernunter1")->isEnabled());
    EXPECT_TRUE(framedAt(picture(), paletteRect(0), Red)) << "the palette with the wall picked";
    EXPECT_FALSE(framedAt(picture(), cellRect(5, 6), Red)) << "no cursor frame";

    QTest::mouseClick(part<PaintBox>("PaintBox1"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    part<QAction>("EditorModus1")->trigger();
    EXPECT_FALSE(form->State.EditorMode);
    EXPECT_FALSE(part<QAction>("EditorModus1")->isChecked());
    EXPECT_FALSE(part<QAction>("Levelspeichernunter1")->isEnabled());
    // The wall painted at (1, 1) is now part of the start board.
    EXPECT_EQ(form->State.StartBoard.at(1, 1), '#');
    EXPECT_EQ(form->State.StartBoard, form->State.Board);
    EXPECT_TRUE(framedAt(picture(), cellRect(5, 6), Red));
}

TEST_F(MainFormTest, SaveIsOfferedOnlyInTheEditorAndWritesTheGrid) {
    showForm();
    const QString path = QString::fromStdString((dir.path() / "painted.rlv").string());
    // The stub holds answers for two dialogs. With save disabled the trigger shows no dialog and
    // uses no answer.
    dialogs->files = {path, path};
    part<QAction>("Levelspeichernunter1")->trigger();
    EXPECT_TRUE(dialogs->shownDialogs.empty());

    part<QAction>("EditorModus1")->trigger();
    part<QAction>("Levelspeichernunter1")->trigger();
    ASSERT_EQ(dialogs->shownDialogs.size(), 1u);
    EXPECT_EQ(dialogs->shownDialogs[0], part<QFileDialog>("SaveDialog1"));
    // The saved grid is 144 bytes: 12 rows of 10 cells, each row ended by CR LF, as in LedgeLevel.
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "painted.rlv"), 144u);
}

// In play mode a click changes nothing. In the editor a Shift right-click at (420, 120) picks
// palette entry 3, and a middle click at (36, 36) paints four cells.
TEST_F(MainFormTest, MousePressesPickAndPaintInTheEditorOnly) {
    showForm();
    QTest::mouseClick(part<PaintBox>("PaintBox1"), Qt::LeftButton, Qt::NoModifier, QPoint(36, 36));
    EXPECT_EQ(form->State.Board, DefaultLevel) << "play mode ignores the mouse";

    part<QAction>("EditorModus1")->trigger();
    QTest::mouseClick(part<PaintBox>("PaintBox1"), Qt::RightButton, Qt::ShiftModifier,
                      QPoint(420, 120));
    EXPECT_EQ(form->State.PaletteIndex, 3);
    const int draws = form->draws;
    QTest::mouseClick(part<PaintBox>("PaintBox1"), Qt::MiddleButton, Qt::NoModifier,
                      QPoint(36, 36));
    // One drawlevel call for each of the four painted cells.
    EXPECT_EQ(form->draws, draws + 4) << "one redraw per cell painted";
    for (const auto& [col, row] : {std::pair(1, 1), {2, 1}, {1, 2}, {2, 2}}) {
        // Palette entry 3 is stored on the board as '2', just as '1' is tile 2.
        EXPECT_EQ(form->State.Board.at(col, row), '2') << col << ", " << row;
    }
    // The board's pixel at (40, 40) must come from tile 3 of the sheet, so the painted cells are
    // drawn from it.
    EXPECT_EQ(picture().pixel(40, 40), form->Tiles.pixel(tileRect(3).topLeft() + QPoint(4, 4)));
}

TEST_F(MainFormTest, LayoutAndHelpLinesFitWithTheFontInUse) {
    showForm();
    EXPECT_EQ(form->windowTitle(), "Velkor Tumblo 2000");
    // The window is 524 by 514 and cannot be resized. The panel starts at y 452 and is 62 high, so
    // it ends at the bottom edge, 514.
    EXPECT_EQ(form->centralWidget()->size(), QSize(524, 514));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "fixed size";
    EXPECT_EQ(part<PaintBox>("PaintBox1")->geometry(), QRect(0, 0, PictureWidth, PictureHeight));
    EXPECT_EQ(part<QFrame>("Panel1")->geometry(), QRect(0, 452, 524, 62));

    const std::pair<QLabel*, QString> lines[] = {
        {part<QLabel>("Label4"),
         "Ziel: Steine so bewegen, dass Steine der selben Farbe aufeinandertreffen "
         "und sich so auflösen"},
        {part<QLabel>("Label3"), "Ende: Wenn kein Stein mehr vorhanden ist"},
        {part<QLabel>("Label2"), "Cursortasten - so bewegen Sie den Cursor"},
        {part<QLabel>("Label1"), "Leertaste - So wählen einen Stein aus"},
    };
    // previousBottom starts at the panel's inner top and then moves below each label, so the
    // labels must stack in order without overlapping and stay inside the border.
    int previousBottom = part<QFrame>("Panel1")->contentsRect().top();
    for (const auto& [label, text] : lines) {
        EXPECT_EQ(label->text(), text);
        const QString family = QFontInfo(label->font()).family();
        EXPECT_TRUE(family == "MS Sans Serif" || family == "Liberation Sans")
            << family.toStdString();
        // Each help line must fit its label's contents in width and height with the font actually
        // used, which is one of the two families allowed.
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(text), label->contentsRect().width())
            << text.toStdString();
        EXPECT_LE(metrics.height(), label->contentsRect().height()) << text.toStdString();
        EXPECT_GE(label->y(), previousBottom) << "top to bottom, inside the border";
        previousBottom = label->geometry().bottom() + 1;
        EXPECT_LE(label->geometry().right(), part<QFrame>("Panel1")->contentsRect().right());
    }
    EXPECT_LE(previousBottom, part<QFrame>("Panel1")->contentsRect().bottom() + 1);
}

TEST_F(MainFormTest, LevelDialogsHaveTheirSettingsAndOfferTheLastName) {
    createForm();
    // ProgramDir is the application's folder with a trailing slash.
    EXPECT_TRUE(form->ProgramDir.endsWith('/'));
    EXPECT_EQ(form->ProgramDir, QCoreApplication::applicationDirPath() + '/');

    struct Expected {
        QFileDialog* dialog;
        const char* title;
        QFileDialog::AcceptMode mode;
    };
    // Both dialogs accept typed names that need not exist, filter and add the .rlv suffix, use
    // Qt's own dialog and ask before overwriting.
    for (const Expected& e :
         {Expected{part<QFileDialog>("OpenDialog1"), "Level öffnen...", QFileDialog::AcceptOpen},
          Expected{part<QFileDialog>("SaveDialog1"), "Level speichern unter...",
                   QFileDialog::AcceptSave}}) {
        EXPECT_EQ(e.dialog->windowTitle(), QString::fromUtf8(e.title));
        EXPECT_EQ(e.dialog->acceptMode(), e.mode);
        EXPECT_EQ(e.dialog->fileMode(), QFileDialog::AnyFile) << "typed names need not exist";
        EXPECT_EQ(e.dialog->nameFilters(), QStringList("Level-Dateien (.rlv) (*.rlv)"));
        EXPECT_EQ(e.dialog->defaultSuffix(), "rlv");
        EXPECT_TRUE(e.dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(e.dialog->testOption(QFileDialog::HideNameFilterDetails));
        EXPECT_FALSE(e.dialog->testOption(QFileDialog::DontConfirmOverwrite));
    }
    // The test runs from the build tree, its data not beside it, as an
    // installed game does: its own folder is never offered.
    const QString home = QString::fromStdString(this->home().string());
    // With no pack and no player's folder yet, the open dialog starts in the home set by SetUp.
    // The save dialog never starts in the program folder.
    EXPECT_EQ(part<QFileDialog>("OpenDialog1")->directory().absolutePath(), home)
        << "no pack and no folder of the player's own yet";
    EXPECT_NE(part<QFileDialog>("SaveDialog1")->directory().absolutePath() + '/', form->ProgramDir);

    const QString missing = QString::fromStdString((dir.path() / "gibt-es-nicht.rlv").string());
    // The first open picks a missing file and gets the error box. The second is cancelled, and the
    // name it offered is the missing file from before.
    dialogs->files = {missing, std::nullopt};
    part<QAction>("Levelffnen1")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Konnte Datei nicht öffnen!");
    EXPECT_EQ(dialogs->messages[0].caption, "Fehler");
    EXPECT_EQ(dialogs->messages[0].icon, QMessageBox::Critical);

    part<QAction>("Levelffnen1")->trigger();
    ASSERT_EQ(dialogs->offeredFiles.size(), 2u);
    EXPECT_EQ(dialogs->offeredFiles[1], QStringList(missing));

    // The player's own folder is there while a dialog shows it, and stays
    // only once a level was saved into it.
    dialogs->files = {std::nullopt};
    // A cancelled save returns false. While it showed, the dialog pointed at home/Tumblo-Level,
    // and the folder is gone again because nothing was saved into it.
    EXPECT_FALSE(form->askSaveFileName());
    EXPECT_EQ(part<QFileDialog>("SaveDialog1")->directory().absolutePath(), home + "/Tumblo-Level");
    EXPECT_FALSE(std::filesystem::exists(this->home() / "Tumblo-Level")) << "cancelled";
    part<QAction>("Levelffnen1")->trigger();
    EXPECT_FALSE(std::filesystem::exists(this->home() / "Tumblo-Level")) << "opened nothing";
    // A save into the player's folder keeps the folder and adds no message, so the count stays at
    // the one error box.
    dialogs->files = {home + "/Tumblo-Level/neu.rlv"};
    form->Levelspeichernunter1Click();
    EXPECT_TRUE(dialogs->messages.size() == 1) << "saved without a message";
    EXPECT_TRUE(std::filesystem::is_regular_file(this->home() / "Tumblo-Level" / "neu.rlv"));
}

// A game killed while a dialog showed the player's folder left it empty:
// the next start takes it away before a dialog chooses where to start.
TEST_F(MainFormTest, AnEmptyLevelFolderLeftBehindGoesAtStart) {
    // A leftover empty Tumblo-Level in the home is removed while the form is built.
    std::filesystem::create_directories(home() / "Tumblo-Level");
    createForm();
    EXPECT_FALSE(std::filesystem::exists(home() / "Tumblo-Level"));
}

// A file named on the command line opens as if chosen in the open dialog.
TEST_F(MainFormTest, FileGivenAtStartOpensAsTheOpenCommandWould) {
    // A relative name opens with no dialog, and the level becomes the start board as well as the
    // board.
    writeFile("ledge.rlv", LedgeLevel);
    createForm();
    form->openFile(QStringLiteral("ledge.rlv"));
    EXPECT_TRUE(dialogs->offeredFiles.empty()) << "no dialog is shown";
    EXPECT_EQ(form->State.Board.at(4, 8), '1');
    EXPECT_EQ(form->State.StartBoard, form->State.Board);
    EXPECT_TRUE(dialogs->messages.empty());

    // A file that cannot be opened is named, with the reason, below the
    // message the open dialog's failures give.
    const TLevel before = form->State.Board;
    const auto inHere = [&](const char* name) { return QDir::current().absoluteFilePath(name); };
    // A folder and a FIFO with .rlv names, and a missing name, each fail. The message gives the
    // absolute path and the reason on lines of their own, and the board is left as it was.
    std::filesystem::create_directory("ordner.rlv");
    makeFifo("fifo.rlv");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"ordner.rlv", "Das ist ein Ordner."},
        {"fifo.rlv", "Das ist keine gewöhnliche Datei mit eigenem Inhalt."},
        {"gibt-es-nicht.rlv", "Die Datei existiert nicht."},
    };
    for (const Case& c : cases) {
        dialogs->messages.clear();
        form->openFile(QString::fromLatin1(c.name));
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text,
                  "Konnte Datei nicht öffnen!\n" + inHere(c.name) + '\n' + c.reason);
        EXPECT_EQ(form->State.Board, before);
    }
    // The open dialog offers the file given last, by its full name; chosen
    // there, its failure gives the message alone.
    dialogs->messages.clear();
    // The open dialog offers the name given last by its absolute path. A failure chosen there
    // gives only the first line.
    dialogs->files = {inHere("gibt-es-nicht.rlv")};
    part<QAction>("Levelffnen1")->trigger();
    ASSERT_EQ(dialogs->offeredFiles.size(), 1u);
    EXPECT_EQ(dialogs->offeredFiles[0], QStringList(inHere("gibt-es-nicht.rlv")));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Konnte Datei nicht öffnen!");
}

TEST_F(MainFormTest, AGamePlayedByKeysEndsWithTheWinMessage) {
    writeFile("ledge.rlv", LedgeLevel);
    showForm();
    dialogs->files = {QString::fromStdString((dir.path() / "ledge.rlv").string())};
    part<QAction>("Levelffnen1")->trigger();
    // The board right after opening, to compare with the board after the win.
    const TLevel level = form->State.Board;
    ASSERT_EQ(level.at(4, 8), '1');

    // To the stone on the ledge, pick it up and push it off to the left: it
    // drops three rows onto its partner and both dissolve.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}) {
        QTest::keyClick(form.get(), key);
    }
    ASSERT_TRUE(form->State.Selected);
    // Effects and draws are reset here so that only the push is measured.
    form->effects.clear();
    const int draws = form->draws;
    QTest::keyClick(form.get(), Qt::Key_Left);

    EXPECT_GE(form->draws - draws, 3 + 3) << "a picture per row of the drop";
    // A move for the push, solve when the pair dissolves, win when no stone is left.
    EXPECT_EQ(form->effects, std::vector<Effect>({Effect::move, Effect::solve, Effect::win}));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Glückwunsch! Sie haben das Level gelöst !!!");
    EXPECT_EQ(dialogs->messages[0].caption, "Gewonnen");
    EXPECT_EQ(dialogs->messages[0].icon, QMessageBox::Information);
    // The second dialog shown is the open dialog offering the next level. The stub has no answer
    // left, so it is cancelled.
    EXPECT_EQ(dialogs->shownDialogs.size(), 2u) << "the open dialog for the next level";
    EXPECT_EQ(form->State.Board, level) << "cancelled: the solved level starts again";
    EXPECT_TRUE(form->Sounds.isPlaying(Effect::win));
}

// The game says it was won; the window offers the next level in its open
// dialog, and the level chosen there is played from its start.
TEST_F(MainFormTest, TheLevelChosenAfterAWinOpens) {
    writeFile("ledge.rlv", LedgeLevel);
    // A second level of three rows whose two '2' stones lie in row 2.
    writeFile("next.rlv", "##########\r\n#  2 2   #\r\n##########\r\n");
    showForm();
    // The stub's second answer, next.rlv, is chosen in the open dialog that follows the win.
    dialogs->files = {QString::fromStdString((dir.path() / "ledge.rlv").string()),
                      QString::fromStdString((dir.path() / "next.rlv").string())};
    part<QAction>("Levelffnen1")->trigger();
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Left}) {
        QTest::keyClick(form.get(), key);
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->shownDialogs.size(), 2u);
    EXPECT_EQ(form->State.Board.at(4, 2), '2');
    EXPECT_EQ(form->State.StartBoard, form->State.Board);
    // The next level starts fresh, with the cursor back at (5, 6) and nothing held.
    EXPECT_EQ(std::pair(form->State.CursorCol, form->State.CursorRow), std::pair(5, 6));
    EXPECT_FALSE(form->State.Selected);
}

// The save is the window's own: its dialog, then files/; a failure says why.
TEST_F(MainFormTest, AFailedSaveSaysWhyAndAGoodOneSaysNothing) {
    showForm();
    part<QAction>("EditorModus1")->trigger();
    // The first answer lies in a folder that does not exist. The second is a good path, used by
    // the next save.
    dialogs->files = {QString::fromStdString((dir.path() / "gibt-es-nicht" / "x.rlv").string()),
                      QString::fromStdString((dir.path() / "gespeichert.rlv").string())};
    form->Levelspeichernunter1Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              "Konnte Datei nicht speichern!\nDer Ordner existiert nicht.");
    EXPECT_EQ(dialogs->messages[0].caption, "Fehler");
    EXPECT_EQ(dialogs->messages[0].icon, QMessageBox::Critical);
    form->Levelspeichernunter1Click();
    EXPECT_EQ(dialogs->messages.size(), 1u);
    // The good save writes a full grid and adds no box.
    EXPECT_EQ(readFile(dir.path() / "gespeichert.rlv").size(), CanonicalFileSize);
}

// The player types a level's name into the real open dialog and presses
// Return while the completion list shows. The level opens, the list goes
// with the dialog, and the next arrow key moves the cursor.
TEST_F(MainFormTest, KeyAfterTheOpenDialogReachesTheGame) {
    writeFile("ledge.rlv", LedgeLevel);
    // The real QtFormDialogs replace the stub. The form is built before showForm, so showForm does
    // not make its own.
    form = std::make_unique<ProbedForm>(std::make_unique<QtFormDialogs>(), dataDirs);
    showForm();
    auto* dialog = part<QFileDialog>("OpenDialog1");
    dialog->setDirectory(QString::fromStdString(dir.path().string()));

    QWidget* completion = nullptr;
    bool listShown = false;
    // Queued before the trigger, so it runs inside the open dialog's event loop. It types "ledge",
    // waits for the completion list and accepts while the list still shows.
    QTimer::singleShot(0, form.get(), [&] {
        if (QTest::qWaitForWindowActive(dialog)) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, QStringLiteral("ledge"));
            completion = name->completer()->popup();
            // Waits up to five seconds for the completion list. listShown records whether it
            // appeared.
            listShown = QTest::qWaitFor([&] { return completion->isVisible(); }, 5000);
            // Return accepts the dialog with the list still showing. On X11
            // the line edit learns that it lost the keyboard only later, so
            // the list does not close itself; accepting directly stands in
            // for that.
            QMetaObject::invokeMethod(dialog, "accept");
        }
        // If the dialog is still open it is rejected, so the loop of the open command ends and the
        // test cannot hang.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    part<QAction>("Levelffnen1")->trigger();
    ASSERT_TRUE(listShown);

    ASSERT_EQ(form->State.Board.at(1, 1), '#') << "the level opened";
    ASSERT_NE(completion, nullptr);
    // Accepting the dialog must also hide its completion list.
    EXPECT_FALSE(completion->isVisible());
    const auto [col, row] = std::pair(form->State.CursorCol, form->State.CursorRow);
    // The key goes to the window as a whole, so the cursor moving one row down shows that the
    // keyboard is back with the game.
    QTest::keyClick(form->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(std::pair(form->State.CursorCol, form->State.CursorRow), std::pair(col, row + 1));
}

TEST_F(MainFormTest, InfoItemShowsTheAboutBoxWhenThereIsOne) {
    createForm();
    part<QAction>("berdasProgramm1")->trigger(); // none yet: nothing happens

    // Each trigger shows the box and blocks until the queued accept closes it. Two triggers give
    // two finished signals.
    QDialog box;
    int shown = 0;
    QObject::connect(&box, &QDialog::finished, [&] { ++shown; });
    form->setAboutBox(&box);
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, &box, &QDialog::accept);
        part<QAction>("berdasProgramm1")->trigger();
    }
    EXPECT_EQ(shown, 2);
}

} // namespace

// The board has the keyboard, so a screen reader follows it, and each key
// tells it once what happened, however many pictures the key drew: the
// cell, the pick-up, the push. The board's description, read when the
// screen reader asks, is the board as it stands. (That Orca speaks what it
// is told: tests/board_speech_test.py.)
TEST_F(MainFormTest, TheBoardHasTheKeyboardAndTellsWhatEachKeyDid) {
    // The ledge level is written first and opened once the default board's description has been
    // checked.
    writeFile("ledge.rlv", LedgeLevel);
    showForm();
    auto* board = part<PaintBox>("PaintBox1");
    // Focus lands on the board after the window shows. The first description is of the default
    // level, with its 13 stones.
    QTRY_VERIFY_WITH_TIMEOUT(board->hasFocus(), 5000);
    EXPECT_EQ(boardDescription(board), "Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. " +
                                           std::to_string(countStones(DefaultLevel)) +
                                           " Steine übrig.");
    form->openFile(QStringLiteral("ledge.rlv"));

    struct Step {
        Qt::Key key;
        const char* told;
        const char* description;
    };
    // Cursor to the ledge stone at (4, 8), pick it up, push it right: it
    // drops three rows.
    const Step steps[] = {
        {Qt::Key_Left, "Spalte 4, Zeile 6: leer. Kein Stein aufgenommen. 2 Steine übrig.", ""},
        {Qt::Key_Down, "Spalte 4, Zeile 7: leer. Kein Stein aufgenommen. 2 Steine übrig.", ""},
        {Qt::Key_Down, "Spalte 4, Zeile 8: roter Stein. Kein Stein aufgenommen. 2 Steine übrig.",
         ""},
        {Qt::Key_Space, "Spalte 4, Zeile 8: roter Stein. Stein aufgenommen. 2 Steine übrig.", ""},
        {Qt::Key_Right,
         "Roter Stein nach rechts geschoben, liegt in Spalte 5, Zeile 11. Spalte 5, Zeile 11: "
         "roter Stein. Stein aufgenommen. 2 Steine übrig.",
         "Spalte 5, Zeile 11: roter Stein. Stein aufgenommen. 2 Steine übrig."},
    };
    // Counting starts after the open, so each key must add exactly one sentence.
    Heard heard(part<Announcer>("Announcer1"));
    for (const Step& step : steps) {
        QTest::keyClick(board, step.key);
        EXPECT_EQ(heard.since(), std::pair(1, std::string(step.told)));
        // An empty description in the table means the description equals what was told. For the
        // push, the description leaves out the push sentence.
        EXPECT_EQ(boardDescription(board), *step.description != 0 ? step.description : step.told);
    }
}

// Every command tells the screen reader once what it did, in a sentence of
// its own that starts with a capital: the win before its box, the level
// opened by its name, a paint with its cells, by the keyboard or the mouse,
// a save with its file. A command that did nothing says nothing.
TEST_F(MainFormTest, EachCommandSaysWhatItDidOnceTheWinBeforeItsBox) {
    writeFile("ledge.rlv", LedgeLevel);
    showForm();
    const QString ledge = QString::fromStdString((dir.path() / "ledge.rlv").string());
    Heard heard(part<Announcer>("Announcer1"));
    // With heard hooked into the stub, the sentences said just before each box are kept.
    dialogs->heard = &heard;
    const auto saidOnce = [&](const char* sentence) {
        EXPECT_EQ(heard.since(), std::pair(1, std::string(sentence)));
    };
    dialogs->files = {ledge};
    part<QAction>("Levelffnen1")->trigger();
    saidOnce("Level ledge geöffnet. Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. 2 Steine "
             "übrig.");

    // Onto the ledge stone, and off to the left onto its partner: the win.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}) {
        QTest::keyClick(form.get(), key);
    }
    // The level is won twice. The first time it is chosen again after the win, which announces the
    // opening. The second time the dialog is cancelled, the level restarts and the window says so,
    // with the cursor left at (3, 11).
    for (const bool openAgain : {true, false}) {
        if (openAgain) {
            dialogs->files = {ledge};
        }
        // Drops the sentences said before, so only the push's announcement is counted before the
        // win box.
        heard.since();
        dialogs->heardBeforeBox.clear();
        QTest::keyClick(form.get(), Qt::Key_Left);
        ASSERT_EQ(dialogs->heardBeforeBox.size(), 1u) << "the box of the win";
        // The whole win is one sentence, said before its box appears.
        EXPECT_EQ(dialogs->heardBeforeBox[0],
                  std::pair(1, std::string("Roter Stein nach links geschoben, 2 Steine aufgelöst. "
                                           "0 Steine übrig. Gewonnen.")));
        if (openAgain) {
            saidOnce("Level ledge geöffnet. Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. 2 "
                     "Steine übrig.");
            for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}) {
                QTest::keyClick(form.get(), key);
            }
        } else {
            saidOnce("Das Level beginnt von vorn. Spalte 3, Zeile 11: leer. Kein Stein "
                     "aufgenommen. 2 Steine übrig.");
        }
    }

    auto* board = part<PaintBox>("PaintBox1");
    part<QAction>("EditorModus1")->trigger();
    saidOnce("Editor an. Spalte 3, Zeile 11: leer. Kein Stein aufgenommen. 2 Steine übrig. "
             "Editor: Mauer gewählt.");
    // A click in the palette at (420, 120) picks the blue stone, and clicks on the board paint
    // with it.
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(420, 120));
    saidOnce("Blauer Stein gewählt. Spalte 3, Zeile 11: leer. Kein Stein aufgenommen. 2 Steine "
             "übrig. Editor: blauer Stein gewählt.");
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(36, 50));
    // Two cells are painted, so the stone count goes from 2 to 4.
    saidOnce("Blauer Stein gemalt in Spalte 1, Zeile 2 und Spalte 2, Zeile 2. Spalte 3, Zeile "
             "11: leer. Kein Stein aufgenommen. 4 Steine übrig. Editor: blauer Stein gewählt.");
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(36, 36));
    // Four cells, two of them already blue, so only two stones are new: 4 becomes 6.
    saidOnce("Blauer Stein gemalt in Spalte 1, Zeile 1; Spalte 2, Zeile 1; Spalte 1, Zeile 2 und "
             "Spalte 2, Zeile 2. Spalte 3, Zeile 11: leer. Kein Stein aufgenommen. 6 Steine "
             "übrig. Editor: blauer Stein gewählt.");
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(380, 100));
    // A click at (380, 100) hits neither the board nor the palette and says nothing.
    EXPECT_EQ(heard.since().first, 0) << "a press on nothing";

    const QString painted = QString::fromStdString((dir.path() / "bemalt.rlv").string());
    dialogs->files = {painted};
    part<QAction>("Levelspeichernunter1")->trigger();
    saidOnce("Level gespeichert als bemalt.rlv.");
    std::filesystem::create_directory(dir.path() / "ordner.rlv");
    dialogs->files = {QString::fromStdString((dir.path() / "ordner.rlv").string())};
    part<QAction>("Levelspeichernunter1")->trigger();
    // Saving onto a folder fails and says nothing. The failure is told only by its box.
    EXPECT_EQ(heard.since().first, 0) << "a failed save has its box";
    dialogs->files = {std::nullopt};
    part<QAction>("Levelffnen1")->trigger();
    // A cancelled open says nothing.
    EXPECT_EQ(heard.since().first, 0) << "a cancelled open";
}

// In editor mode the keyboard paints: a cursor of its own, framed in red,
// the tile chosen by Page Up and Page Down or by its code, painted by Space.
TEST_F(MainFormTest, EditorIsPaintedWithTheKeyboard) {
    showForm();
    auto* board = part<PaintBox>("PaintBox1");
    part<QAction>("EditorModus1")->trigger();
    // The editor cursor is framed only after the first editor key.
    EXPECT_FALSE(framedAt(picture(), cellRect(5, 6), Red)) << "no frame before an editor key";

    QTest::keyClick(board, Qt::Key_Up);
    QTest::keyClick(board, Qt::Key_Left);
    // The editor cursor starts at the game cursor's cell, (5, 6), and Up and Left take it to (4,
    // 5).
    EXPECT_TRUE(framedAt(picture(), cellRect(4, 5), Red));
    EXPECT_EQ(form->State.CursorCol, 5) << "the game's cursor stays";

    // A digit key picks the tile of that code, and Space paints the single cell under the editor
    // cursor.
    QTest::keyClick(board, Qt::Key_3);
    EXPECT_EQ(form->State.PaletteIndex, tileIndex('3'));
    QTest::keyClick(board, Qt::Key_Space);
    EXPECT_EQ(form->State.Board.at(4, 5), '3');
    EXPECT_EQ(form->State.Board.at(5, 5), DefaultLevel.at(5, 5)) << "one cell only";
    const QString board45 =
        QStringLiteral("Spalte 4, Zeile 5: grüner Stein. Kein Stein aufgenommen. %1 Steine "
                       "übrig. Editor: grüner Stein gewählt.")
            .arg(countStones(form->State.Board));
    EXPECT_EQ(part<Announcer>("Announcer1")->said(),
              "Grüner Stein gemalt in Spalte 4, Zeile 5. " + board45);
    // The board's description is the announcement without the paint sentence.
    EXPECT_EQ(boardDescription(board), board45.toStdString());

    // Page Down moves one tile on, '#' picks the wall, and Page Up from the wall wraps round to
    // '8'.
    QTest::keyClick(board, Qt::Key_PageDown);
    EXPECT_EQ(form->State.PaletteIndex, tileIndex('4'));
    QTest::keyClick(board, Qt::Key_NumberSign);
    EXPECT_EQ(form->State.PaletteIndex, tileIndex(Wall));
    QTest::keyClick(board, Qt::Key_PageUp);
    EXPECT_EQ(form->State.PaletteIndex, tileIndex('8')) << "round from the top";
    // The key 0 picks the blank, and Return paints as Space does.
    QTest::keyClick(board, Qt::Key_0);
    QTest::keyClick(board, Qt::Key_Return);
    EXPECT_EQ(form->State.Board.at(4, 5), Blank);

    // Out of the editor, the keys play again and no editor frame stays.
    part<QAction>("EditorModus1")->trigger();
    // With the editor off, Down moves the game cursor again, from row 6 to row 7.
    QTest::keyClick(board, Qt::Key_Down);
    EXPECT_EQ(form->State.CursorRow, 7);
    EXPECT_FALSE(framedAt(picture(), cellRect(4, 5), Red));
}

// After a win the open dialog leads on: it offers the next level, within
// the series or at its end the first of the next series; after the last
// series it shows the folder of the series with no file named.
TEST_F(MainFormTest, AfterAWinTheOpenDialogOffersTheNextLevel) {
    namespace fs = std::filesystem;
    const fs::path pack = dir.path() / "levels";
    // Three copies of the ledge level in two series folders, in the pack's naming.
    for (const char* file : {"1-a/001-ledge.rlv", "1-a/002-ledge.rlv", "2-b/003-ledge.rlv"}) {
        fs::create_directories((pack / file).parent_path());
        writeFile(pack / file, LedgeLevel);
    }
    struct Case {
        const char* won;
        fs::path shown;      // the folder the dialog shows
        const char* offered; // the name in its name field
    };
    // The first win leads to the next file in the same series. The second leads to the first file
    // of the next series. The last leads to the pack folder with an empty name.
    const Case cases[] = {
        {"1-a/001-ledge.rlv", pack / "1-a", "002-ledge.rlv"},
        {"1-a/002-ledge.rlv", pack / "2-b", "003-ledge.rlv"},
        {"2-b/003-ledge.rlv", pack, ""},
    };
    showForm();
    for (const Case& c : cases) {
        const QString won = QString::fromStdString((pack / c.won).string());
        // The first answer opens the level to win. The empty answer cancels the dialog that
        // follows the win, so the next case starts clean.
        dialogs->files = {won, std::nullopt};
        dialogs->shownDialogs.clear();
        part<QAction>("Levelffnen1")->trigger();
        // The same keys win the ledge level each time.
        for (const Qt::Key key :
             {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Left}) {
            QTest::keyClick(form.get(), key);
        }
        ASSERT_EQ(dialogs->shownDialogs.size(), 2u) << c.won;
        QFileDialog* next = dialogs->shownDialogs[1];
        EXPECT_EQ(next->directory().absolutePath().toStdString(), c.shown.string()) << c.won;
        EXPECT_EQ(next->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                  QString::fromLatin1(c.offered))
            << c.won;
    }
}
