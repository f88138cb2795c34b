#include "web/host/web_game.h"

#include "editor/editor.h"
#include "game/key_steps.h"

#include "game/level_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tumblo {

namespace {

void copyCells(CellCode (&to)[CellCount], const TLevel& from) {
    std::memcpy(to, from.cells.data(), CellCount);
}

void writeStep(ViewStep& to, const KeyStep& step) {
    to.kind = static_cast<std::int32_t>(step.kind);
    std::uint8_t* item = to.items;
    const auto put = [&](int a, int b, int c, int d) {
        *item++ = static_cast<std::uint8_t>(a);
        *item++ = static_cast<std::uint8_t>(b);
        *item++ = static_cast<std::uint8_t>(c);
        *item++ = static_cast<std::uint8_t>(d);
    };
    for (const Move& move : step.moves) {
        put(move.from.col, move.from.row, move.to.col, move.to.row);
    }
    for (const Cell& cell : step.dissolved) {
        put(cell.col, cell.row, 0, 0);
    }
    to.count = static_cast<std::int32_t>(step.moves.size() + step.dissolved.size());
    copyCells(to.board, step.board);
}

} // namespace

void WebGame::begin() {
    host_.beginCall();
    before_ = session_.state().Board;
}

const PageView& WebGame::finish(bool done, const KeyReport* report) {
    const GameState& state = session_.state();
    copyCells(view_.picture, host_.Picture);
    copyCells(view_.messagePicture, host_.MessagePicture);
    copyCells(view_.before, before_);
    view_.phase = host_.PicturePhase;
    view_.cursorCol = state.CursorCol;
    view_.cursorRow = state.CursorRow;
    view_.selected = state.Selected ? 1 : 0;
    view_.editorMode = state.EditorMode ? 1 : 0;
    view_.paletteIndex = state.PaletteIndex;
    view_.stonesLeft = countStones(state.Board);
    view_.pushes = session_.pushes();
    view_.wonPushes = session_.wonPushes();
    view_.undoCount = static_cast<std::int32_t>(session_.undoCount());
    view_.message = static_cast<std::int32_t>(host_.ShownMessage);
    view_.pushed = report && report->push ? 1 : 0;
    view_.done = done ? 1 : 0;
    view_.effectCount =
        static_cast<std::int32_t>(std::min<std::size_t>(host_.Effects.size(), MaxViewEffects));
    for (int i = 0; i < view_.effectCount; ++i) {
        view_.effects[i] = static_cast<std::int32_t>(host_.Effects[static_cast<std::size_t>(i)]);
    }
    view_.stepCount = 0;
    if (report) {
        for (const KeyStep& step : keySteps(before_, *report)) {
            if (view_.stepCount < MaxViewSteps) {
                writeStep(view_.steps[view_.stepCount++], step);
            }
        }
    }
    return view_;
}

const PageView& WebGame::pressKey(std::uint16_t key) {
    begin();
    const KeyReport report = session_.pressKey(host_, key);
    return finish(true, &report);
}

const PageView& WebGame::restart() {
    begin();
    session_.restart(host_);
    return finish(true);
}

const PageView& WebGame::undo() {
    begin();
    return finish(session_.undo(host_));
}

const PageView& WebGame::startLevel(const TLevel& level) {
    begin();
    session_.startLevel(host_, level);
    return finish(true);
}

const PageView& WebGame::openLevelBytes(std::string_view bytes) {
    begin();
    if (bytes.size() <= MaxLevelFileSize && !holdsLevel(bytes)) {
        host_.showMessage({MessageId::notALevel, {}, {}, MessageIcon::error});
        return finish(false);
    }
    return finish(session_.openLevelBytes(host_, bytes));
}

const PageView& WebGame::moveCursor(int col, int row) {
    begin();
    session_.moveCursor(host_, col, row);
    return finish(true);
}

const PageView& WebGame::toggleEditor() {
    begin();
    if (!session_.state().EditorMode) {
        beforeEditor_ = session_;
        tumblo::toggleEditor(session_.state(), host_);
    } else if (beforeEditor_ && beforeEditor_->state().Board == session_.state().Board) {
        // Nothing painted: back to the level as it was.
        const std::int32_t palette = session_.state().PaletteIndex;
        session_ = *std::exchange(beforeEditor_, std::nullopt);
        session_.state().PaletteIndex = palette;
        host_.redraw(session_.state().Board);
    } else {
        // The painting becomes the start layout of a level of its own.
        tumblo::toggleEditor(session_.state(), host_);
        session_.startHere();
        beforeEditor_.reset();
    }
    return finish(true);
}

const PageView& WebGame::paintAt(int x, int y) {
    begin();
    tumblo::paintAt(session_.state(), host_, x, y);
    return finish(true);
}

std::string WebGame::saveSession() const {
    return session_.state().EditorMode ? std::string() : session_.save();
}

const PageView& WebGame::restoreSession(std::string_view bytes) {
    begin();
    const bool restored = session_.restore(bytes);
    if (restored) {
        beforeEditor_.reset();
        host_.redraw(session_.state().Board);
    }
    return finish(restored);
}

const PageView& WebGame::blink() {
    begin();
    host_.redraw(session_.state().Board);
    return finish(true);
}

} // namespace tumblo
