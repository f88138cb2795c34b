/*
 * Keeps waiting board ids in buckets, indexed first by promise and then by depth, so that pop
 * finds the best board by walking promises upward from `lowest_`. `add` may lower `lowest_`, and
 * `pop` only raises it, past buckets it finds empty.
 */
#include "solver/open_list.h"

#include <algorithm>

namespace tumblo {

// Grows both levels on demand, so the sizes follow the largest promise and depth seen. For
// example, add(7, 3, 2) on an empty list makes four promise buckets and three depth lists under
// promise 3.
void OpenList::add(std::uint32_t id, int promise, int depth) {
    const auto at = static_cast<std::size_t>(promise);
    if (promises_.size() <= at) {
        promises_.resize(at + 1);
    }
    Promise& lists = promises_[at];
    if (lists.byDepth.size() <= static_cast<std::size_t>(depth)) {
        lists.byDepth.resize(depth + 1);
    }
    lists.byDepth[depth].push_back(id);
    lists.deepest = std::max(lists.deepest, depth);
    lowest_ = std::min(lowest_, at);
}

// Empty promises met on the way are skipped for good, which holds because add lowers `lowest_`
// again whenever it refills one.
std::optional<OpenList::Entry> OpenList::pop(int below) {
    for (; lowest_ < promises_.size(); ++lowest_) {
        Promise& lists = promises_[lowest_];
        while (lists.deepest >= 0 && lists.byDepth[lists.deepest].empty()) {
            --lists.deepest;
        }
        if (lists.deepest < 0) {
            lists.byDepth = {}; // done with this promise: give its memory back
            continue;
        }
        // Checked only after a nonempty promise is found, so an empty one below `below` is still
        // freed.
        if (static_cast<int>(lowest_) >= below) {
            return std::nullopt;
        }
        auto& boards = lists.byDepth[lists.deepest];
        const std::uint32_t id = boards.back();
        boards.pop_back();
        return Entry{id, static_cast<int>(lowest_), lists.deepest};
    }
    return std::nullopt;
}

// Counts capacities rather than sizes, because cleared lists keep their memory.
std::size_t OpenList::bytesUsed() const {
    std::size_t bytes = promises_.capacity() * sizeof(Promise);
    for (const Promise& lists : promises_) {
        bytes += lists.byDepth.capacity() * sizeof(lists.byDepth[0]);
        for (const auto& boards : lists.byDepth) {
            bytes += boards.capacity() * sizeof(std::uint32_t);
        }
    }
    return bytes;
}

} // namespace tumblo
