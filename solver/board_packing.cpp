#include "solver/board_packing.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace tumblo {

BoardPacking::BoardPacking(const FastBoard& start, const StoneRuns& runs, int stoneCodes) {
    int stones = 0;
    for (int index = 0; index < FastBoard::Size; ++index) {
        const bool wall = start[index] == FastBoard::Wall;
        walls_[index] = wall ? FastBoard::Wall : FastBoard::Empty;
        stones += FastBoard::isStone(start[index]) ? 1 : 0;
    }
    int rowBits = 0;
    for (int col = 1; col <= Columns; ++col) {
        int top = Rows + 1;
        int bottom = 0;
        for (int row = 1; row <= Rows; ++row) {
            if (runs.number(FastBoard::index(col, row)) != StoneRuns::NoCell) {
                top = std::min(top, row);
                bottom = row;
            }
        }
        if (bottom != 0) {
            const int rows = bottom - top + 1;
            spans_.push_back({static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(top),
                              static_cast<std::uint8_t>(rows)});
            rowBits += rows;
        }
    }
    codeBits_ = std::bit_width(static_cast<unsigned>(std::max(stoneCodes - 1, 0)));
    const int total = rowBits + stones * codeBits_;
    words_ = std::max<std::size_t>(1, (total + 63) / 64);
    assert(words_ <= MaxWords);
}

// Returns the bits written.
int BoardPacking::writeColumn(const FastBoard& board, const Span& span, BitWriter& writer) const {
    const unsigned stoneRows = board.stoneRows(span.col);
    writer.put((stoneRows >> span.topRow) & ((1U << span.rows) - 1), span.rows);
    int count = span.rows;
    for (unsigned rows = stoneRows; rows != 0; rows &= rows - 1) {
        const int index = FastBoard::index(span.col, std::countr_zero(rows));
        writer.put(board[index] - 1U, codeBits_);
        count += codeBits_;
    }
    return count;
}

void BoardPacking::split(const FastBoard& board, Parts& parts) const {
    for (std::size_t span = 0; span < spans_.size(); ++span) {
        ColumnPart& part = parts[span];
        part.bits[0] = 0;
        part.bits[1] = 0;
        BitWriter writer(part.bits);
        part.count = writeColumn(board, spans_[span], writer);
        writer.finish(part.bits + 2);
    }
}

void BoardPacking::pack(const FastBoard& board, std::uint64_t* out) const {
    Parts parts;
    split(board, parts);
    pack(board, parts, 0, out);
}

void BoardPacking::pack(const FastBoard& board, const Parts& unchanged, unsigned changedColumns,
                        std::uint64_t* out) const {
    BitWriter writer(out);
    for (std::size_t span = 0; span < spans_.size(); ++span) {
        if ((changedColumns >> spans_[span].col & 1U) != 0) {
            writeColumn(board, spans_[span], writer);
            continue;
        }
        const ColumnPart& part = unchanged[span];
        if (part.count <= 64) {
            writer.put(part.bits[0], part.count);
        } else {
            writer.put(part.bits[0], 64);
            writer.put(part.bits[1], part.count - 64);
        }
    }
    writer.finish(out + words_);
}

int BoardPacking::unpack(const std::uint64_t* in, FastBoard& board) const {
    board = walls_;
    int stones = 0;
    BitReader reader(in);
    for (const Span& span : spans_) {
        const unsigned stoneRows = static_cast<unsigned>(reader.get(span.rows)) << span.topRow;
        for (unsigned rows = stoneRows; rows != 0; rows &= rows - 1) {
            const int index = FastBoard::index(span.col, std::countr_zero(rows));
            board[index] = static_cast<FastBoard::Cell>(reader.get(codeBits_) + 1);
            ++stones;
        }
    }
    return stones;
}

} // namespace tumblo
