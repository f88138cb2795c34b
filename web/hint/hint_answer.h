#pragma once

#include <cstdint>

namespace tumblo {

// The hint's answer as the worker reads it from the module's memory.
struct HintAnswer {
    enum Status : std::int32_t { solved, unsolvable, limitReached };

    std::int32_t status = solved;
    std::int32_t pushes = 0; // pushes still needed
    std::int32_t col = 0;    // the first push: stone and direction
    std::int32_t row = 0;
    std::int32_t right = 0;
    std::int32_t positions = 0;
};

} // namespace tumblo
