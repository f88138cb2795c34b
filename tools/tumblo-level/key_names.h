#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tumblo {

// SPACE, LEFT, UP, RIGHT, DOWN or a decimal virtual-key code 0..65535.
std::optional<std::uint16_t> parseKey(std::string_view word);

} // namespace tumblo
