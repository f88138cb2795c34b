#pragma once

#include "game/command.h"

#include <cstdint>
#include <optional>

namespace tumblo {

// The editor from the keyboard, the same in every front end: the arrow keys
// move a cursor of the editor's own over the grid, Space or Return paint
// the chosen tile there, Page Up and Page Down choose the tile above or
// below in the palette, and "#" (or "W"), "0" and "1" to "8" choose the
// wall, the empty tile and the stones directly, as in a level file.
//
// `key` is the key's virtual-key code, `typed` the character it typed (0
// for none). The command for the session, or nothing for a key the editor
// does not know.
std::optional<command::EditorKey> editorKey(std::uint16_t key, char32_t typed);

} // namespace tumblo
