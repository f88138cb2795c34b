#include "solver/board_packing.h"

#include <algorithm>
#include <bit>
#include <cassert>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tumblo {

namespace {

std::uint64_t lowBits(int count) {
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

#ifdef __SSE2__
// The 16 cells of a column, walls as blanks, in `Bits` bits each (at most
// 4): each step halves the lanes and doubles the bits they hold.
template <int Bits> std::uint64_t packedColumn(const FastBoard& board, int col) {
    __m128i cells = _mm_load_si128(reinterpret_cast<const __m128i*>(&board.cells[col * 16]));
    cells = _mm_andnot_si128(_mm_cmpeq_epi8(cells, _mm_set1_epi8(-1)), cells);
    __m128i lanes = _mm_or_si128(cells, _mm_srli_epi16(cells, 8 - Bits));
    lanes = _mm_and_si128(lanes, _mm_set1_epi16((1 << 2 * Bits) - 1));
    lanes = _mm_or_si128(lanes, _mm_srli_epi32(lanes, 16 - 2 * Bits));
    lanes = _mm_and_si128(lanes, _mm_set1_epi32((1 << 4 * Bits) - 1));
    lanes = _mm_or_si128(lanes, _mm_srli_epi64(lanes, 32 - 4 * Bits));
    constexpr std::uint64_t mask = (std::uint64_t{1} << 8 * Bits) - 1;
    const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(lanes)) & mask;
    const auto high =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(lanes, lanes))) & mask;
    return low | high << (8 * Bits);
}
#endif

} // namespace

BoardPacking::BoardPacking(const FastBoard& start, const StoneRuns& runs, int stoneCodes) {
    for (int index = 0; index < FastBoard::Size; ++index) {
        walls_[index] = start[index] == FastBoard::Wall ? FastBoard::Wall : FastBoard::Empty;
    }
    cellBits_ = std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(stoneCodes))));
    // A field holds at most 64 bits: a long run of wide cells takes two.
    const int mostCells = 64 / cellBits_;
    int offset = 0;
    for (int col = 1; col <= Columns; ++col) {
        firstField_[col] = static_cast<std::uint8_t>(fields_.size());
        for (const StoneRuns::Run& run : runs.runs()) {
            if (FastBoard::colOf(run.bottom) != col) {
                continue;
            }
            const int top = FastBoard::rowOf(run.bottom) - run.length + 1;
            for (int row = top; row < top + run.length; row += mostCells) {
                const int length = std::min(mostCells, top + run.length - row);
                const int bits = length * cellBits_;
                Field field{};
                field.mask = lowBits(bits);
                field.topRow = static_cast<std::uint8_t>(row);
                field.length = static_cast<std::uint8_t>(length);
                field.word = static_cast<std::uint8_t>(offset / 64);
                field.shift = static_cast<std::uint8_t>(offset % 64);
                field.inWord = field.mask << field.shift;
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
    out[field.word] = (out[field.word] & ~field.inWord) | value << field.shift;
    if (field.inNext != 0) {
        out[field.word + 1] = (out[field.word + 1] & ~field.inNext) | value >> (64 - field.shift);
    }
}

#ifdef __SSE2__
template <int Bits>
void BoardPacking::packColumnsOf(const FastBoard& board, unsigned columns,
                                 std::uint64_t* out) const {
    for (; columns != 0; columns &= columns - 1) {
        const int col = std::countr_zero(columns);
        const std::uint64_t cells = packedColumn<Bits>(board, col);
        for (int f = firstField_[col]; f < firstField_[col + 1]; ++f) {
            const Field& field = fields_[f];
            writeField(out, field, (cells >> (field.topRow * Bits)) & field.mask);
        }
    }
}
#endif

void BoardPacking::packColumns(const FastBoard& board, unsigned columns, std::uint64_t* out) const {
#ifdef __SSE2__
    switch (cellBits_) {
    case 1:
        return packColumnsOf<1>(board, columns, out);
    case 2:
        return packColumnsOf<2>(board, columns, out);
    case 3:
        return packColumnsOf<3>(board, columns, out);
    case 4:
        return packColumnsOf<4>(board, columns, out);
    default:
        break;
    }
#endif
    // Cell by cell: wide cells, or no vectors.
    for (; columns != 0; columns &= columns - 1) {
        const int col = std::countr_zero(columns);
        for (int f = firstField_[col]; f < firstField_[col + 1]; ++f) {
            const Field& field = fields_[f];
            std::uint64_t value = 0;
            for (int i = field.length - 1; i >= 0; --i) {
                value = value << cellBits_ | board[FastBoard::index(col, field.topRow + i)];
            }
            writeField(out, field, value);
        }
    }
}

void BoardPacking::pack(const FastBoard& board, std::uint64_t* out) const {
    std::fill(out, out + words_, 0);
    packColumns(board, (2U << Columns) - 2, out);
}

void BoardPacking::pack(const FastBoard& board, const std::uint64_t* unchanged,
                        unsigned changedColumns, std::uint64_t* out) const {
    std::copy(unchanged, unchanged + words_, out);
    packColumns(board, changedColumns, out);
}

int BoardPacking::unpack(const std::uint64_t* in, FastBoard& board) const {
    board = walls_;
    int stones = 0;
    const std::uint64_t cellMask = lowBits(cellBits_);
    for (int col = 1; col <= Columns; ++col) {
        for (int f = firstField_[col]; f < firstField_[col + 1]; ++f) {
            const Field& field = fields_[f];
            // Cells past the last stone stay blank.
            std::uint64_t value = readField(in, field);
            for (int index = FastBoard::index(col, field.topRow); value != 0; ++index) {
                const auto cell = static_cast<FastBoard::Cell>(value & cellMask);
                board[index] = cell;
                stones += cell != FastBoard::Empty ? 1 : 0;
                value >>= cellBits_;
            }
        }
    }
    return stones;
}

} // namespace tumblo
