#pragma once

#include <cstddef>
#include <cstdint>

namespace tumblo {

// Memory for the search's large tables, asked of the kernel in 2 MB pages
// where it offers them (Linux's transparent huge pages): a search looks
// boards up all over tables of many megabytes, and with 4 KB pages nearly
// every lookup also misses the processor's cache of page addresses.
// Elsewhere (the browser) it is plain heap memory, cleared only when asked
// for: clearing megabytes there costs more than the search that fills them.
// Throws std::bad_alloc when none is left.
class PageMemory {
  public:
    PageMemory() = default;
    enum class Contents { zeroed, undefined };
    PageMemory(std::size_t bytes, Contents contents);
    PageMemory(PageMemory&& other) noexcept;
    PageMemory& operator=(PageMemory&& other) noexcept;
    PageMemory(const PageMemory&) = delete;
    PageMemory& operator=(const PageMemory&) = delete;
    ~PageMemory();

    std::uint64_t* words() const { return words_; }
    std::size_t bytes() const { return bytes_; }

  private:
    void release();

    std::uint64_t* words_ = nullptr;
    std::size_t bytes_ = 0;
    void* mapped_ = nullptr; // what to give back, and its size
    std::size_t mappedBytes_ = 0;
};

} // namespace tumblo
