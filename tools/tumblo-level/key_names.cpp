#include "tools/tumblo-level/key_names.h"

#include "game/moves.h"
#include "game/parse_number.h"

#include <array>
#include <utility>

namespace tumblo {

namespace {

constexpr std::array<std::pair<std::string_view, std::uint16_t>, 5> names{{
    {"SPACE", vk::Space},
    {"LEFT", vk::Left},
    {"UP", vk::Up},
    {"RIGHT", vk::Right},
    {"DOWN", vk::Down},
}};

} // namespace

std::optional<std::uint16_t> parseKey(std::string_view word) {
    for (const auto& [name, code] : names) {
        if (word == name) {
            return code;
        }
    }
    return parseNumber<std::uint16_t>(word);
}

std::string keyName(std::uint16_t key) {
    for (const auto& [name, code] : names) {
        if (key == code) {
            return std::string(name);
        }
    }
    return std::to_string(key);
}

} // namespace tumblo
