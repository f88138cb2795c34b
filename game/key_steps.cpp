#include "game/key_steps.h"

namespace tumblo {

namespace {

class StepWriter {
  public:
    explicit StepWriter(const TLevel& before) : board_(before) {}

    // Every stone leaves its cell before any lands, so the order of the
    // moves does not matter.
    void moves(StepKind kind, std::vector<Move> moves) {
        if (moves.empty()) {
            return;
        }
        TLevel next = board_;
        for (const Move& move : moves) {
            next.at(move.from.col, move.from.row) = Blank;
        }
        for (const Move& move : moves) {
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

std::vector<KeyStep> keySteps(const TLevel& before, const KeyReport& report) {
    StepWriter writer(before);
    if (const auto& push = report.push) {
        const Cell beside{push->landing.col, push->from.row};
        writer.moves(StepKind::slide, {{push->from, beside}});
        if (push->droppedRows > 0) {
            writer.moves(StepKind::fall, {{beside, push->landing}});
        }
        writer.dissolve(push->dissolved);
    }
    for (const SettleRound& round : report.rounds) {
        std::vector<Move> falls;
        for (const Fall& fall : round.fell) {
            falls.push_back({{fall.col, fall.fromRow}, {fall.col, fall.toRow}});
        }
        writer.moves(StepKind::fall, std::move(falls));
        writer.dissolve(round.dissolved);
    }
    return std::move(writer).steps();
}

} // namespace tumblo
