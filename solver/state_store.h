#pragma once

#include "solver/page_memory.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumblo {

// Every board the search has kept, as a few words, each once and numbered in the
// order it was first met. A board remembers the board it came from, the move
// that led there, how many pushes that took, and the bound on the pushes it
// still needs, so the shortest way known can be read back.
//
// The boards lie in blocks of at least 2 MB that never move; an
// open-addressing table of 64-bit slots (the board's number and 32 bits of
// its hash) finds them, so a lookup compares a stored board only when the
// hash bits agree. Both live in PageMemory.
class StateStore {
  public:
    static constexpr std::uint32_t NoParent = UINT32_MAX;
    static constexpr std::uint32_t NotFound = UINT32_MAX;
    static constexpr int MostBound = 255;

    explicit StateStore(std::size_t words);

    std::size_t size() const { return size_; }
    std::size_t words() const { return words_; }
    const std::uint64_t* board(std::uint32_t id) const { return record(id); }
    std::uint32_t parent(std::uint32_t id) const {
        return static_cast<std::uint32_t>(record(id)[words_]);
    }
    int depth(std::uint32_t id) const {
        return static_cast<int>(record(id)[words_] >> 32 & 0xFFFF);
    }
    int bound(std::uint32_t id) const { return static_cast<int>(record(id)[words_] >> 48 & 0xFF); }
    std::uint8_t move(std::uint32_t id) const {
        return static_cast<std::uint8_t>(record(id)[words_] >> 56);
    }

    // The stored number of a board, or NotFound and where it would go.
    struct Probe {
        std::uint32_t id;
        std::uint64_t hash;
        std::size_t slot;
    };
    Probe find(const std::uint64_t* board) const { return find(board, hash(board)); }
    Probe find(const std::uint64_t* board, std::uint64_t hash) const;
    std::uint64_t hash(const std::uint64_t* board) const;
    // A hint for a lookup soon: fetch the board's slot into the cache.
    void prefetchSlot(std::uint64_t hash) const { __builtin_prefetch(&slots()[home(hash)]); }
    // Whether one more board, `depth` pushes deep, still fits the numbers and
    // the 16 bits a depth is kept in.
    bool canAdd(int depth) const { return size_ < NotFound - 1 && depth <= 0xFFFF; }
    // Stores a board find() did not find, with nothing changed in between.
    // The bound is cut to MostBound, which keeps it a lower bound.
    std::uint32_t add(const Probe& probe, const std::uint64_t* board, std::uint32_t parent,
                      std::uint8_t move, int depth, int bound);
    // A shorter way to a stored board.
    void reroute(std::uint32_t id, std::uint32_t parent, std::uint8_t move, int depth);
    void raiseBound(std::uint32_t id, int bound);

    std::size_t bytesUsed() const;
    // What a store of boards of `words` words takes per board at most, its
    // table at the lowest fill included.
    static std::size_t mostBytesPerState(std::size_t words);
    // The bytes of one block of boards of `words` words.
    static std::size_t blockBytes(std::size_t words);

  private:
    std::uint64_t* record(std::uint32_t id) const {
        return blocks_[id >> blockBits_].words() +
               (id & ((std::size_t{1} << blockBits_) - 1)) * (words_ + 1);
    }
    std::uint64_t* slots() const { return slots_.words(); }
    std::size_t slotCount() const { return std::size_t{1} << tableBits_; }
    std::size_t home(std::uint64_t hash) const { return (hash >> 32) >> (32 - tableBits_); }
    void grow();
    static std::uint64_t meta(std::uint32_t parent, int depth, int bound, std::uint8_t move);

    std::size_t words_;
    std::size_t size_ = 0;
    int blockBits_;
    std::vector<PageMemory> blocks_;
    int tableBits_ = 16;
    PageMemory slots_; // 0: empty; else hash bits << 32 | (number + 1)
};

} // namespace tumblo
