#pragma once

#include <cstddef>

namespace tumblo {

// What a search may take when not told: DefaultSearchBytes, or half of
// what the process's address-space limit and the machine's available memory
// leave, where that is less. Half, because the store's tables double when
// they grow and both copies live for a moment.
std::size_t defaultSearchBytes();

} // namespace tumblo
