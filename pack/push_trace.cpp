/*
 * Plays one push through the game's runner and sums up its report: whether the board cleared, the
 * still board, how many rounds dissolved stones, and where the pushed stone ends up. The
 * restricted search uses this to spot chain reactions and to follow the pushed stone between
 * pushes.
 */
#include "pack/push_trace.h"

#include <algorithm>

namespace tumblo {

namespace {

bool contains(const std::vector<Cell>& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Where the pushed stone rests when the board is still; nothing when it
// dissolved on the way.
std::optional<Cell> followPushedStone(const KeyReport& report) {
    // When the push itself dissolved stones, the pushed stone is among them.
    if (!report.push || !report.push->dissolved.empty()) {
        return std::nullopt;
    }
    // From its landing cell, each settling round moves the stone down when a fall in its column
    // starts at its row; the dissolve check comes after that round's falls.
    Cell stone = report.push->landing;
    for (const SettleRound& round : report.rounds) {
        for (const Fall& fall : round.fell) {
            if (fall.col == stone.col && fall.fromRow == stone.row) {
                stone.row = fall.toRow;
                break;
            }
        }
        if (contains(round.dissolved, stone)) {
            return std::nullopt;
        }
    }
    return stone;
}

} // namespace

PushTrace tracePush(const TLevel& board, const Push& push) {
    const KeyReport report = PushRunner().play(board, push);
    PushTrace trace;
    trace.cleared = report.won;
    trace.board = report.still;
    // A stone meeting its partner plus one later settling round that dissolves stones gives 2, a
    // chain reaction; a push with no partner but one dissolving round gives 1.
    const bool metPartner = report.push && !report.push->dissolved.empty();
    trace.dissolveRounds = (metPartner ? 1 : 0) +
                           static_cast<int>(std::count_if(
                               report.rounds.begin(), report.rounds.end(),
                               [](const SettleRound& round) { return !round.dissolved.empty(); }));
    trace.pushedStone = followPushedStone(report);
    return trace;
}

} // namespace tumblo
