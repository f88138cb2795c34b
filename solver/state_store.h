#pragma once

#include "solver/board_packing.h"

#include <absl/container/flat_hash_set.h>
#include <absl/hash/hash.h>
#include <absl/types/span.h>

#include <cstdint>
#include <vector>

namespace tumblo {

// Every board the search has met, packed one after another, each stored once
// and numbered in the order it was first met. A board remembers the board it
// came from, the move that led there and how many pushes that took, so the
// shortest way known can be read back; and the bound on the pushes it still
// needs.
class StateStore {
  public:
    static constexpr std::uint32_t NoParent = UINT32_MAX;

    explicit StateStore(std::size_t words);

    std::size_t size() const { return parents_.size(); }
    std::size_t words() const { return words_; }
    const std::uint64_t* board(std::uint32_t id) const { return &arena_[id * words_]; }
    std::uint32_t parent(std::uint32_t id) const { return parents_[id]; }
    std::uint8_t move(std::uint32_t id) const { return moves_[id]; }
    int depth(std::uint32_t id) const { return depths_[id]; }
    int bound(std::uint32_t id) const { return bounds_[id]; }

    // Room for the next board; fill it, then call add().
    std::uint64_t* next();

    struct Added {
        std::uint32_t id;
        bool isNew;
    };
    // Keeps the board written into next() unless it is already stored, and
    // returns its number. A board met again keeps what it had.
    Added add(std::uint32_t parent, std::uint8_t move, int depth);
    void setBound(std::uint32_t id, int bound) { bounds_[id] = static_cast<std::uint16_t>(bound); }
    // Forgets the board added last.
    void dropLast();
    // A shorter way to a stored board.
    void reroute(std::uint32_t id, std::uint32_t parent, std::uint8_t move, int depth);

    std::size_t bytesUsed() const;

  private:
    struct Hash {
        const StateStore* store;
        std::size_t operator()(std::uint32_t id) const {
            return absl::HashOf(absl::MakeConstSpan(store->board(id), store->words_));
        }
    };
    struct Equal {
        const StateStore* store;
        bool operator()(std::uint32_t a, std::uint32_t b) const {
            const auto* x = store->board(a);
            const auto* y = store->board(b);
            return std::equal(x, x + store->words_, y);
        }
    };

    std::size_t words_;
    std::vector<std::uint64_t> arena_;
    std::vector<std::uint32_t> parents_;
    std::vector<std::uint8_t> moves_;
    std::vector<std::uint16_t> depths_;
    std::vector<std::uint16_t> bounds_;
    absl::flat_hash_set<std::uint32_t, Hash, Equal> seen_;
};

} // namespace tumblo
