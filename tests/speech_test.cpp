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
