#pragma once

#include "game/game_state.h"
#include "game/level.h"
#include "game/outcome.h"
#include "game/wording.h"

#include <optional>
#include <string>
#include <string_view>

namespace tumblo {

// What a screen reader is told, built once from the facts of an outcome for
// every front end, in any language the core has words for.
//
// A front end whose board is one picture (the desktop) is told after every
// command what happened and then where the cursor stands, what that cell
// holds, whether a stone is picked up and how many stones are left. One whose
// board is a grid of cells that the screen reader reads on its own, with the
// cursor's cell as the active one (the page), is told what happened alone,
// the stone a key picked up or put down included, and the stones left when
// some dissolved.
enum class Listener { picture, grid };

// The picture's listener is told of a win as its box shows (winSentence);
// the outcome of the winning command tells it that the level starts over,
// for when no other level opens after it.
std::string sentence(const Outcome& outcome, const Wording& words, Listener listener);

// A winning key as the win's box shows, from the outcome so far
// (PlaySession::playing): the push and the stones it dissolved, or those
// the settling dissolved, and the win ("… 0 Steine übrig. Gewonnen.").
std::string winSentence(const Outcome& outcome, const Wording& words);

// A level saved, the front end's own command: the file's name.
std::string savedSentence(std::string_view fileName, const Wording& words);

// Where the cursor stands, for the picture's listener: the editor's own
// cursor in editor mode once it moved, else the game's.
std::string boardSentence(const GameState& state, std::optional<Cell> editorCursor,
                          const Wording& words);

// The name of what a cell code shows ("Mauer", "leer", "roter Stein", ...).
std::string_view tileName(CellCode code, const Wording& words);

} // namespace tumblo
