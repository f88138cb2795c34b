/*
 * Lays out, once per start board, a fixed field for each run of reachable cells, splitting runs so
 * that no field exceeds 64 bits. It then packs a PlaneBoard's columns into those fields and
 * unpacks them back. Fields are ordered column by column, so firstField_ lets packColumns and
 * unpackOn visit one column's fields. A field may cross into the next word, and readField and
 * writeField handle that through inWord and inNext.
 */
#include "solver/board_packing.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace tumblo {

namespace {

std::uint64_t lowBits(int count) {
    // Shifting by 64 is undefined in C++, so a full 64-bit field gets all ones directly.
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

} // namespace

BoardPacking::BoardPacking(const StoneRuns& runs, int planes) : planes_(planes) {
    // A field holds at most 64 bits: a long run on many planes takes two.
    const int mostCells = 64 / planes_;
    int offset = 0;
    for (int col = 1; col <= Columns; ++col) {
        firstField_[col] = static_cast<std::uint8_t>(fields_.size());
        for (const StoneRuns::Run& run : runs.runs()) {
            if (FastBoard::colOf(run.bottom) != col) {
                continue;
            }
            // A run with its bottom in row 12 and length 4 starts at row 9, so its topRow is 8,
            // the shift into the 12 bits that Plane::column returns.
            const int top = FastBoard::rowOf(run.bottom) - run.length + 1;
            // With 7 planes a field holds 9 cells, so a 12-cell run becomes two fields of 9 and 3
            // cells.
            for (int row = top; row < top + run.length; row += mostCells) {
                const int length = std::min(mostCells, top + run.length - row);
                const int bits = length * planes_;
                Field field{};
                field.mask = lowBits(bits);
                field.cells = lowBits(length);
                field.topRow = static_cast<std::uint8_t>(row - 1);
                field.length = static_cast<std::uint8_t>(length);
                field.word = static_cast<std::uint8_t>(offset / 64);
                field.shift = static_cast<std::uint8_t>(offset % 64);
                field.inWord = field.mask << field.shift;
                // At shift 60 with 10 bits, four bits stay in this word and the other six, mask >>
                // 4, go into the next word.
                field.inNext = field.shift + bits > 64 ? field.mask >> (64 - field.shift) : 0;
                fields_.push_back(field);
                offset += bits;
            }
        }
    }
    firstField_[Columns + 1] = static_cast<std::uint8_t>(fields_.size());
    words_ = std::max<std::size_t>(1, (offset + 63) / 64);
    assert(words_ <= MaxWords);
}

std::uint64_t BoardPacking::readField(const std::uint64_t* in, const Field& field) {
    std::uint64_t value = (in[field.word] & field.inWord) >> field.shift;
    if (field.inNext != 0) {
        value |= (in[field.word + 1] & field.inNext) << (64 - field.shift);
    }
    return value;
}

void BoardPacking::writeField(std::uint64_t* out, const Field& field, std::uint64_t value) {
    // Only the field's own bits are cleared, so neighbouring fields in both words keep their
    // values.
    out[field.word] = (out[field.word] & ~field.inWord) | value << field.shift;
    if (field.inNext != 0) {
        out[field.word + 1] = (out[field.word + 1] & ~field.inNext) | value >> (64 - field.shift);
    }
}

template <int P>
void BoardPacking::packColumns(const PlaneBoard& board, unsigned columns,
                               std::uint64_t* out) const {
    for (; columns != 0; columns &= columns - 1) {
        const int col = std::countr_zero(columns);
        std::uint64_t bits[P];
        for (int j = 0; j < P; ++j) {
            bits[j] = board.planes[j].column(col);
        }
        for (int f = firstField_[col]; f < firstField_[col + 1]; ++f) {
            const Field& field = fields_[f];
            std::uint64_t value = 0;
            // Plane P-1 goes in first and each later plane is shifted in under it, so plane 0's
            // cells end up in the lowest length bits.
            for (int j = P - 1; j >= 0; --j) {
                value = value << field.length | (bits[j] >> field.topRow & field.cells);
            }
            writeField(out, field, value);
        }
    }
}

void BoardPacking::pack(const PlaneBoard& board, std::uint64_t* out) const {
    // Zeroing first keeps the bits past the last field at 0, so equal boards pack to equal words.
    std::fill(out, out + words_, 0);
    // (2U << Columns) - 2 sets bits 1 through Columns, which selects every column.
    withPlanes(planes_, [&](auto planes) { packColumns<planes>(board, (2U << Columns) - 2, out); });
}

void BoardPacking::pack(const PlaneBoard& board, const std::uint64_t* unchanged,
                        unsigned changedColumns, std::uint64_t* out) const {
    // Word by word: the keys are too short for a call to memmove to pay.
    for (std::size_t i = 0; i < words_; ++i) {
        out[i] = unchanged[i];
    }
    withPlanes(planes_, [&](auto planes) { packColumns<planes>(board, changedColumns, out); });
}

void BoardPacking::unpack(const std::uint64_t* in, PlaneBoard& board) const {
    withPlanes(planes_, [&](auto planes) { unpackOn<planes>(in, board); });
}

template <int P> void BoardPacking::unpackOn(const std::uint64_t* in, PlaneBoard& board) const {
    for (int col = 1; col <= Columns; ++col) {
        unsigned bits[P] = {};
        for (int f = firstField_[col]; f < firstField_[col + 1]; ++f) {
            const Field& field = fields_[f];
            std::uint64_t value = readField(in, field);
            for (int j = 0; j < P; ++j) {
                // Cells that lie in no field, walls among them, come out as 0, because setColumn
                // replaces the whole column.
                bits[j] |= static_cast<unsigned>(value & field.cells) << field.topRow;
                value >>= field.length;
            }
        }
        for (int j = 0; j < P; ++j) {
            board.planes[j].setColumn(col, bits[j]);
        }
    }
}

} // namespace tumblo
