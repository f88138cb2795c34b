#include "game/play_session.h"

#include "game/level_commands.h"
#include "game/level_file.h"
#include "game/moves.h"
#include "game/texts.h"

#include <algorithm>

namespace tumblo {

KeyReport PlaySession::pressKey(GameHost& host, std::uint16_t key) {
    const Snapshot before = now(key);
    KeyReport report = pressKeyAndReport(state_, host, key);
    if (report.push) {
        ++pushes_;
    }
    if (report.won) {
        // The win put back the start layout: the level begins anew.
        wonPushes_ = pushes_;
        pushes_ = 0;
        forget();
    } else if (state_.Board != before.state.Board) {
        remember(before);
    }
    return report;
}

void PlaySession::restart(GameHost& host) {
    const Snapshot before = now(RestartStep);
    tumblo::restart(state_, host);
    pushes_ = 0;
    if (state_.Board != before.state.Board) {
        remember(before);
    }
}

bool PlaySession::undo(GameHost& host) {
    if (history_.empty() || state_.EditorMode) {
        return false;
    }
    state_ = history_.back().state;
    pushes_ = history_.back().pushes;
    history_.pop_back();
    if (history_.empty() && !forgotten_) {
        // Back at the start: the cursor moves before the first change go too.
        state_ = origin_;
        pushes_ = 0;
    }
    host.redraw(state_.Board);
    return true;
}

void PlaySession::startLevel(GameHost& host, const TLevel& level) {
    tumblo::startLevel(state_, level);
    startHere();
    host.redraw(state_.Board);
}

bool PlaySession::openLevelBytes(GameHost& host, std::string_view bytes) {
    if (bytes.size() > MaxLevelFileSize) {
        host.showMessage({MessageId::openFailed, OpenFailedText, ErrorCaption, MessageIcon::error});
        return false;
    }
    startLevel(host, levelFromBytes(bytes));
    return true;
}

void PlaySession::moveCursor(GameHost& host, int col, int row) {
    if (state_.Selected || state_.EditorMode) {
        return; // a picked-up stone stays under the cursor
    }
    state_.CursorCol = std::clamp(col, 1, Columns);
    state_.CursorRow = std::clamp(row, 1, Rows);
    host.redraw(state_.Board);
}

void PlaySession::startHere() {
    pushes_ = 0;
    forget();
}

void PlaySession::forget() {
    history_.clear();
    forgotten_ = false;
    origin_ = state_;
}

void PlaySession::remember(const Snapshot& before) {
    if (history_.size() == MaxUndo) {
        history_.pop_front();
        forgotten_ = true;
    }
    history_.push_back(before);
}

} // namespace tumblo
