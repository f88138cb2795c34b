#pragma once

#include "game/command.h"
#include "game/game_host.h"
#include "game/game_state.h"
#include "game/level_code.h"
#include "game/outcome.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumblo {

// A level as a player plays it, the one place where a game is played: every
// front end and the server hand it commands (game/command.h) and draw,
// sound and say what each Outcome tells. It keeps the game's state under the
// game's own rules and what a front end may offer on top of them: undo of
// every key that changed the board, back to the level's start (restart
// included), the count of pushes since the start and of the last win, and
// the solution so far, read from that history.
class PlaySession {
  public:
    // The most steps that can be taken back; older ones are forgotten.
    static constexpr std::size_t MaxUndo = 20000;
    // The most bytes `save` writes: the level, where its history starts, the
    // last win's pushes, and a few bytes a step.
    static constexpr std::size_t MaxSavedSize = 3 * CellCount + 28 + MaxLinkPushes + 5 * MaxUndo;

    // Does what `command` asks, calling the window at the rules' fixed
    // points as it goes (the desktop shows each picture at once), and tells
    // what it did.
    Outcome play(const Command& command, GameHost& host);
    // The same for a front end that draws from the outcome alone.
    Outcome play(const Command& command);
    // Where the game stands, as an outcome of no command (after restore,
    // say).
    Outcome standing() const;
    // The outcome of the command being played, as far as it has gone, for a
    // window that shows each message as it comes: when the win's message
    // shows, it holds what the winning key did and that it won. Nothing
    // between commands.
    const Outcome* playing() const;

    // The session in a few bytes: the level, the position and every step
    // that can be taken back, for a front end that keeps it across visits.
    std::string save() const;
    // The session `bytes` hold, as save wrote it: its steps (and the pushes
    // of its last win) are played again through the rules, so only a
    // session the rules can give is taken. Anything else (a stranger's
    // bytes, a cut or altered record) is refused and the session stays as
    // it was.
    bool restore(std::string_view bytes);

    const GameState& state() const { return game_.state; }
    // The window's own fields: the desktop keeps the game's state in the
    // session and names it as its fields.
    GameState& state() { return game_.state; }
    // The cell the editor's keys paint, once one of them was pressed.
    std::optional<Cell> editorCursor() const { return editorCursor_; }
    int pushes() const { return game_.pushes; }
    // The pushes that solved the level the last time it was won, and which.
    int wonPushes() const { return game_.wonPushes; }
    const std::vector<LinkPush>& wonSolution() const { return game_.wonSolution; }
    std::size_t undoDepth() const { return game_.history.size(); }

  private:
    // The position before a step that changed the board, and the step: a
    // key, or RestartStep.
    struct Snapshot {
        GameState state;
        int pushes = 0;
        std::uint16_t step = 0;
    };
    static constexpr std::uint16_t RestartStep = 0;
    // A key that means nothing to the game: it only settles, counts and redraws.
    static constexpr std::uint16_t OtherKey = 255;

    // Everything a level played keeps, so that leaving the editor without a
    // change can give it back whole.
    struct Game {
        GameState state;
        int pushes = 0;
        int wonPushes = 0;
        std::vector<LinkPush> wonSolution;
        std::deque<Snapshot> history;
        // Where the level started, which undo returns to in the end, unless
        // the oldest steps have been forgotten.
        GameState origin;
        bool forgotten = false;
    };

    struct Call;
    void run(Call& call, const Command& command);
    void key(Call& call, std::uint16_t code);
    void tap(Call& call, const command::Tap& tap);
    void swipe(Call& call, const command::Swipe& swipe);
    void push(Call& call, const command::Push& push);
    void restart(Call& call);
    void undo(Call& call);
    void open(Call& call, const command::OpenLevel& open);
    void startLevel(Call& call, const TLevel& level);
    void toggleEditor(Call& call, const command::ToggleEditor& toggle);
    void paint(Call& call, int x, int y);
    void editorKey(Call& call, const command::EditorKey& key);
    void moveCursor(Call& call, int col, int row);
    void finish(Call& call) const;

    Snapshot now(std::uint16_t step) const { return {game_.state, game_.pushes, step}; }
    void remember(const Snapshot& before);
    // A level of its own begins where the board stands: no pushes, no win,
    // no history.
    void beginLevel();
    // No history: the level starts here.
    void forget();
    // The pushes since the level's start or its last restart, read from the
    // history; `complete` false when the oldest were forgotten or there are
    // more than a link holds.
    std::vector<LinkPush> pushesSoFar(bool& complete) const;

    Game game_;
    const Call* playing_ = nullptr;
    // The level as it was when the editor was entered.
    std::optional<Game> beforeEditor_;
    std::optional<Cell> editorCursor_;
};

} // namespace tumblo
