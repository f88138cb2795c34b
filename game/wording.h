#pragma once

#include "game/game_host.h"
#include "game/level.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace tumblo {

// The core's words in one language: its messages, the names of the tiles
// and the parts of the sentence a screen reader is told after each command
// (game/speech.h). "%1", "%2", ... stand for what is filled in. The desktop
// speaks German; the browser edition any language it has a catalogue for,
// and it takes these from its contract.
struct Wording {
    std::string_view language; // its tag, as the page's catalogues are named
    std::string_view languageName;

    struct MessageText {
        std::string_view text;
        std::string_view caption;
    };
    MessageText won;
    MessageText openFailed;
    MessageText saveFailed;
    MessageText notALevel;
    MessageText tooLarge;

    // Tile 0 to 9 of the palette: the wall, an empty cell, the eight stones.
    std::array<std::string_view, 10> tiles;
    // A code that is neither wall, blank nor one of the stones: a stone the
    // game counts and draws as an empty cell.
    std::string_view invisibleStone;

    // "1 Stein", "%1 Steine"; and the same left on the board, none first.
    std::string_view oneStone;
    std::string_view stones;
    std::string_view noStoneLeft;
    std::string_view oneStoneLeft;
    std::string_view stonesLeft;
    std::string_view oneMove;
    std::string_view moves;
    std::string_view left;
    std::string_view right;

    // What happened (%1 a tile's name, %2 the way, %3 and %4 a cell).
    std::string_view pushedAndLies;
    std::string_view pushedAndDissolved;
    std::string_view thenDissolved;
    // Stones that dissolved as the board settled, with no push (%1 "3
    // Steine").
    std::string_view settledDissolved;
    std::string_view pickedUp;
    std::string_view putDown;
    std::string_view blocked;
    std::string_view solvedIn;
    std::string_view restarted;
    std::string_view undone;
    std::string_view editorOn;
    std::string_view editorOff;
    // %1 the tile, %2 the cells ("Spalte 1, Zeile 2", two or more joined
    // as "A; B und C": the cell's own comma stays inside it).
    std::string_view painted;
    std::string_view paintedCell;
    std::string_view cellsBetween;
    std::string_view cellsLast;
    std::string_view chosen;

    // Said by the window around the session (the desktop): the winning key,
    // as the win's box shows; the level that opened (%1 its name); the level
    // that starts over when no other opened after a win; a save (%1 the
    // file).
    std::string_view cleared;
    std::string_view opened;
    std::string_view startsOver;
    std::string_view saved;

    // Where the cursor stands and what it holds (%1 column, %2 row, %3 its
    // tile), with the selection, and in editor mode the tile chosen.
    std::string_view cursorCell;
    std::string_view outside;
    std::string_view stoneHeld;
    std::string_view noStoneHeld;
    std::string_view editorChoice;

    const MessageText& message(MessageId id) const;
};

// Every language of the core, German (the desktop's) first.
std::span<const Wording> wordings();
const Wording& german();
// The wording of `language`, or German when the core has none for it.
const Wording& wordingFor(std::string_view language);

} // namespace tumblo
