#include "game/play_session.h"

#include "game/editor_mode.h"
#include "game/geometry.h"
#include "game/level_commands.h"
#include "game/level_file.h"
#include "game/moves.h"
#include "game/rules.h"
#include "game/texts.h"
#include "game/wording.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace tumblo {

namespace {

bool onGrid(int col, int row) {
    return col >= 1 && col <= Columns && row >= 1 && row <= Rows;
}

// How much a key's act says: a push (or its refusal) outweighs the pick-up
// and put-down around it, so a tap or a solution's push that takes several
// keys is told by what mattered.
int weight(Act act) {
    return act == Act::pushed || act == Act::blocked ? 2 : 1;
}

} // namespace

// One command on its way: passes every call on to the window and notes the
// message and the board it was shown over, the stages and effects of the
// keys, and what the command did.
struct PlaySession::Call final : GameHost {
    Call(GameHost& window, const TLevel& board) : window_(window), shown_(board) {
        outcome.before = board;
        outcome.messageBoard = board;
    }

    void redraw(const TLevel& level) override {
        shown_ = level;
        window_.redraw(level);
    }
    void playEffect(Effect effect) override { window_.playEffect(effect); }
    void showMessage(const Message& message) override {
        outcome.message = message.id;
        outcome.messageBoard = shown_;
        if (message.id == MessageId::won && pressing) {
            // The window may tell of the win as its box shows: what the key
            // did is known by now.
            tellKey(*pressing);
            outcome.facts.won = true;
            outcome.state = *pressing->state;
            outcome.stonesLeft = 0;
        }
        window_.showMessage(message);
    }

    // A key on its way through the rules.
    struct Pressing {
        const GameState* before = nullptr;
        const GameState* state = nullptr;
        std::uint16_t code = 0;
        const KeyReport* report = nullptr;
    };
    std::optional<Pressing> pressing;

    // What a key did, told from the state it started from, the one it left
    // and its report.
    void tellKey(const Pressing& key) {
        const GameState& before = *key.before;
        const GameState& state = *key.state;
        const KeyReport& report = *key.report;
        const CellCode held =
            before.Selected ? before.Board.at(before.CursorCol, before.CursorRow) : Blank;
        const bool sideways = key.code == vk::Left || key.code == vk::Right;
        int settled = 0;
        for (const SettleRound& round : report.rounds) {
            settled += static_cast<int>(round.dissolved.size());
        }
        if (report.push) {
            const PushReport& moved = *report.push;
            tell(Act::pushed, held);
            outcome.facts.push = PushFacts{held,
                                           moved.from,
                                           moved.landing,
                                           moved.landing.col > moved.from.col,
                                           moved.droppedRows,
                                           static_cast<int>(moved.dissolved.size()),
                                           settled};
        } else if (before.Selected && sideways) {
            tell(Act::blocked, held);
        } else if (key.code == vk::Space && state.Selected) {
            tell(Act::pickedUp, state.Board.at(state.CursorCol, state.CursorRow));
        } else if (key.code == vk::Space && before.Selected) {
            tell(Act::putDown, held);
        }
        if (!report.push) {
            outcome.facts.settledDissolved = settled;
        }
    }

    // The stages of one more key, after those of the keys before it.
    void add(KeyStages stages) {
        const int offset = static_cast<int>(outcome.stages.size());
        for (KeyStep& step : stages.steps) {
            outcome.stages.push_back(std::move(step));
        }
        for (const StagedEffect& effect : stages.effects) {
            outcome.effects.push_back({effect.effect, effect.stage + offset});
        }
    }

    void tell(Act act, CellCode stone = Blank) {
        if (outcome.facts.act == Act::none || weight(act) >= weight(outcome.facts.act)) {
            outcome.facts.act = act;
            outcome.facts.stone = stone;
        }
    }

    // A win ends the command: the level has started over.
    bool won() const { return outcome.facts.won; }

    Outcome outcome;

  private:
    GameHost& window_;
    TLevel shown_;
};

Outcome PlaySession::play(const Command& command, GameHost& host) {
    Call call(host, game_.state.Board);
    const Call* const outer = std::exchange(playing_, &call);
    run(call, command);
    playing_ = outer;
    finish(call);
    return std::move(call.outcome);
}

const Outcome* PlaySession::playing() const {
    return playing_ != nullptr ? &playing_->outcome : nullptr;
}

Outcome PlaySession::play(const Command& command) {
    NullHost quiet;
    return play(command, quiet);
}

Outcome PlaySession::standing() const {
    NullHost quiet;
    Call call(quiet, game_.state.Board);
    finish(call);
    return std::move(call.outcome);
}

void PlaySession::run(Call& call, const Command& command) {
    std::visit(
        [&](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, command::Key>) {
                // Code 0 marks a restart in the history; as a key it is any
                // other key, which settles, counts and redraws.
                key(call, c.code == RestartStep ? OtherKey : c.code);
            } else if constexpr (std::is_same_v<C, command::Tap>) {
                tap(call, c);
            } else if constexpr (std::is_same_v<C, command::Swipe>) {
                swipe(call, c);
            } else if constexpr (std::is_same_v<C, command::Push>) {
                push(call, c);
            } else if constexpr (std::is_same_v<C, command::Restart>) {
                restart(call);
            } else if constexpr (std::is_same_v<C, command::Undo>) {
                undo(call);
            } else if constexpr (std::is_same_v<C, command::OpenLevel>) {
                open(call, c);
            } else if constexpr (std::is_same_v<C, command::StartLevel>) {
                startLevel(call, c.level);
            } else if constexpr (std::is_same_v<C, command::ToggleEditor>) {
                toggleEditor(call, c);
            } else if constexpr (std::is_same_v<C, command::Paint>) {
                paint(call, c.x, c.y);
            } else {
                static_assert(std::is_same_v<C, command::EditorKey>);
                editorKey(call, c);
            }
        },
        command);
}

void PlaySession::finish(Call& call) const {
    Outcome& outcome = call.outcome;
    outcome.state = game_.state;
    outcome.editorCursor = editorCursor_;
    outcome.stonesLeft = countStones(game_.state.Board);
    outcome.pushes = game_.pushes;
    outcome.wonPushes = game_.wonPushes;
    outcome.undoDepth = game_.history.size();
    if (outcome.facts.won) {
        outcome.solution = game_.wonSolution;
        outcome.solutionComplete =
            game_.wonSolution.size() == static_cast<std::size_t>(game_.wonPushes);
    } else {
        outcome.solution = pushesSoFar(outcome.solutionComplete);
    }
}

void PlaySession::key(Call& call, std::uint16_t code) {
    GameState& state = game_.state;
    const GameState before = state;
    const Snapshot snapshot = now(code);
    KeyReport report;
    const Call::Pressing pressing{&before, &state, code, &report};
    call.pressing = pressing;
    pressKeyAndReport(state, call, code, report);
    call.pressing.reset();
    call.add(keyStages(before.Board, report));
    if (before.EditorMode) {
        return; // the key handler does nothing in editor mode
    }
    call.tellKey(pressing);

    if (report.won) {
        // The pushes that won, the last among them; then the win put back
        // the start layout, and the level begins anew.
        bool complete = true;
        std::vector<LinkPush> solved = pushesSoFar(complete);
        if (report.push) {
            solved.push_back({report.push->from.col, report.push->from.row, code == vk::Right});
        }
        game_.wonPushes = game_.pushes + (report.push ? 1 : 0);
        const bool fits = solved.size() <= MaxLinkPushes;
        game_.wonSolution = complete && fits ? std::move(solved) : std::vector<LinkPush>{};
        game_.pushes = 0;
        call.outcome.facts.won = true;
        forget();
        return;
    }
    if (report.push) {
        ++game_.pushes;
    }
    if (state.Board != before.Board) {
        remember(snapshot);
    }
}

void PlaySession::moveCursor(Call& call, int col, int row) {
    GameState& state = game_.state;
    if (state.Selected || state.EditorMode) {
        return; // a picked-up stone stays under the cursor
    }
    state.CursorCol = std::clamp(col, 1, Columns);
    state.CursorRow = std::clamp(row, 1, Rows);
    call.redraw(state.Board);
}

void PlaySession::tap(Call& call, const command::Tap& tap) {
    const GameState& state = game_.state;
    if (state.EditorMode || !onGrid(tap.col, tap.row)) {
        call.outcome.done = false;
        return;
    }
    if (state.Selected) {
        if (tap.col == state.CursorCol && tap.row == state.CursorRow) {
            key(call, vk::Space);
            return;
        }
        if (tap.row == state.CursorRow && std::abs(tap.col - state.CursorCol) == 1) {
            key(call, tap.col < state.CursorCol ? vk::Left : vk::Right);
            return;
        }
        // Anywhere else: the stone goes down and the tapped cell is taken.
        key(call, vk::Space);
        if (call.won()) {
            return;
        }
    }
    moveCursor(call, tap.col, tap.row);
    if (isStone(state.Board.at(tap.col, tap.row))) {
        key(call, vk::Space);
    }
}

void PlaySession::swipe(Call& call, const command::Swipe& swipe) {
    const GameState& state = game_.state;
    if (state.EditorMode || !onGrid(swipe.col, swipe.row)) {
        call.outcome.done = false;
        return;
    }
    if (!state.Selected) {
        if (!isStone(state.Board.at(swipe.col, swipe.row))) {
            call.outcome.done = false;
            return;
        }
        moveCursor(call, swipe.col, swipe.row);
        key(call, vk::Space);
        if (call.won() || !state.Selected) {
            return;
        }
    }
    key(call, swipe.right ? vk::Right : vk::Left);
}

void PlaySession::push(Call& call, const command::Push& push) {
    const GameState& state = game_.state;
    if (state.EditorMode || !onGrid(push.col, push.row)) {
        call.outcome.done = false;
        return;
    }
    // The cells of a solution are those of a still board: a board that is
    // not (just opened or painted) settles first, as any key settles it.
    if (!isStill(state.Board)) {
        key(call, OtherKey);
    }
    if (!call.won() && state.Selected &&
        (state.CursorCol != push.col || state.CursorRow != push.row)) {
        key(call, vk::Space);
    }
    if (!call.won() && !state.Selected) {
        moveCursor(call, push.col, push.row);
        key(call, vk::Space);
    }
    if (!call.won() && state.Selected) {
        key(call, push.right ? vk::Right : vk::Left);
    }
    // The stone goes down, so that the next push starts from nothing held.
    if (!call.won() && state.Selected) {
        key(call, vk::Space);
    }
    call.outcome.done = call.outcome.facts.push.has_value();
}

void PlaySession::restart(Call& call) {
    const Snapshot before = now(RestartStep);
    tumblo::restart(game_.state, call);
    game_.pushes = 0;
    // Pushes that brought the board back to its start are taken back by a
    // restart too: it is a step of its own whenever it changes the count.
    if (game_.state.Board != before.state.Board || before.pushes != 0) {
        remember(before);
    }
    call.tell(Act::restarted);
}

void PlaySession::undo(Call& call) {
    if (game_.history.empty() || game_.state.EditorMode) {
        call.outcome.done = false;
        return;
    }
    const Snapshot back = game_.history.back();
    game_.history.pop_back();
    game_.state = back.state;
    game_.pushes = back.pushes;
    if (game_.history.empty() && !game_.forgotten) {
        // Back at the start: the cursor moves before the first change go too.
        game_.state = game_.origin;
        game_.pushes = 0;
    }
    call.redraw(game_.state.Board);
    call.tell(Act::undone);
}

void PlaySession::open(Call& call, const command::OpenLevel& open) {
    const auto refuse = [&](MessageId id) {
        const Wording::MessageText& message = german().message(id);
        call.showMessage({id, message.text, message.caption, MessageIcon::error});
        call.outcome.done = false;
        call.tell(Act::refused);
    };
    if (open.bytes.size() > MaxLevelFileSize) {
        refuse(open.onlyLevels ? MessageId::tooLarge : MessageId::openFailed);
    } else if (open.onlyLevels && !holdsLevel(open.bytes)) {
        refuse(MessageId::notALevel);
    } else {
        startLevel(call, levelFromBytes(open.bytes));
        call.outcome.facts.levelName = open.name;
    }
}

void PlaySession::startLevel(Call& call, const TLevel& level) {
    tumblo::startLevel(game_.state, level);
    beginLevel();
    editorCursor_.reset();
    call.redraw(game_.state.Board);
    call.tell(Act::opened);
}

void PlaySession::toggleEditor(Call& call, const command::ToggleEditor& toggle) {
    editorCursor_.reset();
    if (!game_.state.EditorMode) {
        if (toggle.keepUnpainted) {
            beforeEditor_ = game_;
        }
        tumblo::toggleEditor(game_.state, call);
        call.tell(Act::editorOn);
        return;
    }
    if (beforeEditor_ && beforeEditor_->state.Board == game_.state.Board) {
        // Nothing painted: back to the level as it was, moves and all.
        const std::int32_t palette = game_.state.PaletteIndex;
        game_ = *std::exchange(beforeEditor_, std::nullopt);
        game_.state.PaletteIndex = palette;
        call.redraw(game_.state.Board);
    } else {
        // The painting becomes the start layout of a level of its own.
        tumblo::toggleEditor(game_.state, call);
        beginLevel();
    }
    call.tell(Act::editorOff);
}

void PlaySession::paint(Call& call, int x, int y) {
    if (!game_.state.EditorMode) {
        call.outcome.done = false;
        return;
    }
    const PaintResult result = paintAt(game_.state, call, x, y);
    if (result.chosenTile >= 0) {
        call.tell(Act::chosen, codeOfTile(result.chosenTile));
    }
    if (!result.painted.empty()) {
        call.tell(Act::painted, codeOfTile(game_.state.PaletteIndex));
        call.outcome.facts.cells = result.painted;
    }
}

void PlaySession::editorKey(Call& call, const command::EditorKey& key) {
    const GameState& state = game_.state;
    if (!state.EditorMode) {
        call.outcome.done = false;
        return;
    }
    // The editor's cursor starts where the game's stands.
    const Cell at = editorCursor_.value_or(Cell{state.CursorCol, state.CursorRow});
    const auto choose = [&](int tile) {
        paint(call, PaletteLeft + CellSize / 2, tile * PalettePitch + CellSize / 2);
    };
    switch (key.kind) {
    case command::EditorKey::Kind::moveCursor:
        editorCursor_ =
            Cell{std::clamp(at.col + key.dx, 1, Columns), std::clamp(at.row + key.dy, 1, Rows)};
        call.redraw(state.Board);
        call.tell(Act::editorCursor);
        break;
    case command::EditorKey::Kind::paint:
        // The middle of the cell: exactly this cell, as a click there paints it.
        editorCursor_ = at;
        paint(call, (at.col - 1) * CellSize + CellSize / 2, (at.row - 1) * CellSize + CellSize / 2);
        break;
    case command::EditorKey::Kind::chooseTile:
        if (key.tile >= 0 && key.tile < PaletteEntries) {
            choose(key.tile);
        }
        break;
    case command::EditorKey::Kind::stepTile:
        choose(((state.PaletteIndex + key.step) % PaletteEntries + PaletteEntries) %
               PaletteEntries);
        break;
    }
}

void PlaySession::beginLevel() {
    game_.pushes = 0;
    game_.wonPushes = 0;
    game_.wonSolution.clear();
    forget();
    beforeEditor_.reset();
}

void PlaySession::forget() {
    game_.history.clear();
    game_.forgotten = false;
    game_.origin = game_.state;
}

void PlaySession::remember(const Snapshot& before) {
    if (game_.history.size() == MaxUndo) {
        game_.history.pop_front();
        game_.forgotten = true;
    }
    game_.history.push_back(before);
}

std::vector<LinkPush> PlaySession::pushesSoFar(bool& complete) const {
    // From the newest step back to the level's start or its last restart,
    // which begins the level anew: what came before is no part of the way.
    // More pushes than a link holds are no solution to share, and a walk
    // back stops there, so a long history costs a command nothing.
    std::vector<LinkPush> pushes;
    int after = game_.pushes;
    complete = !game_.forgotten;
    for (auto step = game_.history.rbegin(); step != game_.history.rend(); ++step) {
        if (step->step == RestartStep) {
            complete = true;
            break;
        }
        if (after > step->pushes) {
            if (pushes.size() == MaxLinkPushes) {
                complete = false;
                pushes.clear();
                return pushes;
            }
            pushes.push_back(
                {step->state.CursorCol, step->state.CursorRow, step->step == vk::Right});
        }
        after = step->pushes;
    }
    std::reverse(pushes.begin(), pushes.end());
    return pushes;
}

} // namespace tumblo
