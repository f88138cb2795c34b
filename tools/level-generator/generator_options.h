#pragma once

#include "pack/level_measures.h"
#include "pack/pack_recipes.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace tumblo {

// The program's exit statuses besides 0.
inline constexpr int NothingMade = 1; // a level that cannot be made, found or measured
inline constexpr int UsageError = 2;
inline constexpr int FileError = 3; // a file that cannot be read or written

// Enough for every level of the pack; a search that needs more is cut off.
inline constexpr std::size_t DefaultMaxPositions = 3'000'000;

// The options of a command line, and the words left once they are taken
// out.
struct Options {
    std::size_t maxPositions = DefaultMaxPositions;
    Wish wish;
    bool table = true;
    std::vector<std::string_view> words;
};

// Nothing when an option is unknown or its value does not read.
std::optional<Options> parseOptions(const std::vector<std::string_view>& args);

} // namespace tumblo
