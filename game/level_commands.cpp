#include "game/level_commands.h"

#include "game/level_file.h"

namespace tumblo {

void startLevel(GameState& state, const TLevel& level) {
    state.Board = level;
    state.StartBoard = state.Board;
    state.resetCursor();
}

void openLevel(GameState& state, GameHost& host) {
    const auto name = host.askOpenFileName();
    if (!name) {
        return;
    }
    const auto level = loadLevelFile(*name);
    if (!level) {
        host.showMessage(OpenFailedText, ErrorCaption, MessageIcon::error);
        return;
    }
    startLevel(state, *level);
    host.redraw(state.Board);
}

void saveLevelAs(const GameState& state, GameHost& host) {
    const auto name = host.askSaveFileName();
    if (!name) {
        return;
    }
    if (!saveLevelFile(*name, state.Board)) {
        host.showMessage(SaveFailedText, ErrorCaption, MessageIcon::error);
    }
}

} // namespace tumblo
