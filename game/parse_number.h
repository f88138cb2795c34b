#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tumblo {

// A whole word as a number, or nothing: no sign the type cannot hold, no
// leading or trailing bytes, nothing out of range.
template <typename Number> std::optional<Number> parseNumber(std::string_view word) {
    Number value{};
    const auto end = word.data() + word.size();
    const auto [ptr, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace tumblo
