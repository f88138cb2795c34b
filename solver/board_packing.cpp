#include "solver/board_packing.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace tumblo {

namespace {

// Fills words from the lowest bit up, a value at a time.
class BitWriter {
  public:
    explicit BitWriter(std::uint64_t* out) : out_(out) {}

    // `value` < 2^bits.
    void put(std::uint64_t value, unsigned bits) {
        word_ |= value << used_;
        used_ += bits;
        if (used_ >= 64) {
            *out_++ = word_;
            used_ -= 64;
            word_ = value >> 1 >> (bits - 1 - used_); // what did not fit, or 0
        }
    }
    // Writes the last word begun and zeros up to `end`.
    void finish(std::uint64_t* end) {
        if (out_ != end) {
            *out_++ = word_;
        }
        std::fill(out_, end, 0);
    }

  private:
    std::uint64_t* out_;
    std::uint64_t word_ = 0;
    unsigned used_ = 0;
};

class BitReader {
  public:
    explicit BitReader(const std::uint64_t* in) : in_(in) {}

    std::uint64_t get(unsigned bits) {
        std::uint64_t value = *in_ >> used_;
        used_ += bits;
        if (used_ >= 64) {
            ++in_;
            used_ -= 64;
            if (used_ != 0) {
                value |= *in_ << (bits - used_);
            }
        }
        return value & ((std::uint64_t{1} << bits) - 1);
    }

  private:
    const std::uint64_t* in_;
    unsigned used_ = 0;
};

} // namespace

BoardPacking::BoardPacking(const FastBoard& start, const StoneRuns& runs, int stoneCodes) {
    int stones = 0;
    for (int index = 0; index < FastBoard::Size; ++index) {
        const bool wall = start[index] == FastBoard::Wall;
        walls_[index] = wall ? FastBoard::Wall : FastBoard::Empty;
        stones += FastBoard::isStone(start[index]) ? 1 : 0;
    }
    int heightBits = 0;
    for (const StoneRuns::Run& run : runs.runs()) {
        const int most = std::min<int>(run.length, stones);
        const auto bits = static_cast<std::uint8_t>(std::bit_width(static_cast<unsigned>(most)));
        fields_.push_back({static_cast<std::uint8_t>(FastBoard::colOf(run.bottom)),
                           static_cast<std::uint8_t>(FastBoard::rowOf(run.bottom)), bits});
        heightBits += bits;
    }
    codeBits_ = std::bit_width(static_cast<unsigned>(std::max(stoneCodes - 1, 0)));
    const int total = heightBits + stones * codeBits_;
    words_ = std::max<std::size_t>(1, (total + 63) / 64);
    assert(words_ <= MaxWords);
}

void BoardPacking::pack(const FastBoard& board, std::uint64_t* out) const {
    std::uint16_t stoneRows[Columns + 1];
    for (int col = 1; col <= Columns; ++col) {
        stoneRows[col] = board.stoneRows(col);
    }
    BitWriter writer(out);
    // A stack's height: the stones from the run's bottom upwards. No
    // branches: most runs are empty, but which ones is hard to guess.
    for (const Field& field : fields_) {
        const auto fromBottom =
            static_cast<std::uint16_t>(stoneRows[field.col] << (15 - field.bottomRow));
        writer.put(static_cast<std::uint64_t>(std::countl_one(fromBottom)), field.heightBits);
    }
    for (int col = 1; col <= Columns; ++col) {
        for (unsigned rows = stoneRows[col]; rows != 0; rows &= rows - 1) {
            const int index = FastBoard::index(col, std::countr_zero(rows));
            writer.put(board[index] - 1U, codeBits_);
        }
    }
    writer.finish(out + words_);
}

int BoardPacking::unpack(const std::uint64_t* in, FastBoard& board) const {
    board = walls_;
    unsigned stoneRows[Columns + 1] = {};
    int stones = 0;
    BitReader reader(in);
    for (const Field& field : fields_) {
        const auto height = static_cast<int>(reader.get(field.heightBits));
        stoneRows[field.col] |= ((1U << height) - 1) << (field.bottomRow + 1 - height);
        stones += height;
    }
    for (int col = 1; col <= Columns; ++col) {
        for (unsigned rows = stoneRows[col]; rows != 0; rows &= rows - 1) {
            const int index = FastBoard::index(col, std::countr_zero(rows));
            board[index] = static_cast<FastBoard::Cell>(reader.get(codeBits_) + 1);
        }
    }
    return stones;
}

} // namespace tumblo
