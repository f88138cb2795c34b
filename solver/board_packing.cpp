#include "solver/board_packing.h"

#include <algorithm>

namespace tumblo {

BoardPacking::BoardPacking(const TLevel& start) : walls_(TLevel::blank()), codes_{Blank} {
    for (int index = 0; index < Rows * Columns; ++index) {
        const CellCode code = start.cells[index];
        if (code == Wall) {
            walls_.cells[index] = Wall;
            continue;
        }
        cells_.push_back(static_cast<std::uint8_t>(index));
        if (isStone(code) && std::find(codes_.begin(), codes_.end(), code) == codes_.end()) {
            indexOfCode_[code] = static_cast<std::uint8_t>(codes_.size());
            codes_.push_back(code);
        }
    }
    // A power of two, so that no cell straddles two words.
    while ((1U << bitsPerCell_) < codes_.size()) {
        bitsPerCell_ *= 2;
    }
    cellsPerWord_ = 64 / bitsPerCell_;
    words_ = std::max<std::size_t>(1, (cells_.size() + cellsPerWord_ - 1) / cellsPerWord_);
}

void BoardPacking::pack(const TLevel& board, std::uint64_t* out) const {
    const CellCode* cells = board.cells.data();
    std::fill(out, out + words_, 0);
    std::uint64_t word = 0;
    int shift = 0;
    for (const std::uint8_t index : cells_) {
        word |= std::uint64_t{indexOfCode_[cells[index]]} << shift;
        shift += bitsPerCell_;
        if (shift == 64) {
            *out++ = word;
            word = 0;
            shift = 0;
        }
    }
    if (shift != 0) {
        *out = word;
    }
}

void BoardPacking::unpack(const std::uint64_t* in, TLevel& board) const {
    board = walls_;
    CellCode* cells = board.cells.data();
    const std::uint64_t mask = (std::uint64_t{1} << bitsPerCell_) - 1;
    std::uint64_t word = *in;
    int shift = 0;
    for (const std::uint8_t index : cells_) {
        cells[index] = codes_[(word >> shift) & mask];
        shift += bitsPerCell_;
        if (shift == 64 && index != cells_.back()) {
            word = *++in;
            shift = 0;
        }
    }
}

} // namespace tumblo
