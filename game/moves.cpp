#include "game/moves.h"

#include "game/rules.h"
#include "game/texts.h"

#include <algorithm>

namespace tumblo {

namespace {

bool isArrow(std::uint16_t key) {
    return key >= vk::Left && key <= vk::Down;
}

// Passes every call on to the window at once and notes each effect with the
// moment of the key it belongs to, which the key handler moves on as it goes.
class EffectNotingHost final : public GameHost {
  public:
    EffectNotingHost(GameHost& window, KeyReport& report) : window_(window), report_(report) {}

    void redraw(const TLevel& level) override { window_.redraw(level); }
    void playEffect(Effect effect) override {
        // While the board settles, the round being played is the next one the
        // report will hold.
        const int round =
            moment == EffectMoment::round ? static_cast<int>(report_.rounds.size()) : 0;
        report_.effects.push_back({effect, moment, round});
        window_.playEffect(effect);
    }
    void showMessage(const Message& message) override { window_.showMessage(message); }

    EffectMoment moment = EffectMoment::key;

  private:
    GameHost& window_;
    KeyReport& report_;
};

// Moves the moment on when the key is reported; nothing otherwise.
void reach(EffectNotingHost* noting, EffectMoment moment) {
    if (noting) {
        noting->moment = moment;
    }
}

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
    const bool met = neighbourCheck(board, state.CursorCol, state.CursorRow);
    if (met) {
        board.at(state.CursorCol, state.CursorRow) = Blank;
        state.Selected = false;
    }
    if (report) {
        const Cell landing{state.CursorCol, state.CursorRow};
        report->push = PushReport{
            {fromCol, fromRow}, landing, landing.row - fromRow, dissolvedCells(landed, board)};
    }
    if (met) {
        host.playEffect(Effect::solve);
    }
}

// The level is solved: the message, and the start layout back on the board.
// What follows (the open dialog, a panel offering the next level) is the
// front end's to decide.
void winSequence(GameState& state, GameHost& host) {
    host.redraw(state.Board);
    host.playEffect(Effect::win);
    host.showMessage({MessageId::won, WinText, WinCaption, MessageIcon::information});
    state.Board = state.StartBoard;
    host.redraw(state.Board);
}

void handleKey(GameState& state, GameHost& host, std::uint16_t key, KeyReport* report,
               EffectNotingHost* noting) {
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
        reach(noting, EffectMoment::push);
        push(state, host, fromCol, fromRow, report);
    }

    reach(noting, EffectMoment::round);
    settle(state, host, report ? &report->rounds : nullptr);
    const int stonesLeft = countStones(state.Board);
    if (report) {
        report->still = state.Board;
        report->stonesLeft = stonesLeft;
        report->won = stonesLeft == 0;
    }
    if (stonesLeft == 0) {
        reach(noting, EffectMoment::still);
        winSequence(state, host);
    }
    host.redraw(state.Board);
}

} // namespace

void pressKey(GameState& state, GameHost& host, std::uint16_t key) {
    handleKey(state, host, key, nullptr, nullptr);
}

KeyReport pressKeyAndReport(GameState& state, GameHost& host, std::uint16_t key) {
    KeyReport report;
    pressKeyAndReport(state, host, key, report);
    return report;
}

void pressKeyAndReport(GameState& state, GameHost& host, std::uint16_t key, KeyReport& report) {
    report = KeyReport{};
    report.still = state.Board;
    report.stonesLeft = countStones(state.Board);
    EffectNotingHost noting(host, report);
    handleKey(state, noting, key, &report, &noting);
}

void restart(GameState& state, GameHost& host) {
    state.Board = state.StartBoard;
    state.resetCursor();
    host.redraw(state.Board);
}

} // namespace tumblo
