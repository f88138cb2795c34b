// What a screen reader is told of the board.

#include "ui/board_description.h"

#include <gtest/gtest.h>

using namespace tumblo;

namespace {

// Each case sets the cursor, selection, editor flag and palette entry on one reused GameState and
// describes the board passed beside it, not state.Board; the stone count comes from that board.
TEST(BoardDescriptionTest, SaysTheCursorsCellTheSelectionAndTheStonesLeft) {
    GameState state;
    // A wall and two stones on a blank board, so the first three cases each end with 2 stones
    // left.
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
    // Without the '8', one stone is left, and the count is said in the singular.
    TLevel lastStone = board;
    lastStone.at(3, 4) = Blank;
    // With no stone left, the count is said as "Kein Stein übrig" rather than as a number.
    TLevel empty{};
    empty.cells.fill(Blank);
    TLevel oddCode = board;
    oddCode.at(2, 2) = 'x';
    // In editor mode, a sentence naming the chosen palette entry follows the count: entry 0 is the
    // wall and entry 5 the yellow stone.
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
        // Drawn as an empty cell, but the game counts it among the stones.
        {2, 2, false, false, 0, oddCode,
         "Spalte 2, Zeile 2: leer. Kein Stein aufgenommen. 3 Steine übrig."},
        {5, 6, false, true, 0, empty,
         "Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. Kein Stein übrig. Editor: Mauer "
         "gewählt."},
        {5, 6, false, true, 5, empty,
         "Spalte 5, Zeile 6: leer. Kein Stein aufgenommen. Kein Stein übrig. Editor: gelber "
         "Stein gewählt."},
    };
    for (const Case& c : cases) {
        state.CursorCol = c.col;
        state.CursorRow = c.row;
        state.Selected = c.selected;
        state.EditorMode = c.editor;
        state.PaletteIndex = c.palette;
        EXPECT_EQ(describeBoard(state, c.shown).toStdString(), c.said);
    }
}

TEST(BoardDescriptionTest, NamesEveryTile) {
    const char* names[] = {
        "Mauer",          "leer",         "roter Stein",     "blauer Stein",
        "grüner Stein",   "gelber Stein", "violetter Stein", "orangefarbener Stein",
        "türkiser Stein", "rosa Stein"};
    // Index 0 is the wall, 1 is blank and 2 to 9 are the stones; codeOfTile gives the cell code
    // that cellName reads, so tile 2 must read like the '1' above.
    for (int tile = 0; tile < 10; ++tile) {
        EXPECT_EQ(cellName(codeOfTile(tile)).toStdString(), names[tile]) << tile;
    }
}

} // namespace

namespace {

TEST(BoardDescriptionTest, SaysWhatAPushDid) {
    KeyReport moved;
    // A report without a push says nothing.
    EXPECT_EQ(describePush(moved, '1').toStdString(), "") << "no push";

    // Going from column 4 to column 3 is said as a push to the left; since nothing dissolved, the
    // sentence ends with the cell where the stone came to rest.
    moved.push = PushReport{{4, 3}, {3, 9}, 6, {}};
    EXPECT_EQ(describePush(moved, '1').toStdString(),
              "Roter Stein nach links geschoben, liegt in Spalte 3, Zeile 9.");

    KeyReport met;
    // Two dissolved cells replace the resting place, each later round that dissolves something
    // adds a "Danach" sentence, and the empty second round adds nothing.
    met.push = PushReport{{4, 3}, {5, 3}, 0, {{5, 3}, {6, 3}}};
    met.rounds = {SettleRound{{}, {{2, 2}, {2, 3}, {2, 4}}}, SettleRound{{}, {}}};
    EXPECT_EQ(describePush(met, '4').toStdString(),
              "Gelber Stein nach rechts geschoben, 2 Steine aufgelöst. Danach 3 Steine aufgelöst.");
}

} // namespace

namespace {

// A winning key says what it did before the win, whatever took the last
// stones: the push itself, stones that met after it, or only the settling
// of a board the editor left.
TEST(BoardDescriptionTest, SaysTheWinAfterWhatTheKeyDid) {
    // The win says "0 Steine übrig", not the "Kein Stein" used by describeBoard.
    KeyReport pushed;
    pushed.push = PushReport{{4, 8}, {3, 11}, 3, {{3, 11}, {2, 11}}};
    KeyReport chained = pushed;
    chained.push->dissolved.clear();
    chained.rounds = {SettleRound{{}, {{5, 5}, {5, 6}}}};
    KeyReport settled;
    // With no push, the first round that dissolves something opens the text without "Danach".
    settled.rounds = {SettleRound{{{3, 2, 9}}, {}}, SettleRound{{}, {{3, 9}, {3, 10}, {4, 9}}}};
    const std::pair<KeyReport, const char*> cases[] = {
        {pushed, "Roter Stein nach links geschoben, 2 Steine aufgelöst. 0 Steine übrig. Gewonnen."},
        {chained, "Roter Stein nach links geschoben, liegt in Spalte 3, Zeile 11. Danach 2 Steine "
                  "aufgelöst. 0 Steine übrig. Gewonnen."},
        {settled, "3 Steine aufgelöst. 0 Steine übrig. Gewonnen."},
        {KeyReport{}, "0 Steine übrig. Gewonnen."},
    };
    for (const auto& [report, said] : cases) {
        EXPECT_EQ(describeWin(report, '1').toStdString(), said);
    }
}

// The first word is capitalised, although cellName gives it in lower case; two painted cells are
// joined by "und".
TEST(BoardDescriptionTest, EditorSentencesStartWithACapital) {
    EXPECT_EQ(describeChosen('7').toStdString(), "Türkiser Stein gewählt.");
    EXPECT_EQ(describePaint(Blank, {{10, 12}}).toStdString(),
              "Leer gemalt in Spalte 10, Zeile 12.");
    EXPECT_EQ(describePaint(Wall, {{1, 1}, {2, 1}}).toStdString(),
              "Mauer gemalt in Spalte 1, Zeile 1 und Spalte 2, Zeile 1.");
}

} // namespace
