/*
 * Packs boards grown from one start board into words_ 64-bit words each, stored end to end in one
 * arena, and keeps only their arena indices in a hash set whose Hash and Equal read those words
 * back. reach packs the position first, then lets the set decide whether it is new.
 */
#include "pack/visited_positions.h"

#include <algorithm>

namespace tumblo {

namespace {

constexpr int BitsPerCell = 4;
constexpr int MaxCodes = (1 << BitsPerCell) - 1; // nibble 0 is the blank
constexpr int TagBits = 8;

} // namespace

std::size_t VisitedPositions::Hash::operator()(std::uint32_t id) const {
    // Each word mixed in by multiplying with a large odd constant, the high
    // bits folded down.
    std::uint64_t hash = 0;
    const std::uint64_t* words = owner->packed(id);
    for (std::size_t i = 0; i < owner->words_; ++i) {
        hash = (hash ^ words[i]) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 29;
    }
    return static_cast<std::size_t>(hash);
}

VisitedPositions::VisitedPositions(const TLevel& start) : seen_(0, Hash{this}, Equal{this}) {
    int codes = 0;
    for (int index = 0; index < Rows * Columns; ++index) {
        const CellCode code = start.cells[index];
        if (code == Wall) {
            continue;
        }
        cells_.push_back(static_cast<std::uint8_t>(index));
        if (isStone(code) && nibbleOfCode_[code] == 0) {
            // Nibble 0 belongs to the blank, so only 15 codes fit; a sixteenth wraps to 0 and sets
            // fits_ false.
            fits_ = fits_ && codes < MaxCodes;
            nibbleOfCode_[code] = static_cast<std::uint8_t>(++codes & MaxCodes);
        }
    }
    // The tag's 8 bits plus 4 per open cell, rounded up to whole words: 100 open cells take 408
    // bits, so 7 words.
    words_ = (TagBits + cells_.size() * BitsPerCell + 63) / 64;
}

bool VisitedPositions::reach(const TLevel& board, std::uint8_t tag, int pushes) {
    const auto id = static_cast<std::uint32_t>(size());
    arena_.resize(arena_.size() + words_);
    std::uint64_t* out = &arena_[id * words_];
    std::uint64_t word = tag;
    int shift = TagBits;
    for (const std::uint8_t index : cells_) {
        word |= std::uint64_t{nibbleOfCode_[board.cells[index]]} << shift;
        shift += BitsPerCell;
        // An 8-bit tag and 4-bit nibbles fill a word exactly, so shift reaches 64 and never passes
        // it.
        if (shift == 64) {
            *out++ = word;
            word = 0;
            shift = 0;
        }
    }
    if (shift != 0) {
        *out = word;
    }
    pushes_.push_back(static_cast<std::uint8_t>(pushes));
    const auto [found, isNew] = seen_.insert(id);
    if (isNew) {
        return true;
    }
    // The position was seen before, so the copy just appended is dropped; only the stored push
    // count may go down.
    arena_.resize(arena_.size() - words_);
    pushes_.pop_back();
    if (pushes_[*found] <= pushes) {
        return false;
    }
    pushes_[*found] = static_cast<std::uint8_t>(pushes);
    return true;
}

} // namespace tumblo
