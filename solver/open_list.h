#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tumblo {

// The boards waiting to be expanded, by the pushes they promise (made plus
// the bound on those still needed): the lowest promise first; among equal
// promises the board with the most pushes made, as it is nearest the end;
// and among those the latest.
class OpenList {
  public:
    struct Entry {
        std::uint32_t id;
        int promise;
        int depth;
    };

    void add(std::uint32_t id, int promise, int depth);
    // The next board that promises fewer than `below` pushes, if any.
    std::optional<Entry> pop(int below);

    std::size_t bytesUsed() const;

  private:
    struct Promise {
        std::vector<std::vector<std::uint32_t>> byDepth;
        int deepest = -1; // no deeper list holds a board
    };
    std::vector<Promise> promises_;
    std::size_t lowest_ = 0;
};

} // namespace tumblo
