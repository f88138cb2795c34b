#pragma once

#include <Qt>

#include <cstdint>

namespace tumblo {

// The Windows virtual-key code the game's key handler expects for a Qt key
// (Space 32, Left 37, Up 38, Right 39, Down 40, letters 65..90, ...).
// Modifiers do not change a key's code; only the keypad flag tells the keypad
// digits and operators from the main keys. A key without a code gives 0,
// which the handler treats like any other key it has no move for.
std::uint16_t virtualKeyCode(int key, Qt::KeyboardModifiers modifiers);

} // namespace tumblo
