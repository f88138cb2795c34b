#include "solver/state_store.h"

namespace tumblo {

StateStore::StateStore(std::size_t words) : words_(words), seen_(0, Hash{this}, Equal{this}) {}

std::uint64_t* StateStore::next() {
    arena_.resize((size() + 1) * words_);
    return &arena_[size() * words_];
}

StateStore::Added StateStore::add(std::uint32_t parent, std::uint8_t move, int depth) {
    const auto id = static_cast<std::uint32_t>(size());
    // The candidate already lies in the arena at `id`, so it can be hashed
    // and compared like any stored board.
    parents_.push_back(parent);
    const auto [found, isNew] = seen_.insert(id);
    if (!isNew) {
        parents_.pop_back();
        return {*found, false};
    }
    moves_.push_back(move);
    depths_.push_back(static_cast<std::uint16_t>(depth));
    bounds_.push_back(0);
    return {id, true};
}

void StateStore::dropLast() {
    seen_.erase(static_cast<std::uint32_t>(size() - 1));
    parents_.pop_back();
    moves_.pop_back();
    depths_.pop_back();
    bounds_.pop_back();
}

void StateStore::reroute(std::uint32_t id, std::uint32_t parent, std::uint8_t move, int depth) {
    parents_[id] = parent;
    moves_[id] = move;
    depths_[id] = static_cast<std::uint16_t>(depth);
}

std::size_t StateStore::bytesUsed() const {
    return arena_.capacity() * sizeof(std::uint64_t) + parents_.capacity() * sizeof(std::uint32_t) +
           moves_.capacity() + (depths_.capacity() + bounds_.capacity()) * sizeof(std::uint16_t) +
           seen_.capacity() * (sizeof(std::uint32_t) + 1);
}

} // namespace tumblo
