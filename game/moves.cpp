#include "game/moves.h"

#include "game/level_commands.h"
#include "game/rules.h"
#include "game/texts.h"

#include <algorithm>

namespace tumblo {

namespace {

bool isArrow(std::uint16_t key) {
    return key >= vk::Left && key <= vk::Down;
}

// Passes every call on to the window at once and notes the effects.
class EffectNotingHost final : public GameHost {
  public:
    EffectNotingHost(GameHost& window, std::vector<Effect>& effects)
        : window_(window), effects_(effects) {}

    void redraw(const TLevel& level) override { window_.redraw(level); }
    void playEffect(Effect effect) override {
        effects_.push_back(effect);
        window_.playEffect(effect);
    }
    void showMessage(const Message& message) override { window_.showMessage(message); }
    std::optional<std::string> askOpenFileName() override { return window_.askOpenFileName(); }
    std::optional<std::string> askSaveFileName() override { return window_.askSaveFileName(); }
    LevelFileRead readLevelFile(const std::string& name) override {
        return window_.readLevelFile(name);
    }
    std::error_code writeLevelFile(const std::string& name, std::string_view bytes) override {
        return window_.writeLevelFile(name, bytes);
    }

  private:
    GameHost& window_;
    std::vector<Effect>& effects_;
};

// The picked-up stone moves one column into the blank under the cursor,
// drops row by row with the cursor riding along, and then meets its
// neighbours.
void push(GameState& state, GameHost& host, int fromCol, int fromRow, KeyReport* report) {
    TLevel& board = state.Board;
    if (board.at(state.CursorCol, state.CursorRow) != Blank) {
        state.CursorCol = fromCol; // refused: something is in the way
        return;
    }
    board.at(state.CursorCol, state.CursorRow) = board.at(fromCol, fromRow);
    board.at(fromCol, fromRow) = Blank;

    while (state.CursorRow < Rows && board.at(state.CursorCol, state.CursorRow + 1) == Blank) {
        board.at(state.CursorCol, state.CursorRow + 1) = board.at(state.CursorCol, state.CursorRow);
        board.at(state.CursorCol, state.CursorRow) = Blank;
        ++state.CursorRow;
        host.redraw(board);
    }

    const TLevel landed = board;
    if (neighbourCheck(board, state.CursorCol, state.CursorRow)) {
        board.at(state.CursorCol, state.CursorRow) = Blank;
        state.Selected = false;
        host.playEffect(Effect::solve);
    }
    if (report) {
        const Cell landing{state.CursorCol, state.CursorRow};
        report->push = PushReport{
            {fromCol, fromRow}, landing, landing.row - fromRow, dissolvedCells(landed, board)};
    }
}

void winSequence(GameState& state, GameHost& host) {
    host.redraw(state.Board);
    host.playEffect(Effect::win);
    host.showMessage({MessageId::won, WinText, WinCaption, MessageIcon::information});
    state.Board = state.StartBoard;
    host.redraw(state.Board);
    openLevel(state, host);
}

void handleKey(GameState& state, GameHost& host, std::uint16_t key, KeyReport* report) {
    if (state.EditorMode) {
        return;
    }
    if (key == vk::Space) {
        state.Selected =
            !state.Selected && isStone(state.Board.at(state.CursorCol, state.CursorRow));
    }
    const int fromCol = state.CursorCol;
    const int fromRow = state.CursorRow;
    if (isArrow(key)) {
        host.playEffect(Effect::move);
    }
    if (!state.Selected) {
        state.CursorRow += (key == vk::Down) - (key == vk::Up);
    }
    state.CursorCol += (key == vk::Right) - (key == vk::Left);
    state.CursorCol = std::clamp(state.CursorCol, 1, Columns);
    state.CursorRow = std::clamp(state.CursorRow, 1, Rows);

    if (state.Selected && state.CursorCol != fromCol) {
        push(state, host, fromCol, fromRow, report);
    }

    settle(state, host, report ? &report->rounds : nullptr);
    const int stonesLeft = countStones(state.Board);
    if (report) {
        report->still = state.Board;
        report->stonesLeft = stonesLeft;
        report->won = stonesLeft == 0;
    }
    if (stonesLeft == 0) {
        winSequence(state, host);
    }
    host.redraw(state.Board);
}

} // namespace

void pressKey(GameState& state, GameHost& host, std::uint16_t key) {
    handleKey(state, host, key, nullptr);
}

KeyReport pressKeyAndReport(GameState& state, GameHost& host, std::uint16_t key) {
    KeyReport report;
    report.still = state.Board;
    report.stonesLeft = countStones(state.Board);
    EffectNotingHost noting(host, report.effects);
    handleKey(state, noting, key, &report);
    return report;
}

void restart(GameState& state, GameHost& host) {
    state.Board = state.StartBoard;
    state.resetCursor();
    host.redraw(state.Board);
}

} // namespace tumblo
