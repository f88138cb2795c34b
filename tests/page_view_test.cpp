/*
 * Checks the flat PageView that WebGame::play returns for each command. The view holds the board
 * before and after, cursor, counters, message, effects with the stage each sounds at, a sentence
 * in the chosen wording, and the steps that animate a key. Keys go in as command::Key, other
 * actions as their own command types, and view() returns the latest view. Commands that are no key
 * report done and carry no steps, and a session saved from one WebGame restores into another.
 */
#include "game/geometry.h"
#include "game/moves.h"
#include "web/host/web_game.h"

#include "tests/support/level_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tumblo;

namespace {

// Row 11 holds 1s at columns 1 and 3 and 3s at columns 7 and 9 on a row of walls; pushing the 1 at
// column 1 or the 3 at column 7 right makes a pair touch.
const TLevel onePairAndAThree = bottomRows({"1 1   3 3 ", "##########"});

// Turns a view's raw cell array back into a TLevel so it can be compared with boards built by the
// level helpers.
TLevel cellsOf(const CellCode (&cells)[CellCount]) {
    TLevel level;
    std::copy(std::begin(cells), std::end(cells), level.cells.begin());
    return level;
}

// Builds the string from the view's character pointer and its length field.
std::string sentenceOf(const PageView& view) {
    return {view.sentence, static_cast<std::size_t>(view.sentenceLength)};
}

class View : public ::testing::Test {
  protected:
    const PageView& press(std::uint16_t key) { return game.play(command::Key{key}); }
    const PageView& start(const TLevel& level) { return game.play(command::StartLevel{level}); }
    // Walks from the start cell straight down to row Rows - 1, the row above these boards' bottom
    // walls, then sideways to column col, one key per cell.
    const PageView& walkTo(int col) {
        for (int row = StartRow; row < Rows - 1; ++row) {
            press(vk::Down);
        }
        for (int c = StartCol; c != col; c += c < col ? 1 : -1) {
            press(c < col ? vk::Right : vk::Left);
        }
        return game.view();
    }

    WebGame game;
};

} // namespace

TEST_F(View, AKeyTellsEverythingItDidInOneView) {
    start(onePairAndAThree);
    walkTo(1);
    press(vk::Space);
    const PageView& view = press(vk::Right);

    // before keeps the board as it was when the key came, and board is the result after the push
    // and the dissolving.
    EXPECT_EQ(cellsOf(view.before), onePairAndAThree);
    EXPECT_EQ(cellsOf(view.board), bottomRows({"      3 3 ", "##########"}));
    EXPECT_EQ(view.cursorCol, 2);
    EXPECT_EQ(view.cursorRow, 11);
    EXPECT_EQ(view.selected, 0);
    EXPECT_EQ(view.stonesLeft, 2);
    EXPECT_EQ(view.pushes, 1);
    EXPECT_EQ(view.pushed, 1);
    EXPECT_EQ(view.undoDepth, 1);
    EXPECT_EQ(view.message, static_cast<int>(MessageId::none));
    // Each effect with the stage it sounds with: the move at once, the
    // solve with the dissolving.
    ASSERT_EQ(view.effectCount, 2);
    EXPECT_EQ(view.effects[0].effect, static_cast<int>(Effect::move));
    EXPECT_EQ(view.effects[0].stage, 0);
    EXPECT_EQ(view.effects[1].effect, static_cast<int>(Effect::solve));
    EXPECT_EQ(view.effects[1].stage, 1);
    EXPECT_EQ(sentenceOf(view),
              "Roter Stein nach rechts geschoben, 2 Steine aufgelöst. 2 Steine übrig.");

    ASSERT_EQ(view.stepCount, 2);
    EXPECT_EQ(view.steps[0].kind, static_cast<int>(StepKind::slide));
    ASSERT_EQ(view.steps[0].count, 1);
    // A slide step lists four ints per item, here from (1,11) to (2,11).
    EXPECT_EQ((std::vector<int>(view.steps[0].items, view.steps[0].items + 4)),
              (std::vector<int>{1, 11, 2, 11}));
    EXPECT_EQ(view.steps[1].kind, static_cast<int>(StepKind::dissolve));
    ASSERT_EQ(view.steps[1].count, 2);
    // The dissolve step lists four ints per cell for the two cells; its board equals the final
    // board because nothing falls afterwards.
    EXPECT_EQ((std::vector<int>(view.steps[1].items, view.steps[1].items + 8)),
              (std::vector<int>{2, 11, 0, 0, 3, 11, 0, 0}));
    EXPECT_EQ(cellsOf(view.steps[1].board), cellsOf(view.board));
}

TEST_F(View, AWinShowsTheEmptyBoardWhileTheMessageIsUpThenTheStart) {
    const TLevel onePair = bottomRows({"1 1       ", "##########"});
    start(onePair);
    walkTo(1);
    press(vk::Space);
    const PageView& view = press(vk::Right);
    // The win sets won and records the one push in wonPushes, while pushes starts again at 0
    // because the start layout is back.
    EXPECT_EQ(view.message, static_cast<int>(MessageId::won));
    EXPECT_EQ(view.won, 1);
    EXPECT_EQ(cellsOf(view.messageBoard), bottomRows({"##########"}));
    EXPECT_EQ(cellsOf(view.board), onePair);
    EXPECT_EQ(view.wonPushes, 1);
    EXPECT_EQ(view.pushes, 0);
    // The win sounds once the last stage is shown.
    EXPECT_EQ(view.effects[view.effectCount - 1].effect, static_cast<int>(Effect::win));
    EXPECT_EQ(view.effects[view.effectCount - 1].stage, view.stepCount);
    // The stages end where the stones ran out, not at the start put back.
    EXPECT_EQ(cellsOf(view.steps[view.stepCount - 1].board), bottomRows({"##########"}));
}

TEST_F(View, CallsThatAreNoKeyHaveNoStagesAndSayWhetherTheyDidSomething) {
    start(onePairAndAThree);
    // Undo with no history does nothing and says so through done.
    EXPECT_EQ(game.play(command::Undo{}).done, 0);
    walkTo(7);
    press(vk::Space);
    press(vk::Right);
    const PageView& undone = game.play(command::Undo{});
    EXPECT_EQ(undone.done, 1);
    EXPECT_EQ(undone.stepCount, 0);
    EXPECT_EQ(cellsOf(undone.board), onePairAndAThree);

    // One byte over 64 KiB is refused with tooLarge, and the board is untouched.
    const PageView& refused = game.play(command::OpenLevel{std::string(64 * 1024 + 1, '#'), true});
    EXPECT_EQ(refused.done, 0);
    EXPECT_EQ(refused.message, static_cast<int>(MessageId::tooLarge));
    EXPECT_EQ(cellsOf(refused.board), onePairAndAThree);
}

TEST_F(View, TheEditorPaintsWithThePaletteAndLeavesANewLevel) {
    start(onePairAndAThree);
    walkTo(7);
    press(vk::Space);
    press(vk::Right);
    EXPECT_EQ(game.play(command::ToggleEditor{true}).editorMode, 1);
    // Painting at the palette's cell only chooses the tile; painting at (1,1) then puts it into
    // board[0], the top-left cell.
    game.play(command::Paint{PaletteLeft + 1, 2 * PalettePitch + 1}); // stone "1"
    const PageView& painted = game.play(command::Paint{1, 1});
    EXPECT_EQ(painted.paletteIndex, 2);
    EXPECT_EQ(painted.board[0], '1');
    EXPECT_EQ(sentenceOf(painted), "Roter Stein gemalt in Spalte 1, Zeile 1.");
    game.play(command::EditorKey{command::EditorKey::Kind::moveCursor, 1, 0});
    const PageView& moved =
        game.play(command::EditorKey{command::EditorKey::Kind::moveCursor, 0, 1});
    EXPECT_EQ(std::pair(moved.editCol, moved.editRow),
              std::pair(9, 12)); // from the game's cursor (8, 11)
    // Leaving the editor turns the painted board into a new level with no undo history and no
    // pushes, and the edit cursor reads (0,0) again.
    const PageView& left = game.play(command::ToggleEditor{true});
    EXPECT_EQ(left.editorMode, 0);
    EXPECT_EQ(left.undoDepth, 0);
    EXPECT_EQ(left.pushes, 0);
    EXPECT_EQ(std::pair(left.editCol, left.editRow), std::pair(0, 0));
}

TEST_F(View, SentencesComeInTheLanguageAsked) {
    start(onePairAndAThree);
    game.setLanguage(wordingFor("en"));
    // The first tap picks up the 1 at (1,11) and the second on the same cell puts it down; only
    // the wording changes between them.
    EXPECT_EQ(sentenceOf(game.play(command::Tap{1, 11})), "Red stone picked up.");
    game.setLanguage(wordingFor("de"));
    EXPECT_EQ(sentenceOf(game.play(command::Tap{1, 11})), "Roter Stein abgelegt.");
}

TEST_F(View, ASavedSessionIsTakenBackAndAStrangersIsNot) {
    start(onePairAndAThree);
    walkTo(7);
    press(vk::Space);
    press(vk::Right);
    const std::string saved = game.saveSession();
    WebGame other;
    // Bytes that no session wrote are refused with done 0.
    EXPECT_EQ(other.restoreSession("no session").done, 0);
    const PageView& restored = other.restoreSession(saved);
    EXPECT_EQ(restored.done, 1);
    EXPECT_EQ(cellsOf(restored.board), cellsOf(game.view().board));
    EXPECT_EQ(restored.undoDepth, 1);
    other.play(command::ToggleEditor{true});
    // In editor mode there is no session to save, so saveSession returns an empty string.
    EXPECT_TRUE(other.saveSession().empty());
}
