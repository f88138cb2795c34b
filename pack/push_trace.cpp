#include "pack/push_trace.h"

#include "game/moves.h"

#include <algorithm>
#include <vector>

namespace tumblo {

namespace {

// Keeps every picture the key handler draws and, for every start of the
// "solve" effect, how many pictures came before it. Stops at the win.
class WatchingHost final : public GameHost {
  public:
    std::vector<TLevel> pictures;
    std::vector<std::size_t> dissolvedAfter;
    bool won = false;

    void redraw(const TLevel& level) override {
        if (!won) {
            pictures.push_back(level);
        }
    }
    void playEffect(Effect effect) override {
        won = won || effect == Effect::win;
        if (effect == Effect::solve && !won) {
            dissolvedAfter.push_back(pictures.size());
        }
    }
    void showMessage(std::string_view, std::string_view, MessageIcon) override {}
    std::optional<std::string> askOpenFileName() override { return std::nullopt; }
    std::optional<std::string> askSaveFileName() override { return std::nullopt; }
};

// The lowest row of the run of cells that are not walls below (col, row).
int floorRow(const TLevel& board, int col, int row) {
    while (row < Rows && board.at(col, row + 1) != Wall) {
        ++row;
    }
    return row;
}

// Falling never lets stones of one column pass each other or a wall, so a
// stone keeps the number of stones below it down to the next wall.
Cell followFall(const TLevel& before, const TLevel& after, Cell stone) {
    const int bottom = floorRow(before, stone.col, stone.row);
    int below = 0;
    for (int row = stone.row + 1; row <= bottom; ++row) {
        below += isStone(before.at(stone.col, row)) ? 1 : 0;
    }
    int row = bottom;
    for (int seen = 0;; --row) {
        if (isStone(after.at(stone.col, row)) && seen++ == below) {
            break;
        }
    }
    return {stone.col, row};
}

} // namespace

PushTrace tracePush(const TLevel& board, const Push& push) {
    GameState state;
    state.StartBoard = board;
    state.Board = board;
    state.CursorCol = push.col;
    state.CursorRow = push.row;
    state.Selected = true;
    WatchingHost host;
    pressKey(state, host, push.direction == Direction::left ? vk::Left : vk::Right);

    PushTrace trace;
    trace.cleared = host.won;
    trace.board = host.won ? host.pictures.back() : state.Board;
    auto rounds = host.dissolvedAfter;
    rounds.erase(std::unique(rounds.begin(), rounds.end()), rounds.end());
    trace.dissolveRounds = static_cast<int>(rounds.size());

    // The pictures: one per row of the drop, then two per settling cycle
    // (after the falls, after the dissolving), then one more.
    const Cell landing{state.CursorCol, state.CursorRow};
    const auto drop = static_cast<std::size_t>(landing.row - push.row);
    const bool metPartner = !host.dissolvedAfter.empty() && host.dissolvedAfter.front() == drop;
    if (metPartner) {
        return trace;
    }
    TLevel before = board;
    if (drop > 0) {
        before = host.pictures[drop - 1];
    } else {
        before.at(landing.col, landing.row) = board.at(push.col, push.row);
        before.at(push.col, push.row) = Blank;
    }
    Cell stone = landing;
    for (std::size_t fell = drop; fell + 2 < host.pictures.size(); fell += 2) {
        stone = followFall(before, host.pictures[fell], stone);
        before = host.pictures[fell + 1];
        if (before.at(stone.col, stone.row) == Blank) {
            return trace;
        }
    }
    trace.pushedStone = stone;
    return trace;
}

} // namespace tumblo
