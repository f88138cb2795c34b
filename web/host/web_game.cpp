/*
 * Turns each session outcome into the flat PageView the page reads: boards, cursor, counters,
 * effects, the spoken sentence and the animation stages, each list cut to the room the view has.
 * Play and restore both end in show, which rewrites the single view in place, so the reference it
 * returns holds only until the next call.
 */
#include "web/host/web_game.h"

#include "game/speech.h"

#include <algorithm>
#include <cstring>

namespace tumblo {

namespace {

void copyCells(CellCode (&to)[CellCount], const TLevel& from) {
    std::memcpy(to, from.cells.data(), CellCount);
}

// Each item is four bytes, moves first and then dissolved cells, so a step of 2 moves and 3
// dissolved cells writes 20 bytes and a count of 5.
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

const PageView& WebGame::play(const Command& command) {
    return show(session_.play(command));
}

const PageView& WebGame::show(const Outcome& outcome) {
    const GameState& state = outcome.state;
    copyCells(view_.board, state.Board);
    copyCells(view_.before, outcome.before);
    copyCells(view_.messageBoard, outcome.messageBoard);
    view_.cursorCol = state.CursorCol;
    view_.cursorRow = state.CursorRow;
    view_.selected = state.Selected ? 1 : 0;
    view_.editorMode = state.EditorMode ? 1 : 0;
    view_.paletteIndex = state.PaletteIndex;
    view_.editCol = outcome.editorCursor ? outcome.editorCursor->col : 0;
    view_.editRow = outcome.editorCursor ? outcome.editorCursor->row : 0;
    view_.stonesLeft = outcome.stonesLeft;
    view_.pushes = outcome.pushes;
    view_.wonPushes = outcome.wonPushes;
    view_.undoDepth = static_cast<std::int32_t>(outcome.undoDepth);
    view_.message = static_cast<std::int32_t>(outcome.message);
    view_.done = outcome.done ? 1 : 0;
    view_.pushed = outcome.facts.push ? 1 : 0;
    view_.won = outcome.facts.won ? 1 : 0;

    // Effects past MaxViewEffects are dropped, not wrapped; the count reports only those written.
    view_.effectCount =
        static_cast<std::int32_t>(std::min<std::size_t>(outcome.effects.size(), MaxViewEffects));
    for (int i = 0; i < view_.effectCount; ++i) {
        const StagedEffect& effect = outcome.effects[static_cast<std::size_t>(i)];
        view_.effects[i] = {static_cast<std::int32_t>(effect.effect), effect.stage};
    }

    const std::string said = sentence(outcome, *words_, Listener::grid);
    // The sentence is cut at MaxSentenceBytes bytes and is read by its length, not terminated.
    view_.sentenceLength =
        static_cast<std::int32_t>(std::min<std::size_t>(said.size(), MaxSentenceBytes));
    std::memcpy(view_.sentence, said.data(), static_cast<std::size_t>(view_.sentenceLength));

    // Stages past MaxViewSteps are skipped; stages of an earlier call beyond the new count stay in
    // memory but lie past stepCount.
    view_.stepCount = 0;
    for (const KeyStep& step : outcome.stages) {
        if (view_.stepCount < MaxViewSteps) {
            writeStep(view_.steps[view_.stepCount++], step);
        }
    }
    return view_;
}

std::string WebGame::saveSession() const {
    return session_.state().EditorMode ? std::string() : session_.save();
}

const PageView& WebGame::restoreSession(std::string_view bytes) {
    const bool restored = session_.restore(bytes);
    // The standing outcome describes the session as it now is; done reports whether the bytes were
    // taken.
    Outcome standing = session_.standing();
    standing.done = restored;
    return show(standing);
}

} // namespace tumblo
