#include "solver/state_store.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tumblo {

namespace {

// The table grows before it is more than this full (in tenths).
constexpr std::size_t MostFillTenths = 7;

// A plain loop: the boards are a few words, too short for memcmp to pay.
bool sameBoard(const std::uint64_t* a, const std::uint64_t* b, std::size_t words) {
    for (std::size_t i = 0; i < words; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Blocks of boards hold at least this many bytes: whole large pages.
constexpr std::size_t LeastBlockBytes = std::size_t{2} << 20;

int blockBitsFor(std::size_t words) {
    return static_cast<int>(
        std::bit_width(LeastBlockBytes / ((words + 1) * sizeof(std::uint64_t)) - 1));
}

} // namespace

StateStore::StateStore(std::size_t words)
    : words_(words), blockBits_(blockBitsFor(words)),
      slots_(slotCount() * sizeof(std::uint64_t), PageMemory::Contents::zeroed) {}

std::size_t StateStore::blockBytes(std::size_t words) {
    return (std::size_t{1} << blockBitsFor(words)) * (words + 1) * sizeof(std::uint64_t);
}

std::uint64_t StateStore::meta(std::uint32_t parent, int depth, int bound, std::uint8_t move) {
    return std::uint64_t{parent} | static_cast<std::uint64_t>(depth) << 32 |
           static_cast<std::uint64_t>(std::min(bound, MostBound)) << 48 | std::uint64_t{move} << 56;
}

std::uint64_t StateStore::hash(const std::uint64_t* board) const {
    // Each pair of words multiplied on its own, with constants of its own,
    // so that the products do not wait for each other; then mixed, as the
    // table takes the top bits.
    static constexpr std::uint64_t Keys[] = {
        0xA0761D6478BD642FU, 0xE7037ED1A0B428DBU, 0x8EBC6AF09C88C6E3U, 0x589965CC75374CC3U,
        0x1D8E4E27C47D124FU, 0xD6E8FEB86659FD93U, 0x9E3779B97F4A7C15U, 0xBF58476D1CE4E5B9U};
    std::uint64_t hash = words_;
    std::size_t i = 0;
    for (; i + 1 < words_; i += 2) {
        hash += (board[i] ^ Keys[i % 8]) * (board[i + 1] ^ Keys[(i + 1) % 8]);
    }
    if (i < words_) {
        hash += (board[i] ^ Keys[i % 8]) * Keys[(i + 1) % 8];
    }
    hash ^= hash >> 32;
    hash *= 0x9E3779B97F4A7C15U;
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9U;
    return hash ^ hash >> 32;
}

StateStore::Probe StateStore::find(const std::uint64_t* board, std::uint64_t hash) const {
    const std::uint64_t tag = hash >> 32;
    const std::uint64_t* slots = this->slots();
    const std::size_t mask = slotCount() - 1;
    std::size_t slot = home(hash);
    for (;; slot = (slot + 1) & mask) {
        const std::uint64_t entry = slots[slot];
        if (entry == 0) {
            return {NotFound, hash, slot};
        }
        if (entry >> 32 == tag) {
            const auto id = static_cast<std::uint32_t>(entry) - 1;
            if (sameBoard(board, record(id), words_)) {
                return {id, hash, slot};
            }
        }
    }
}

std::uint32_t StateStore::add(const Probe& probe, const std::uint64_t* board, std::uint32_t parent,
                              std::uint8_t move, int depth, int bound) {
    const auto id = static_cast<std::uint32_t>(size_);
    if ((id & ((std::size_t{1} << blockBits_) - 1)) == 0) {
        blocks_.emplace_back((std::size_t{1} << blockBits_) * (words_ + 1) * sizeof(std::uint64_t),
                             PageMemory::Contents::undefined);
    }
    std::uint64_t* stored = record(id);
    std::copy(board, board + words_, stored);
    stored[words_] = meta(parent, depth, bound, move);
    ++size_;

    std::size_t slot = probe.slot;
    if (size_ * 10 > slotCount() * MostFillTenths) {
        grow();
        const std::size_t mask = slotCount() - 1;
        for (slot = home(probe.hash); slots()[slot] != 0; slot = (slot + 1) & mask) {
        }
    }
    slots()[slot] = (probe.hash >> 32) << 32 | (std::uint64_t{id} + 1);
    return id;
}

void StateStore::grow() {
    // The slots keep the hash bits that place them: no board is read again.
    PageMemory bigger(slotCount() * 2 * sizeof(std::uint64_t), PageMemory::Contents::zeroed);
    const PageMemory old = std::exchange(slots_, std::move(bigger));
    const std::size_t oldCount = slotCount();
    ++tableBits_;
    std::uint64_t* slots = this->slots();
    const std::size_t mask = slotCount() - 1;
    for (std::size_t i = 0; i < oldCount; ++i) {
        const std::uint64_t entry = old.words()[i];
        if (entry == 0) {
            continue;
        }
        std::size_t slot = home(entry);
        while (slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = entry;
    }
}

void StateStore::reroute(std::uint32_t id, std::uint32_t parent, std::uint8_t move, int depth) {
    std::uint64_t& stored = record(id)[words_];
    stored = meta(parent, depth, bound(id), move);
}

void StateStore::raiseBound(std::uint32_t id, int bound) {
    std::uint64_t& stored = record(id)[words_];
    stored = meta(parent(id), depth(id), std::max(bound, this->bound(id)), move(id));
}

std::size_t StateStore::bytesUsed() const {
    std::size_t bytes = slots_.bytes();
    for (const PageMemory& block : blocks_) {
        bytes += block.bytes();
    }
    return bytes;
}

std::size_t StateStore::mostBytesPerState(std::size_t words) {
    // Right after growing, the table has 20 slots for each 7 boards.
    return (words + 1) * sizeof(std::uint64_t) + sizeof(std::uint64_t) * 20 / 7 + 1;
}

} // namespace tumblo
