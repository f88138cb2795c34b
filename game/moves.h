#pragma once

#include "game/game_host.h"
#include "game/game_state.h"
#include "game/key_report.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tumblo {

// Virtual-key codes of the keys that mean something to the game.
namespace vk {
inline constexpr std::uint16_t Space = 32;
inline constexpr std::uint16_t Left = 37;
inline constexpr std::uint16_t Up = 38;
inline constexpr std::uint16_t Right = 39;
inline constexpr std::uint16_t Down = 40;
} // namespace vk

// The keys the game knows, by the names the tools and the page use.
struct NamedKey {
    std::string_view name;
    std::uint16_t code;
};
inline constexpr std::array GameKeys{
    NamedKey{"space", vk::Space}, NamedKey{"left", vk::Left}, NamedKey{"up", vk::Up},
    NamedKey{"right", vk::Right}, NamedKey{"down", vk::Down},
};

// One key press: move the cursor, pick up or put down, or push the picked-up
// stone; then settle, count and, with no stone left, run the win sequence
// (the message, then the start layout back). What follows a win is the
// front end's: the game opens no dialog.
// Any other key runs only the settling, the count and the final redraw.
// Does nothing at all in editor mode.
void pressKey(GameState& state, GameHost& host, std::uint16_t key);

// The same press, with the same calls to the host in the same order, and
// what it did: the push, each settling round, the effects, the stones left.
KeyReport pressKeyAndReport(GameState& state, GameHost& host, std::uint16_t key);
// The same, filling `report` as the key goes: a host that looks at it while
// the win's message shows finds all that the key did to win (the push, the
// settling, the stones left).
void pressKeyAndReport(GameState& state, GameHost& host, std::uint16_t key, KeyReport& report);

// Back to the level's start layout, cursor home, nothing picked up.
void restart(GameState& state, GameHost& host);

} // namespace tumblo
