/*
 * Turns the report of one key press into boards to show one after another, and places each started
 * effect at the index of the stage it sounds with. StepWriter keeps a running board that starts as
 * the board before the key. Each slide, fall or dissolve step is applied to that board and
 * recorded with a copy of the result, so every stage builds on the one before it.
 */
#include "game/key_steps.h"

namespace tumblo {

namespace {

class StepWriter {
  public:
    explicit StepWriter(const TLevel& before) : board_(before) {}

    // Every stone leaves its cell before any lands, so the order of the
    // moves does not matter.
    void moves(StepKind kind, std::vector<Move> moves) {
        // An empty list adds no stage, so a round in which nothing fell adds only its dissolve.
        if (moves.empty()) {
            return;
        }
        TLevel next = board_;
        for (const Move& move : moves) {
            next.at(move.from.col, move.from.row) = Blank;
        }
        for (const Move& move : moves) {
            // The stone is read from board_, the board before this step, because next already has
            // every from cell blanked.
            next.at(move.to.col, move.to.row) = board_.at(move.from.col, move.from.row);
        }
        add({kind, std::move(moves), {}, next});
    }

    void dissolve(const std::vector<Cell>& cells) {
        if (cells.empty()) {
            return;
        }
        TLevel next = board_;
        for (const Cell& cell : cells) {
            next.at(cell.col, cell.row) = Blank;
        }
        add({StepKind::dissolve, {}, cells, next});
    }

    // The index the next stage will have.
    int next() const { return static_cast<int>(steps_.size()); }

    std::vector<KeyStep> steps() && { return std::move(steps_); }

  private:
    void add(KeyStep step) {
        board_ = step.board;
        steps_.push_back(std::move(step));
    }

    TLevel board_;
    std::vector<KeyStep> steps_;
};

} // namespace

KeyStages keyStages(const TLevel& before, const KeyReport& report) {
    StepWriter writer(before);
    // Where each moment's stage begins: the dissolving it sounds with.
    int pushStage = 0;
    std::vector<int> roundStages;
    if (const auto& push = report.push) {
        const Cell beside{push->landing.col, push->from.row};
        writer.moves(StepKind::slide, {{push->from, beside}});
        if (push->droppedRows > 0) {
            writer.moves(StepKind::fall, {{beside, push->landing}});
        }
        // Read before the dissolve is written, so it is the dissolve stage's index. When nothing
        // dissolved, it is the index of whatever stage comes next, or the end.
        pushStage = writer.next();
        writer.dissolve(push->dissolved);
    }
    for (const SettleRound& round : report.rounds) {
        std::vector<Move> falls;
        for (const Fall& fall : round.fell) {
            falls.push_back({{fall.col, fall.fromRow}, {fall.col, fall.toRow}});
        }
        writer.moves(StepKind::fall, std::move(falls));
        roundStages.push_back(writer.next());
        writer.dissolve(round.dissolved);
    }
    const int end = writer.next();
    KeyStages stages;
    for (const StartedEffect& started : report.effects) {
        int stage = 0;
        switch (started.moment) {
        case EffectMoment::key:
            break;
        case EffectMoment::push:
            stage = pushStage;
            break;
        case EffectMoment::round:
            // Example: a push with slide, fall and dissolve gives stages 0..2 and pushStage 2. A
            // round with falls and a dissolve adds stages 3 and 4, so round 0 maps to 4 and still
            // maps to end 5. A round number past those recorded sounds at the end.
            stage = started.round < static_cast<int>(roundStages.size())
                        ? roundStages[static_cast<std::size_t>(started.round)]
                        : end;
            break;
        case EffectMoment::still:
            stage = end;
            break;
        }
        stages.effects.push_back({started.effect, stage});
    }
    stages.steps = std::move(writer).steps();
    return stages;
}

} // namespace tumblo
