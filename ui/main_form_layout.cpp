// The window's components: drawing area, help panel, menus, timer, dialogs.
#include "ui/main_form.h"

#include "game/geometry.h"
#include "game/texts.h"
#include "media/game_font.h"
#include "ui/board_picture.h"
#include "ui/level_dialog.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>

namespace tumblo {

namespace {

// The panel's width in pixels: PanelEdge is its sunken frame and PanelBorder the gap inside it, so
// labels start 2 + 3 = 5 pixels in.
constexpr int PanelEdge = 2;   // the sunken border
constexpr int PanelBorder = 3; // space between border and labels
constexpr int LabelHeight = 13;
constexpr int HelpLineCount = static_cast<int>(HelpLines.size());
// A strip of bare background between the drawing area and the help panel,
// and beside the drawing area on the right.
constexpr int PanelTop = PictureHeight + 20;
constexpr int ClientWidth = PictureWidth + 11;
// The panel fills everything below PanelTop: with four help lines it is 2 × 5 + 4 × 13 = 62 pixels
// tall, so ClientHeight = PanelTop + 62.
constexpr int ClientHeight = PanelTop + 2 * (PanelEdge + PanelBorder) + HelpLineCount * LabelHeight;
// In milliseconds, as QTimer counts them.
constexpr int BlinkInterval = 100;

// Components keep their names as objects too, so tests can find them.
template <typename T> T* named(T* object, const char* name) {
    // Returns the same pointer, so a new-expression can be wrapped and assigned in one step.
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

void TMainForm::createComponents() {
    setWindowTitle(qtText(WindowTitle));
    setFont(gameFont());

    auto* client = new QWidget(this);
    // Fixing the client and the layout's size constraint makes the window exactly the client plus
    // its menu bar, so it cannot be resized.
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    PaintBox1 = named(new PaintBox(client), "PaintBox1");
    PaintBox1->setGeometry(0, 0, PictureWidth, PictureHeight);
    // Both callbacks capture `this`; the box is a child of the form's client, so it is destroyed
    // before the form.
    PaintBox1->onPaint = [this] { FormPaint(); };
    PaintBox1->onMouseDown = [this](QPoint at) { PaintBox1MouseDown(at); };

    createHelpPanel(client);
    createMenus();
    Announcer1 = named(new Announcer(client), "Announcer1");

    // Only its interval and handler are set here; nothing in this method starts it.
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(BlinkInterval);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);

    // Each dialog is made once here and reused, so it keeps its folder and state between uses.
    OpenDialog1 =
        named(makeLevelDialog(this, QStringLiteral("Level öffnen..."), QFileDialog::AcceptOpen),
              "OpenDialog1");
    SaveDialog1 = named(
        makeLevelDialog(this, QStringLiteral("Level speichern unter..."), QFileDialog::AcceptSave),
        "SaveDialog1");
}

void TMainForm::createHelpPanel(QWidget* client) {
    Panel1 = named(new QFrame(client), "Panel1");
    Panel1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    const int inset = PanelEdge + PanelBorder;
    static constexpr const char* labelNames[HelpLines.size()] = {"Label4", "Label3", "Label2",
                                                                 "Label1"};
    // Its height, 2 × inset + lines × 13, is exactly ClientHeight − PanelTop, so the panel ends at
    // the client's bottom edge.
    Panel1->setGeometry(0, PanelTop, ClientWidth, 2 * inset + HelpLineCount * LabelHeight);

    const auto addLine = [&](int line, std::string_view text) {
        auto* label = named(new QLabel(qtText(text), Panel1), labelNames[line]);
        // Shows the help text verbatim, so no markup in it is interpreted.
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(inset, inset + line * LabelHeight, ClientWidth - 2 * inset, LabelHeight);
        return label;
    };
    Label4 = addLine(0, HelpLines[0]);
    Label3 = addLine(1, HelpLines[1]);
    Label2 = addLine(2, HelpLines[2]);
    Label1 = addLine(3, HelpLines[3]);
}

void TMainForm::createMenus() {
    Spiel1 = named(menuBar()->addMenu(QStringLiteral("&Spiel")), "Spiel1");
    Neustart1 =
        named(Spiel1->addAction(QStringLiteral("&Neustart..."), this, &TMainForm::Neustart1Click),
              "Neustart1");
    // As an action shortcut, F4 starts Neustart from the menu bar and does not reach FormKeyDown.
    Neustart1->setShortcut(Qt::Key_F4);
    Spiel1->addSeparator();
    Levelffnen1 = named(
        Spiel1->addAction(QStringLiteral("Level &öffnen..."), this, &TMainForm::Levelffnen1Click),
        "Levelffnen1");
    Levelspeichernunter1 = named(Spiel1->addAction(QStringLiteral("Level &speichern unter..."),
                                                   this, &TMainForm::Levelspeichernunter1Click),
                                 "Levelspeichernunter1");
    // Saving starts disabled; this method never enables it.
    Levelspeichernunter1->setEnabled(false);
    Spiel1->addSeparator();
    Beenden1 =
        named(Spiel1->addAction(QStringLiteral("&Beenden..."), this, &TMainForm::Beenden1Click),
              "Beenden1");

    SpieleEditor1 = named(menuBar()->addMenu(QStringLiteral("Spiele &Editor")), "SpieleEditor1");
    EditorModus1 = named(SpieleEditor1->addAction(QStringLiteral("Editor-Modus"), this,
                                                  &TMainForm::EditorModus1Click),
                         "EditorModus1");
    EditorModus1->setCheckable(true);
    // A group of one, so the mark is drawn as a radio bullet; it may be empty.
    auto* editorGroup = new QActionGroup(this);
    // ExclusiveOptional lets the only action in the group be unchecked again, which a plain
    // exclusive group would refuse.
    editorGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    editorGroup->addAction(EditorModus1);

    Info1 = named(menuBar()->addMenu(QStringLiteral("&Info")), "Info1");
    berdasProgramm1 = named(Info1->addAction(QStringLiteral("&Über das Programm..."), this,
                                             &TMainForm::berdasProgramm1Click),
                            "berdasProgramm1");
}

} // namespace tumblo
