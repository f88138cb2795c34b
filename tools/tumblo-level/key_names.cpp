#include "tools/tumblo-level/key_names.h"

#include "game/moves.h"

#include <array>
#include <charconv>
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
    std::uint16_t code = 0;
    const auto end = word.data() + word.size();
    const auto [ptr, error] = std::from_chars(word.data(), end, code);
    if (word.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return code;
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
