// A play session written down and read back: the level, the position its
// history starts from, and for every step the key (or restart) and where
// the cursor stood, so that reading it plays the steps again.
#include "game/play_session.h"

#include "game/geometry.h"

namespace tumblo {

namespace {

constexpr char Magic[] = {'T', 'S', 1}; // "Tumblo session", version 1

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
    bool magic() {
        for (const char c : Magic) {
            ok_ = ok_ && byte() == static_cast<unsigned char>(c);
        }
        return ok_;
    }

  private:
    std::string_view in_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Pushes and wins are counted in whole games: far below this.
constexpr std::uint32_t MostPushes = 1U << 30;

} // namespace

std::string PlaySession::save() const {
    RecordWriter out;
    out.bytes(Magic, sizeof Magic);
    out.board(state_.StartBoard);
    out.board(origin_.Board);
    out.cursor(origin_);
    out.byte(forgotten_ ? 1 : 0);
    // The steps are played again from the position before the first one.
    const Snapshot first = history_.empty() ? now(RestartStep) : history_.front();
    out.board(first.state.Board);
    out.number(static_cast<std::uint32_t>(first.pushes));
    out.number(static_cast<std::uint32_t>(wonPushes_));
    out.byte(state_.PaletteIndex);
    out.number(static_cast<std::uint32_t>(history_.size()));
    for (const Snapshot& snapshot : history_) {
        out.byte(snapshot.step & 0xff);
        out.byte(snapshot.step >> 8);
        out.cursor(snapshot.state);
    }
    out.cursor(state_);
    return std::move(out).take();
}

bool PlaySession::restore(std::string_view bytes) {
    if (bytes.size() > MaxSavedSize) {
        return false;
    }
    RecordReader in(bytes);
    if (!in.magic()) {
        return false;
    }
    PlaySession session;
    GameState& state = session.state_;
    state.StartBoard = in.board();
    session.origin_ = state;
    session.origin_.Board = in.board();
    in.cursor(session.origin_);
    session.forgotten_ = in.flag();
    state.Board = in.board();
    session.pushes_ = in.numberUpTo(MostPushes);
    session.wonPushes_ = in.numberUpTo(MostPushes);
    state.PaletteIndex = in.byte();
    const int steps = in.numberUpTo(MaxUndo);
    if (!in.ok() || state.PaletteIndex >= PaletteEntries) {
        return false;
    }
    NullHost quiet;
    for (int i = 0; i < steps; ++i) {
        const int low = in.byte();
        const auto step = static_cast<std::uint16_t>(low | in.byte() << 8);
        in.cursor(state);
        if (!in.ok()) {
            return false;
        }
        const std::size_t before = session.history_.size();
        const bool won = step == RestartStep ? (session.restart(quiet), false)
                                             : session.pressKey(quiet, step).won;
        // Every step recorded changed the board, and none won: a win starts
        // the level over without history.
        if (won || session.history_.size() != before + 1) {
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
