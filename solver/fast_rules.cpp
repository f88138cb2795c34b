#include "solver/fast_rules.h"

#include <bit>
#include <cstdint>

namespace tumblo {

namespace {

using Cell = FastBoard::Cell;

constexpr int Neighbours[] = {FastBoard::Up, FastBoard::Down, FastBoard::Left, FastBoard::Right};

// One settling: which columns got a fresh blank (and the lowest one in each),
// where falling stones came to rest, and which stones meet the dissolve pass
// touching an equal neighbour.
class Settler {
  public:
    explicit Settler(FastBoard& board) : board_(board) {}

    int dissolved() const { return dissolved_; }
    unsigned changedColumns() const { return changed_; }

    // Stones above `index` may fall: it has just become blank.
    void markBlank(int index) {
        const int col = FastBoard::colOf(index);
        const unsigned bit = 1U << col;
        if ((dirty_ & bit) == 0 || lowestBlank_[col] < FastBoard::rowOf(index)) {
            lowestBlank_[col] = static_cast<std::int8_t>(FastBoard::rowOf(index));
        }
        dirty_ |= bit;
        changed_ |= bit;
    }

    void remove(int index) {
        board_[index] = FastBoard::Empty;
        ++dissolved_;
        markBlank(index);
    }

    // The check a stone makes when it lands and in the dissolve pass: every
    // equal neighbour goes, and the stone with them.
    void neighbourCheck(int index) {
        const Cell probe = board_[index];
        bool any = false;
        for (const int step : Neighbours) {
            if (board_[index + step] == probe) {
                remove(index + step);
                any = true;
            }
        }
        if (any) {
            remove(index);
        }
    }

    // Every column, from the bottom: for a board that may not be still.
    void markEveryColumn() {
        for (int col = 1; col <= Columns; ++col) {
            markBlank(FastBoard::index(col, Rows));
        }
    }

    // Lets the stones above the marked blanks fall as far as they go.
    // Returns whether any moved.
    bool fall() {
        moved_ = 0;
        for (unsigned columns = dirty_; columns != 0; columns &= columns - 1) {
            const int col = std::countr_zero(columns);
            compactColumn(col, lowestBlank_[col]);
        }
        dirty_ = 0;
        return moved_ != 0;
    }

    // The stones that came to rest in the last fall() and touch an equal
    // neighbour, with those neighbours: on a board that was still before,
    // no other stone can meet an equal one.
    void findMovedTouching() {
        for (int i = 0; i < moved_; ++i) {
            const int index = landed_[i];
            for (const int step : Neighbours) {
                if (board_[index + step] == board_[index]) {
                    markTouching(index);
                    markTouching(index + step);
                }
            }
        }
    }

    // Every stone that touches an equal neighbour.
    void findAllTouching() {
        for (int index = FastBoard::index(1, 1); index <= FastBoard::index(Columns, Rows);
             ++index) {
            const Cell cell = board_[index];
            if (!FastBoard::isStone(cell)) {
                continue;
            }
            for (const int step : Neighbours) {
                if (board_[index + step] == cell) {
                    markTouching(index);
                }
            }
        }
    }

    // The game's dissolve pass walks every stone column by column, top to
    // bottom, and blanks as it goes. A stone that touches no equal stone
    // when the pass starts finds none during it, so only the marked ones
    // need the walk, in the same order.
    void dissolvePass() {
        for (int word = 0; word < TouchingWords; ++word) {
            for (std::uint64_t bits = touching_[word]; bits != 0; bits &= bits - 1) {
                const int index = word * 64 + std::countr_zero(bits);
                if (FastBoard::isStone(board_[index])) {
                    neighbourCheck(index);
                }
            }
            touching_[word] = 0;
        }
    }

  private:
    static constexpr int TouchingWords = (FastBoard::Size + 63) / 64;

    void markTouching(int index) { touching_[index / 64] |= std::uint64_t{1} << (index % 64); }

    // Below `fromRow` the column is settled; above it every stone drops onto
    // the next stone or wall. Stones are taken from the bottom up, each
    // found with a bit scan.
    void compactColumn(int col, int fromRow) {
        const unsigned empty = board_.emptyRows(col);
        unsigned filled = ~empty & 0xFFFFU; // walls and stones
        unsigned falling = board_.stoneRows(col) & ((2U << fromRow) - 1);
        while (falling != 0) {
            const int row = 31 - std::countl_zero(falling);
            falling ^= 1U << row;
            const int rest = std::countr_zero(filled & ~((2U << row) - 1)) - 1;
            if (rest != row) {
                const int from = FastBoard::index(col, row);
                const int to = FastBoard::index(col, rest);
                board_[to] = board_[from];
                board_[from] = FastBoard::Empty;
                filled ^= 1U << row | 1U << rest;
                landed_[moved_++] = static_cast<std::uint8_t>(to);
            }
        }
    }

    FastBoard& board_;
    int dissolved_ = 0;
    unsigned dirty_ = 0;
    unsigned changed_ = 0;
    std::int8_t lowestBlank_[Columns + 2]; // valid in the dirty columns
    int moved_ = 0;
    std::uint8_t landed_[Columns * Rows]; // the first moved_ are valid
    std::uint64_t touching_[TouchingWords] = {};
};

void settleStill(Settler& settler) {
    while (settler.fall()) {
        settler.findMovedTouching();
        settler.dissolvePass();
    }
}

} // namespace

int settleFast(FastBoard& board) {
    Settler settler(board);
    settler.markEveryColumn();
    settler.fall();
    settler.findAllTouching();
    settler.dissolvePass();
    settleStill(settler);
    return settler.dissolved();
}

PushOutcome pushFast(FastBoard& board, int from, int step) {
    Settler settler(board);
    const Cell stone = board[from];
    board[from] = FastBoard::Empty;
    settler.markBlank(from);
    int landing = from + step;
    while (board[landing + FastBoard::Down] == FastBoard::Empty) {
        landing += FastBoard::Down;
    }
    board[landing] = stone;
    settler.neighbourCheck(landing);
    // The game's first settling cycle: fall, then one dissolve pass.
    settler.fall();
    settler.findMovedTouching();
    settler.dissolvePass();
    settleStill(settler);
    return {settler.dissolved(), settler.changedColumns() | 1U << FastBoard::colOf(from) |
                                     1U << FastBoard::colOf(landing)};
}

} // namespace tumblo
