// A play session written down and read back: the level, the position its
// history starts from, the pushes of its last win, and for every step the
// key (or restart) and where the cursor stood, so that reading it plays the
// steps again.
#include "game/play_session.h"

#include "game/geometry.h"

namespace tumblo {

namespace {

// "Tumblo session" and its version: 2 adds the pushes of the last win; a
// record of version 1 (kept by an earlier page) reads without them.
constexpr char Magic[] = {'T', 'S'};
constexpr int Version = 2;

class RecordWriter {
  public:
    void bytes(const void* data, std::size_t size) {
        out_.append(static_cast<const char*>(data), size);
    }
    void byte(int value) { out_.push_back(static_cast<char>(value)); }
    void number(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            byte(static_cast<int>((value >> shift) & 0xff));
        }
    }
    void board(const TLevel& level) { bytes(level.cells.data(), level.cells.size()); }
    void cursor(const GameState& state) {
        byte(state.CursorCol);
        byte(state.CursorRow);
        byte(state.Selected ? 1 : 0);
    }
    void push(const LinkPush& push) {
        byte(((push.row - 1) * Columns + push.col - 1) * 2 + (push.right ? 1 : 0));
    }

    std::string take() && { return std::move(out_); }

  private:
    std::string out_;
};

// Reads what RecordWriter wrote; any read past the end, or a value out of
// its range, leaves it failed.
class RecordReader {
  public:
    explicit RecordReader(std::string_view in) : in_(in) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == in_.size(); }

    int byte() {
        if (at_ >= in_.size()) {
            ok_ = false;
            return 0;
        }
        return static_cast<unsigned char>(in_[at_++]);
    }
    std::uint32_t number() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= static_cast<std::uint32_t>(byte()) << shift;
        }
        return value;
    }
    int numberUpTo(std::uint32_t most) {
        const std::uint32_t value = number();
        ok_ = ok_ && value <= most;
        return ok_ ? static_cast<int>(value) : 0;
    }
    bool flag() {
        const int value = byte();
        ok_ = ok_ && value <= 1;
        return value == 1;
    }
    TLevel board() {
        TLevel level;
        for (CellCode& cell : level.cells) {
            cell = static_cast<CellCode>(byte());
        }
        return level;
    }
    void cursor(GameState& state) {
        state.CursorCol = byte();
        state.CursorRow = byte();
        state.Selected = flag();
        ok_ = ok_ && state.CursorCol >= 1 && state.CursorCol <= Columns && state.CursorRow >= 1 &&
              state.CursorRow <= Rows;
    }
    // The version of the record, or 0 when it is none of ours.
    int magic() {
        for (const char c : Magic) {
            ok_ = ok_ && byte() == static_cast<unsigned char>(c);
        }
        const int version = byte();
        return ok_ && version >= 1 && version <= Version ? version : 0;
    }
    // A push as a link's solution writes it: its cell times two, plus one
    // for a push to the right.
    LinkPush push() {
        const int code = byte();
        ok_ = ok_ && code < 2 * CellCount;
        return {code / 2 % Columns + 1, code / 2 / Columns + 1, code % 2 == 1};
    }

  private:
    std::string_view in_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Pushes and wins are counted in whole games: far below this.
constexpr std::uint32_t MostPushes = 1U << 30;

// Whether `pushes`, played from the start of `level`, win it with the last.
bool winsFromTheStart(const TLevel& level, const std::vector<LinkPush>& pushes) {
    PlaySession replay;
    replay.play(command::StartLevel{level});
    for (std::size_t i = 0; i < pushes.size(); ++i) {
        const Outcome pushed =
            replay.play(command::Push{pushes[i].col, pushes[i].row, pushes[i].right});
        if (!pushed.done || pushed.facts.won != (i + 1 == pushes.size())) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string PlaySession::save() const {
    RecordWriter out;
    out.bytes(Magic, sizeof Magic);
    out.byte(Version);
    out.board(game_.state.StartBoard);
    out.board(game_.origin.Board);
    out.cursor(game_.origin);
    out.byte(game_.forgotten ? 1 : 0);
    // The steps are played again from the position before the first one.
    const Snapshot first = game_.history.empty() ? now(RestartStep) : game_.history.front();
    out.board(first.state.Board);
    out.number(static_cast<std::uint32_t>(first.pushes));
    out.number(static_cast<std::uint32_t>(game_.wonPushes));
    out.number(static_cast<std::uint32_t>(game_.wonSolution.size()));
    for (const LinkPush& push : game_.wonSolution) {
        out.push(push);
    }
    out.byte(game_.state.PaletteIndex);
    out.number(static_cast<std::uint32_t>(game_.history.size()));
    for (const Snapshot& snapshot : game_.history) {
        out.byte(snapshot.step & 0xff);
        out.byte(snapshot.step >> 8);
        out.cursor(snapshot.state);
    }
    out.cursor(game_.state);
    return std::move(out).take();
}

bool PlaySession::restore(std::string_view bytes) {
    if (bytes.size() > MaxSavedSize) {
        return false;
    }
    RecordReader in(bytes);
    const int version = in.magic();
    if (version == 0) {
        return false;
    }
    PlaySession session;
    Game& game = session.game_;
    GameState& state = game.state;
    state.StartBoard = in.board();
    game.origin = state;
    game.origin.Board = in.board();
    in.cursor(game.origin);
    game.forgotten = in.flag();
    state.Board = in.board();
    game.pushes = in.numberUpTo(MostPushes);
    game.wonPushes = in.numberUpTo(MostPushes);
    if (version >= 2) {
        const int solved = in.numberUpTo(MaxLinkPushes);
        for (int i = 0; i < solved && in.ok(); ++i) {
            game.wonSolution.push_back(in.push());
        }
    }
    state.PaletteIndex = in.byte();
    const int steps = in.numberUpTo(MaxUndo);
    if (!in.ok() || state.PaletteIndex >= PaletteEntries) {
        return false;
    }
    // A win's pushes are kept only as the win they were: every one a push,
    // the last one the win, from the level's start.
    if (!game.wonSolution.empty() &&
        (game.wonSolution.size() != static_cast<std::size_t>(game.wonPushes) ||
         !winsFromTheStart(state.StartBoard, game.wonSolution))) {
        return false;
    }
    for (int i = 0; i < steps; ++i) {
        const int low = in.byte();
        const auto step = static_cast<std::uint16_t>(low | in.byte() << 8);
        in.cursor(state);
        if (!in.ok()) {
            return false;
        }
        const std::size_t before = game.history.size();
        const Command command =
            step == RestartStep ? Command(command::Restart{}) : Command(command::Key{step});
        // Every step recorded changed the board, and none won: a win starts
        // the level over without history.
        if (session.play(command).facts.won || game.history.size() != before + 1) {
            return false;
        }
    }
    in.cursor(state);
    if (!in.ok() || !in.atEnd()) {
        return false;
    }
    *this = std::move(session);
    return true;
}

} // namespace tumblo
