#pragma once

#include "game/level.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace tumblo {

// The positions a search has reached, each with the fewest pushes it was
// reached in. A position is a board that grew out of one start board (walls
// never move, no new stone code appears) and a small tag, packed four bits a
// cell after the tag.
class VisitedPositions {
  public:
    explicit VisitedPositions(const TLevel& start);

    // Whether the start board has few enough stone codes (15) to be packed.
    bool fits() const { return fits_; }
    std::size_t size() const { return pushes_.size(); }

    // Records the position reached in `pushes`. False when it was reached
    // before in as few or fewer.
    bool reach(const TLevel& board, std::uint8_t tag, int pushes);

  private:
    struct Hash {
        const VisitedPositions* owner;
        std::size_t operator()(std::uint32_t id) const;
    };
    struct Equal {
        const VisitedPositions* owner;
        bool operator()(std::uint32_t a, std::uint32_t b) const {
            const auto* x = owner->packed(a);
            return std::equal(x, x + owner->words_, owner->packed(b));
        }
    };

    const std::uint64_t* packed(std::uint32_t id) const { return &arena_[id * words_]; }

    std::vector<std::uint8_t> cells_; // row-major indices of the start board's open cells
    std::array<std::uint8_t, 256> nibbleOfCode_{};
    bool fits_ = true;
    std::size_t words_ = 1;
    std::vector<std::uint64_t> arena_;
    std::vector<std::uint8_t> pushes_;
    std::unordered_set<std::uint32_t, Hash, Equal> seen_;
};

} // namespace tumblo
