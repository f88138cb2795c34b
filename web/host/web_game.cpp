#include "web/host/web_game.h"

#include "editor/editor.h"
#include "game/level_commands.h"
#include "game/level_file.h"
#include "game/moves.h"

#include <algorithm>

namespace tumblo {

void WebGame::pressKey(std::uint16_t key) {
    Host.beginCall();
    const Snapshot before{State, Pushes};
    const bool sideways = key == vk::Left || key == vk::Right;
    tumblo::pressKey(State, Host, key);
    // A picked-up stone that moved: the board changed under a sideways key
    // (a refused push and a push at the edge change nothing). A win leaves
    // the start layout on the board, which is a change too.
    const bool won = Host.ShownMessage == PictureHost::Message::win;
    if (sideways && before.state.Selected && (won || State.Board != before.state.Board)) {
        ++Pushes;
    }
    if (won) {
        // The level begins anew.
        WonPushes = Pushes;
        Pushes = 0;
        forget();
    } else if (State.Board != before.state.Board) {
        remember(before);
    }
}

void WebGame::restart() {
    Host.beginCall();
    const Snapshot before{State, Pushes};
    tumblo::restart(State, Host);
    Pushes = 0;
    if (State.Board != before.state.Board) {
        remember(before);
    }
}

bool WebGame::undo() {
    Host.beginCall();
    if (history_.empty() || State.EditorMode) {
        return false;
    }
    State = history_.back().state;
    Pushes = history_.back().pushes;
    history_.pop_back();
    if (history_.empty() && !forgotten_) {
        // Back at the start: the cursor moves before the first change go too.
        State = origin_;
        Pushes = 0;
    }
    Host.redraw(State.Board);
    return true;
}

void WebGame::startLevel(const TLevel& level) {
    Host.beginCall();
    tumblo::startLevel(State, level);
    forget();
    Pushes = 0;
    Host.redraw(State.Board);
}

void WebGame::openLevelBytes(std::string_view bytes) {
    Host.beginCall();
    if (bytes.size() > MaxLevelFileSize) {
        Host.showMessage(OpenFailedText, ErrorCaption, MessageIcon::error);
        return;
    }
    startLevel(levelFromBytes(bytes));
}

void WebGame::moveCursor(int col, int row) {
    Host.beginCall();
    if (State.Selected || State.EditorMode) {
        return; // a picked-up stone stays under the cursor
    }
    State.CursorCol = std::clamp(col, 1, Columns);
    State.CursorRow = std::clamp(row, 1, Rows);
    Host.redraw(State.Board);
}

void WebGame::toggleEditor() {
    Host.beginCall();
    tumblo::toggleEditor(State, Host);
    // Leaving makes the painting the start layout; entering starts from the
    // board as it is. Either way there is nothing to take back.
    Pushes = 0;
    forget();
}

void WebGame::paintAt(int x, int y) {
    Host.beginCall();
    tumblo::paintAt(State, Host, x, y);
}

void WebGame::blink() {
    Host.beginCall();
    Host.redraw(State.Board);
}

void WebGame::forget() {
    history_.clear();
    forgotten_ = false;
    origin_ = State;
}

void WebGame::remember(const Snapshot& before) {
    if (history_.size() == MaxUndo) {
        history_.erase(history_.begin());
        forgotten_ = true;
    }
    history_.push_back(before);
}

} // namespace tumblo
