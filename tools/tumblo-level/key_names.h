#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumblo {

// SPACE, LEFT, UP, RIGHT, DOWN or a decimal virtual-key code 0..65535.
std::optional<std::uint16_t> parseKey(std::string_view word);

// The name of a game key (SPACE, LEFT, UP, RIGHT, DOWN), or its decimal code.
std::string keyName(std::uint16_t key);

} // namespace tumblo
