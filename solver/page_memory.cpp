/*
 * Hands out one block of 64-bit words. On Linux, blocks of at least 2 MB are mapped and aligned to
 * 2 MB; other blocks come from the heap. `mapped_` and `mappedBytes_` record how the block was
 * obtained so that `release`, which the destructor and move assignment share, returns it the same
 * way.
 */
#include "solver/page_memory.h"

#include <cstdlib>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace tumblo {

namespace {

#ifdef __linux__
constexpr std::size_t LargePage = std::size_t{2} << 20;
#endif

} // namespace

PageMemory::PageMemory(std::size_t bytes, Contents contents) : bytes_(bytes) {
#ifdef __linux__
    if (bytes >= LargePage) {
        // A large page must start on a 2 MB boundary: map one page more and
        // start at the first boundary inside.
        mappedBytes_ = bytes + LargePage;
        mapped_ = ::mmap(nullptr, mappedBytes_, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped_ == MAP_FAILED) {
            mapped_ = nullptr;
            throw std::bad_alloc();
        }
        const auto start = reinterpret_cast<std::uintptr_t>(mapped_);
        // For example, a mapping that starts at 3 MB rounds up to 4 MB, so the spare page still
        // leaves room for `bytes` after the start. Anonymous mappings are zero-filled, so
        // `contents` is not needed on this path.
        const std::uintptr_t aligned = (start + LargePage - 1) & ~(LargePage - 1);
        words_ = reinterpret_cast<std::uint64_t*>(aligned);
        ::madvise(words_, bytes, MADV_HUGEPAGE); // only advice: fine if refused
        return;
    }
#endif
    // calloc serves `zeroed`; otherwise the contents stay undefined.
    mapped_ = contents == Contents::zeroed ? std::calloc(bytes, 1) : std::malloc(bytes);
    if (mapped_ == nullptr) {
        throw std::bad_alloc();
    }
    words_ = static_cast<std::uint64_t*>(mapped_);
}

// The source is left empty, so its destructor gives nothing back.
PageMemory::PageMemory(PageMemory&& other) noexcept
    : words_(std::exchange(other.words_, nullptr)), bytes_(std::exchange(other.bytes_, 0)),
      mapped_(std::exchange(other.mapped_, nullptr)),
      mappedBytes_(std::exchange(other.mappedBytes_, 0)) {}

PageMemory& PageMemory::operator=(PageMemory&& other) noexcept {
    if (this != &other) {
        release();
        words_ = std::exchange(other.words_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
        mapped_ = std::exchange(other.mapped_, nullptr);
        mappedBytes_ = std::exchange(other.mappedBytes_, 0);
    }
    return *this;
}

PageMemory::~PageMemory() {
    release();
}

void PageMemory::release() {
    if (mapped_ == nullptr) {
        return;
    }
#ifdef __linux__
    // A nonzero `mappedBytes_` marks an mmap block; heap blocks leave it 0.
    if (mappedBytes_ != 0) {
        ::munmap(mapped_, mappedBytes_);
        mapped_ = nullptr;
        return;
    }
#endif
    std::free(mapped_);
    mapped_ = nullptr;
}

} // namespace tumblo
