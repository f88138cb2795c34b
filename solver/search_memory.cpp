/*
 * Sets how much memory a search may take when none is given: DefaultSearchBytes, cut to half of
 * each room the system reports. Those rooms are what the address-space limit leaves and the
 * kernel's available memory; a room that cannot be read is skipped.
 */
#include "solver/search_memory.h"

#include "solver/solver.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

namespace tumblo {

namespace {

// The address space the process may still take under its limit.
std::optional<std::size_t> addressSpaceLeft() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    std::size_t pages = 0;
    // The first field of statm is the total program size in pages, so this counts mapped address
    // space, not resident memory.
    if (!(std::ifstream("/proc/self/statm") >> pages)) {
        return std::nullopt;
    }
    const std::size_t used = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // A process already at or past its limit gets 0, which makes the budget 0.
    return limit.rlim_cur > used ? static_cast<std::size_t>(limit.rlim_cur) - used : 0;
}

// The memory the machine can give without swapping, by the kernel's count.
std::optional<std::size_t> availableMemory() {
    std::ifstream info("/proc/meminfo");
    std::string key;
    std::size_t kibibytes = 0;
    std::string unit;
    while (info >> key >> kibibytes >> unit) {
        if (key == "MemAvailable:") {
            return kibibytes * 1024;
        }
    }
    return std::nullopt;
}

} // namespace

std::size_t defaultSearchBytes() {
    std::size_t bytes = DefaultSearchBytes;
    for (const std::optional<std::size_t> room : {addressSpaceLeft(), availableMemory()}) {
        if (room) {
            bytes = std::min(bytes, *room / 2);
        }
    }
    return bytes;
}

} // namespace tumblo
