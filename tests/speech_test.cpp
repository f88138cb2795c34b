// What a screen reader is told of the board and of each command, in both
// front ends' forms and in both languages.

#include "game/moves.h"
#include "game/play_session.h"
#include "game/speech.h"

#include "tests/support/level_helpers.h"

#include <gtest/gtest.h>

using namespace tumblo;

namespace {

TEST(BoardSentence, SaysTheCursorsCellTheSelectionAndTheStonesLeft) {
    GameState state;
    TLevel board{};
    board.cells.fill(Blank);
    board.at(1, 1) = Wall;
    board.at(10, 12) = '1';
    board.at(3, 4) = '8';

    struct Case {
        int col, row;
        bool selected;
        bool editor;
        int palette;
        TLevel shown;
        const char* said;
    };
    TLevel lastStone = board;
    lastStone.at(3, 4) = Blank;
    TLevel empty{};
    empty.cells.fill(Blank);
    TLevel oddCode = board;
    oddCode.at(2, 2) = 'x';
    const Case cases[] = {
        {1, 1, false, false, 0, board,
         "Spalte 1, Zeile 1: Mauer. Kein Stein aufgenommen. 2 Steine übrig."},
        {10, 12, true, false, 0, board,
         "Spalte 10, Zeile 12: roter Stein. Stein aufgenommen. 2 Steine übrig."},
        {3, 4, false, false, 0, board,
         "Spalte 3, Zeile 4: rosa Stein. Kein Stein aufgenommen. 2 Steine übrig."},
        {5, 6, false, false, 0, lastStone,
         "Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. 1 Stein übrig."},
        {5, 6, false, false, 0, empty,
         "Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. Kein Stein übrig."},
        // Drawn as an empty cell, but the game counts it among the stones,
        // and so the listener is told.
        {2, 2, false, false, 0, oddCode,
         "Spalte 2, Zeile 2: unsichtbarer Stein. Kein Stein aufgenommen. 3 Steine übrig."},
        {5, 6, false, true, 0, empty,
         "Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. Kein Stein übrig. Editor: Mauer "
         "gewählt."},
        {5, 6, false, true, 5, empty,
         "Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. Kein Stein übrig. Editor: gelber "
         "Stein gewählt."},
    };
    for (const Case& c : cases) {
        state.Board = c.shown;
        state.CursorCol = c.col;
        state.CursorRow = c.row;
        state.Selected = c.selected;
        state.EditorMode = c.editor;
        state.PaletteIndex = c.palette;
        EXPECT_EQ(boardSentence(state, std::nullopt, german()), c.said);
    }
    // In editor mode, the editor's own cursor once it moved.
    state.Board = board;
    state.EditorMode = true;
    EXPECT_EQ(boardSentence(state, Cell{10, 12}, german()).substr(0, 32),
              "Spalte 10, Zeile 12: roter Stein");
}

TEST(BoardSentence, NamesEveryTileInEveryLanguage) {
    const char* german[] = {
        "Mauer",          "leer",         "roter Stein",     "blauer Stein",
        "grüner Stein",   "gelber Stein", "violetter Stein", "orangefarbener Stein",
        "türkiser Stein", "rosa Stein"};
    const char* english[] = {"wall",        "empty cell",   "red stone",    "blue stone",
                             "green stone", "yellow stone", "purple stone", "orange stone",
                             "cyan stone",  "pink stone"};
    for (int tile = 0; tile < 10; ++tile) {
        EXPECT_EQ(tileName(codeOfTile(tile), wordingFor("de")), german[tile]) << tile;
        EXPECT_EQ(tileName(codeOfTile(tile), wordingFor("en")), english[tile]) << tile;
    }
}

// The facts of an outcome, as the session fills them for a push.
Outcome pushed(PushFacts push, int stonesLeft = 9) {
    Outcome outcome;
    outcome.facts.act = Act::pushed;
    outcome.facts.stone = push.stone;
    outcome.facts.push = push;
    outcome.state.Board = TLevel::blank();
    outcome.stonesLeft = stonesLeft;
    return outcome;
}

TEST(Sentence, SaysWhatAPushDidInBothFormsAndLanguages) {
    struct Case {
        Outcome outcome;
        const char* language;
        Listener listener;
        const char* said;
    };
    const Outcome lies = pushed({'1', {4, 3}, {3, 9}, false, 6, 0, 0});
    const Outcome chain = pushed({'4', {4, 3}, {5, 3}, true, 0, 2, 3}, 7);
    const Case cases[] = {
        {lies, "de", Listener::grid,
         "Roter Stein nach links geschoben, liegt in Spalte 3, Zeile 9."},
        {lies, "en", Listener::grid, "Red stone pushed left, lies in column 3, row 9."},
        {chain, "de", Listener::grid,
         "Gelber Stein nach rechts geschoben, 2 Steine aufgelöst. Danach 3 Steine aufgelöst. 7 "
         "Steine übrig."},
        {chain, "en", Listener::grid,
         "Yellow stone pushed right, 2 stones dissolved. Then 3 stones dissolved. 7 stones left."},
        // The picture's listener hears the board after it, which counts
        // the stones itself.
        {chain, "de", Listener::picture,
         "Gelber Stein nach rechts geschoben, 2 Steine aufgelöst. Danach 3 Steine aufgelöst. "
         "Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. Kein Stein übrig."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sentence(c.outcome, wordingFor(c.language), c.listener), c.said);
    }
    // A key that pushed nothing has nothing of its own to say.
    Outcome moved = pushed({'1', {4, 3}, {3, 9}, false, 6, 0, 0});
    moved.facts = MoveFacts{};
    EXPECT_EQ(sentence(moved, german(), Listener::grid), "");
}

// The window that shows the win's box as it comes says the winning key
// before it, whatever took the last stones: the push itself, stones that
// met after it, or only the settling of a board the editor left.
TEST(Sentence, SaysTheWinBeforeItsBox) {
    Outcome pushedOut = pushed({'1', {4, 8}, {3, 11}, false, 3, 2, 0}, 0);
    Outcome chained = pushed({'1', {4, 8}, {3, 11}, false, 3, 0, 2}, 0);
    Outcome settled;
    settled.facts.settledDissolved = 3;
    struct Case {
        Outcome outcome;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {pushedOut,
         "Roter Stein nach links geschoben, 2 Steine aufgelöst. 0 Steine übrig. Gewonnen.",
         "Red stone pushed left, 2 stones dissolved. 0 stones left. Solved."},
        {chained,
         "Roter Stein nach links geschoben, liegt in Spalte 3, Zeile 11. Danach 2 Steine "
         "aufgelöst. 0 Steine übrig. Gewonnen.",
         "Red stone pushed left, lies in column 3, row 11. Then 2 stones dissolved. 0 stones "
         "left. Solved."},
        {settled, "3 Steine aufgelöst. 0 Steine übrig. Gewonnen.",
         "3 stones dissolved. 0 stones left. Solved."},
        {Outcome{}, "0 Steine übrig. Gewonnen.", "0 stones left. Solved."},
    };
    for (Case c : cases) {
        c.outcome.facts.won = true;
        EXPECT_EQ(winSentence(c.outcome, german()), c.german);
        EXPECT_EQ(winSentence(c.outcome, wordingFor("en")), c.english);
    }
    // Once the box is gone the level starts over, unless another opens.
    pushedOut.facts.won = true;
    pushedOut.state.Board = TLevel::blank();
    EXPECT_EQ(sentence(pushedOut, german(), Listener::picture),
              "Das Level beginnt von vorn. Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. Kein "
              "Stein übrig.");
}

// The editor's paints with their cells, the tile chosen, the level opened
// by its name and a save by its file: each a sentence with a capital.
TEST(Sentence, TellsPaintsOpensAndSavesWithCapitals) {
    const auto editor = [](Act act, CellCode tile, std::vector<Cell> cells = {}) {
        Outcome outcome;
        outcome.facts.act = act;
        outcome.facts.stone = tile;
        outcome.facts.cells = std::move(cells);
        return outcome;
    };
    Outcome opened;
    opened.facts.act = Act::opened;
    opened.facts.levelName = "001-Anfang";
    struct Case {
        Outcome outcome;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {editor(Act::chosen, '7'), "Türkiser Stein gewählt.", "Cyan stone chosen."},
        {editor(Act::painted, Blank, {{10, 12}}), "Leer gemalt in Spalte 10, Zeile 12.",
         "Empty cell painted in column 10, row 12."},
        {editor(Act::painted, Wall, {{1, 1}, {2, 1}}),
         "Mauer gemalt in Spalte 1, Zeile 1 und Spalte 2, Zeile 1.",
         "Wall painted in column 1, row 1 and column 2, row 1."},
        {editor(Act::painted, '3', {{1, 1}, {2, 1}, {1, 2}, {2, 2}}),
         "Grüner Stein gemalt in Spalte 1, Zeile 1; Spalte 2, Zeile 1; Spalte 1, Zeile 2 und "
         "Spalte 2, Zeile 2.",
         "Green stone painted in column 1, row 1; column 2, row 1; column 1, row 2 and column 2, "
         "row 2."},
        {opened, "Level 001-Anfang geöffnet.", "Level 001-Anfang opened."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sentence(c.outcome, german(), Listener::grid), c.german);
        EXPECT_EQ(sentence(c.outcome, wordingFor("en"), Listener::grid), c.english);
    }
    // A level opened without a name says only where the cursor stands.
    opened.facts.levelName.clear();
    opened.state.Board = TLevel::blank();
    EXPECT_EQ(sentence(opened, german(), Listener::picture),
              "Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. Kein Stein übrig.");
    EXPECT_EQ(savedSentence("gemalt.rlv", german()), "Level gespeichert als gemalt.rlv.");
    EXPECT_EQ(savedSentence("%1.rlv", wordingFor("en")), "Level saved as %1.rlv.");
}

// The grid's listener hears what a key did to the stone; the picture's
// hears it in the board's words that follow.
TEST(Sentence, TellsPickUpPutDownRefusalAndWinFromASession) {
    PlaySession session;
    session.play(command::StartLevel{bottomRows({"3 3  1 1  ", "##########"})});
    const auto said = [&](const Command& command, Listener listener = Listener::grid) {
        return sentence(session.play(command), german(), listener);
    };
    EXPECT_EQ(said(command::Tap{1, 11}), "Grüner Stein aufgenommen.");
    EXPECT_EQ(said(command::Key{vk::Left}), "Kein Platz zum Schieben.");
    EXPECT_EQ(said(command::Key{vk::Space}), "Grüner Stein abgelegt.");
    EXPECT_EQ(said(command::Key{vk::Space}, Listener::picture),
              "Spalte 1, Zeile 11: grüner Stein. Stein aufgenommen. 4 Steine übrig.");
    EXPECT_EQ(said(command::Key{vk::Right}, Listener::picture),
              "Grüner Stein nach rechts geschoben, 2 Steine aufgelöst. Spalte 2, Zeile 11: leer. "
              "Kein Stein aufgenommen. 2 Steine übrig.");
    EXPECT_EQ(sentence(session.play(command::Push{6, 11, true}), wordingFor("en"), Listener::grid),
              "Red stone pushed right, 2 stones dissolved. Solved in 2 moves.");
    EXPECT_EQ(said(command::Restart{}), "Neustart.");
}

} // namespace
