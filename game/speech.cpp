/*
 * Builds the sentences that tell a listener what an Outcome did and where the board stands, using
 * only the phrases of a Wording. sentence picks its form by Listener: the picture form follows the
 * event with a board description, while the others follow a win with its push count. winSentence
 * tells the win itself. boardSentence tells the cursor's cell, the held stone, the stones left
 * and, in the editor, the palette choice. Every phrase passes through fill, which puts numbers and
 * names into its %1, %2 slots, and append, which joins non-empty parts with one space.
 */
#include "game/speech.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tumblo {

namespace {

// `format` with "%1", "%2", ... replaced by `args`.
std::string fill(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // For a next character below '1' the subtraction wraps to a huge size_t. So only '%'
        // followed by a digit 1..9 within the number of args is a slot; "%0", "%%" or a trailing
        // '%' stay literal. Example: "%2 / %1" with {"a","b"} gives "b / a".
        const std::size_t arg =
            i + 1 < format.size() ? static_cast<std::size_t>(format[i + 1] - '1') : args.size();
        if (c == '%' && arg < args.size()) {
            out += *(args.begin() + arg);
            // Skips the slot's digit so it is not copied as well.
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string number(int n) {
    return std::to_string(n);
}

// "1 Stein", "3 Steine": `one` for one, `many` with the count for others.
std::string counted(int n, std::string_view one, std::string_view many) {
    // A count of 0 takes the `many` form with the number 0; stonesLeft gives that case its own
    // phrase.
    return n == 1 ? std::string(one) : fill(many, {number(n)});
}

// A sentence begins with a capital; the tiles' names are written as they
// stand inside one, and all begin with a plain letter.
std::string capital(std::string_view text) {
    std::string out(text);
    // Only an ASCII lowercase first byte is raised; any other first byte stays as it stands.
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    }
    return out;
}

std::string stonesLeft(int count, const Wording& words) {
    if (count == 0) {
        return std::string(words.noStoneLeft);
    }
    return counted(count, words.oneStoneLeft, words.stonesLeft);
}

std::string pushSentence(const PushFacts& push, const Wording& words) {
    const std::string stone = capital(tileName(push.stone, words));
    const std::string_view way = push.right ? words.right : words.left;
    // When nothing dissolves with the push, the sentence says the cell where the stone came to
    // rest. Otherwise it says how many stones went with it, and the landing cell goes unsaid.
    std::string text =
        push.dissolvedWithIt == 0
            ? fill(words.pushedAndLies,
                   {stone, way, number(push.landing.col), number(push.landing.row)})
            : fill(words.pushedAndDissolved,
                   {stone, way, counted(push.dissolvedWithIt, words.oneStone, words.stones)});
    if (push.dissolvedAfter > 0) {
        text += ' ';
        text +=
            fill(words.thenDissolved, {counted(push.dissolvedAfter, words.oneStone, words.stones)});
    }
    return text;
}

// "Spalte 1, Zeile 2", or several: "A; B und C".
std::string cellList(const std::vector<Cell>& cells, const Wording& words) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            // Three cells read A, cellsBetween, B, cellsLast, C; two cells get only cellsLast
            // between them.
            text += i + 1 == cells.size() ? words.cellsLast : words.cellsBetween;
        }
        text += fill(words.paintedCell, {number(cells[i].col), number(cells[i].row)});
    }
    return text;
}

// What happened, in the words of the listener's form; empty when nothing
// is worth a word of its own.
std::string eventSentence(const Outcome& outcome, const Wording& words, Listener listener) {
    const MoveFacts& facts = outcome.facts;
    const bool grid = listener == Listener::grid;
    const std::string_view tile = tileName(facts.stone, words);
    switch (facts.act) {
    case Act::pushed:
        if (facts.push) {
            std::string text = pushSentence(*facts.push, words);
            const int dissolved = facts.push->dissolvedWithIt + facts.push->dissolvedAfter;
            // Only the grid listener hears the stones left after a push that dissolved some, and
            // not on a win, where sentence adds the solved count instead.
            if (grid && dissolved > 0 && !facts.won) {
                text += ' ' + stonesLeft(outcome.stonesLeft, words);
            }
            return text;
        }
        return {};
    case Act::blocked:
        // Blocked, picked-up and put-down moves are spoken only to the grid listener. Others get
        // an empty string, which append drops.
        return grid ? std::string(words.blocked) : std::string();
    case Act::pickedUp:
        return grid ? fill(words.pickedUp, {capital(tile)}) : std::string();
    case Act::putDown:
        return grid ? fill(words.putDown, {capital(tile)}) : std::string();
    case Act::restarted:
        return std::string(words.restarted);
    case Act::undone:
        return std::string(words.undone);
    case Act::editorOn:
        return std::string(words.editorOn);
    case Act::editorOff:
        return std::string(words.editorOff);
    case Act::painted:
        return fill(words.painted, {capital(tile), cellList(facts.cells, words)});
    case Act::chosen:
        return fill(words.chosen, {capital(tile)});
    case Act::opened:
        // Opening a level without a name says nothing.
        return facts.levelName.empty() ? std::string() : fill(words.opened, {facts.levelName});
    case Act::none:
    case Act::refused:
    case Act::editorCursor:
        break;
    }
    return {};
}

void append(std::string& text, const std::string& part) {
    // Empty parts add nothing, so the result never starts with or doubles a space.
    if (!part.empty()) {
        if (!text.empty()) {
            text += ' ';
        }
        text += part;
    }
}

} // namespace

std::string_view tileName(CellCode code, const Wording& words) {
    const int tile = tileIndex(code);
    // A code other than Blank whose tile index is 1 is named as the invisible stone rather than by
    // that tile's own name.
    if (tile == 1 && code != Blank) {
        return words.invisibleStone;
    }
    return words.tiles[static_cast<std::size_t>(tile)];
}

std::string boardSentence(const GameState& state, std::optional<Cell> editorCursor,
                          const Wording& words) {
    Cell cursor{state.CursorCol, state.CursorRow};
    // In the editor, once an editor key has set its cursor, that cursor is described instead of
    // the game's.
    if (state.EditorMode && editorCursor) {
        cursor = *editorCursor;
    }
    // Guards the board read: a cursor off the grid is described with `outside` instead of a tile
    // name.
    const bool onBoard =
        cursor.col >= 1 && cursor.col <= Columns && cursor.row >= 1 && cursor.row <= Rows;
    std::string text =
        fill(words.cursorCell,
             {number(cursor.col), number(cursor.row),
              onBoard ? tileName(state.Board.at(cursor.col, cursor.row), words) : words.outside});
    append(text, std::string(state.Selected ? words.stoneHeld : words.noStoneHeld));
    append(text, stonesLeft(countStones(state.Board), words));
    if (state.EditorMode) {
        append(text, fill(words.editorChoice, {tileName(codeOfTile(state.PaletteIndex), words)}));
    }
    return text;
}

std::string sentence(const Outcome& outcome, const Wording& words, Listener listener) {
    if (listener == Listener::picture) {
        // The win was told as its box showed (winSentence); once it is
        // gone, the level starts over unless another one opens.
        std::string text = outcome.facts.won ? std::string(words.startsOver)
                                             : eventSentence(outcome, words, listener);
        append(text, boardSentence(outcome.state, outcome.editorCursor, words));
        return text;
    }
    // Other listeners get no board description; a win adds its push count from wonPushes, singular
    // for exactly one.
    std::string text = eventSentence(outcome, words, listener);
    if (outcome.facts.won) {
        append(text,
               fill(words.solvedIn, {counted(outcome.wonPushes, words.oneMove, words.moves)}));
    }
    return text;
}

std::string winSentence(const Outcome& outcome, const Wording& words) {
    const MoveFacts& facts = outcome.facts;
    std::string text;
    if (facts.push) {
        text = pushSentence(*facts.push, words);
    } else if (facts.settledDissolved > 0) {
        text = fill(words.settledDissolved,
                    {counted(facts.settledDissolved, words.oneStone, words.stones)});
    }
    append(text, std::string(words.cleared));
    return text;
}

std::string savedSentence(std::string_view fileName, const Wording& words) {
    return fill(words.saved, {fileName});
}

} // namespace tumblo
