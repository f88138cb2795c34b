// Opens any bytes as a level file, then plays them through a play session:
// key presses, taps, swipes, a solution's pushes, undo, restarts, the editor
// with its mouse and its keys, the session saved and read back, a save and
// an open of what was saved.
//
// Input: the level file, then N action bytes, then one byte B with N = B
// mod 33 (at most 32 actions keep a run short). Each action byte is a
// command; taps, swipes, pushes, mouse presses and editor keys take their
// cell, point or key from the action bytes after it.
//
// After each command the session must tell the truth: the solution so far,
// played again from the level's start, gives the board as it stands (or,
// after a win, wins), and a session saved reads back as the same.

#include "editor/editor_keys.h"
#include "game/level_file.h"
#include "game/moves.h"
#include "game/play_session.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tumblo;

namespace {

class Actions {
  public:
    Actions(const std::uint8_t* at, const std::uint8_t* end) : at_(at), end_(end) {}
    bool more() const { return at_ < end_; }
    std::uint8_t next() { return more() ? *at_++ : 0; }
    // A column or row a little beyond the grid on either side.
    int col() { return next() % (Columns + 2); }
    int row() { return next() % (Rows + 2); }

  private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
};

Command commandOf(std::uint8_t code, Actions& actions) {
    switch (code % 8) {
    case 0:
    case 1:
    case 2:
    case 3:
        return command::Key{static_cast<std::uint16_t>(vk::Left + code % 8)};
    case 4:
        return command::Key{vk::Space};
    case 5:
        break;
    case 6:
        return command::Restart{};
    default:
        if ((code & 8) != 0) {
            return command::ToggleEditor{(code & 16) != 0};
        }
        // Every even point of the drawing area and a little beyond.
        return command::Paint{actions.next() * 2, actions.next() * 2};
    }
    switch (code >> 3) {
    case 24:
        return command::Undo{};
    case 25:
        return command::Tap{actions.col(), actions.row()};
    case 26:
        return command::Swipe{actions.col(), actions.row(), (code & 1) != 0};
    case 27:
        return command::Push{actions.col(), actions.row(), (actions.next() & 1) != 0};
    case 28: {
        const std::uint8_t key = actions.next();
        if (const auto editor = editorKey(key, actions.next())) {
            return *editor;
        }
        return command::Key{key};
    }
    default:
        // Any other key, also in the range of the meaningful ones.
        return command::Key{static_cast<std::uint16_t>(code >> 3)};
    }
}

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

// The solution so far, from the level's start, ends where the game stands.
void checkSolution(const Outcome& outcome) {
    if (!outcome.solutionComplete || outcome.state.EditorMode) {
        return;
    }
    PlaySession replay;
    replay.play(command::StartLevel{outcome.state.StartBoard});
    bool won = false;
    for (const LinkPush& push : outcome.solution) {
        check(!won);
        const Outcome pushed = replay.play(command::Push{push.col, push.row, push.right});
        check(pushed.done);
        won = pushed.facts.won;
    }
    if (!won && outcome.facts.won) {
        // Won without a push: by settling alone, at the first key.
        won = replay.play(command::Key{255}).facts.won;
        check(won && outcome.solution.empty());
    }
    check(won == outcome.facts.won);
    if (!won) {
        // The first key after an open settles the board: so does the replay.
        replay.play(command::Key{255});
        PlaySession settled;
        settled.play(command::StartLevel{outcome.state.Board});
        settled.play(command::Key{255});
        check(replay.state().Board == settled.state().Board);
    }
}

void checkSaved(const PlaySession& session) {
    if (session.state().EditorMode) {
        return; // no game is kept while a level is painted
    }
    PlaySession restored;
    check(restored.restore(session.save()));
    check(restored.state().Board == session.state().Board);
    check(restored.state().StartBoard == session.state().StartBoard);
    check(restored.state().CursorCol == session.state().CursorCol);
    check(restored.state().Selected == session.state().Selected);
    check(restored.pushes() == session.pushes());
    check(restored.undoDepth() == session.undoDepth());
    check(restored.wonSolution() == session.wonSolution());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t MaxActions = 32;
    const std::size_t actionCount =
        size == 0 ? 0 : std::min<std::size_t>(data[size - 1] % (MaxActions + 1), size - 1);
    const std::size_t fileSize = size == 0 ? 0 : size - 1 - actionCount;
    const std::string_view file(reinterpret_cast<const char*>(data), fileSize);

    PlaySession session;
    session.play(command::OpenLevel{std::string(file)});

    Actions actions(data + fileSize, data + fileSize + actionCount);
    while (actions.more()) {
        const Outcome outcome = session.play(commandOf(actions.next(), actions));
        checkSolution(outcome);
    }
    checkSaved(session);

    // A saved board opens as the same board: no cell ever holds the CR or
    // Ctrl-Z that would break its file.
    const TLevel board = session.state().Board;
    const auto saved = levelFileBytes(board);
    TLevel reopened = TLevel::blank();
    readLevel(std::string_view(saved.data(), saved.size()), reopened);
    check(reopened == board);
    return 0;
}
