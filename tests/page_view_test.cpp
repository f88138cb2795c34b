#include "game/geometry.h"
#include "game/moves.h"
#include "web/host/web_game.h"

#include "tests/support/level_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tumblo;

namespace {

const TLevel onePairAndAThree = bottomRows({"1 1   3 3 ", "##########"});

TLevel cellsOf(const CellCode (&cells)[CellCount]) {
    TLevel level;
    std::copy(std::begin(cells), std::end(cells), level.cells.begin());
    return level;
}

class View : public ::testing::Test {
  protected:
    const PageView& walkTo(int col) {
        for (int row = StartRow; row < Rows - 1; ++row) {
            game.pressKey(vk::Down);
        }
        for (int c = StartCol; c != col; c += c < col ? 1 : -1) {
            game.pressKey(c < col ? vk::Right : vk::Left);
        }
        return game.view();
    }

    WebGame game;
};

} // namespace

TEST_F(View, AKeyTellsEverythingItDidInOneView) {
    game.startLevel(onePairAndAThree);
    walkTo(1);
    game.pressKey(vk::Space);
    const PageView& view = game.pressKey(vk::Right);

    EXPECT_EQ(cellsOf(view.before), onePairAndAThree);
    EXPECT_EQ(cellsOf(view.picture), bottomRows({"      3 3 ", "##########"}));
    EXPECT_EQ(view.cursorCol, 2);
    EXPECT_EQ(view.cursorRow, 11);
    EXPECT_EQ(view.selected, 0);
    EXPECT_EQ(view.stonesLeft, 2);
    EXPECT_EQ(view.pushes, 1);
    EXPECT_EQ(view.pushed, 1);
    EXPECT_EQ(view.undoCount, 1);
    EXPECT_EQ(view.message, static_cast<int>(MessageId::none));
    ASSERT_EQ(view.effectCount, 2);
    EXPECT_EQ(view.effects[0], static_cast<int>(Effect::move));
    EXPECT_EQ(view.effects[1], static_cast<int>(Effect::solve));

    ASSERT_EQ(view.stepCount, 2);
    EXPECT_EQ(view.steps[0].kind, static_cast<int>(StepKind::slide));
    ASSERT_EQ(view.steps[0].count, 1);
    EXPECT_EQ((std::vector<int>(view.steps[0].items, view.steps[0].items + 4)),
              (std::vector<int>{1, 11, 2, 11}));
    EXPECT_EQ(view.steps[1].kind, static_cast<int>(StepKind::dissolve));
    ASSERT_EQ(view.steps[1].count, 2);
    EXPECT_EQ((std::vector<int>(view.steps[1].items, view.steps[1].items + 8)),
              (std::vector<int>{2, 11, 0, 0, 3, 11, 0, 0}));
    EXPECT_EQ(cellsOf(view.steps[1].board), cellsOf(view.picture));
}

TEST_F(View, AWinShowsTheEmptyBoardWhileTheMessageIsUpThenTheStart) {
    const TLevel onePair = bottomRows({"1 1       ", "##########"});
    game.startLevel(onePair);
    walkTo(1);
    game.pressKey(vk::Space);
    const PageView& view = game.pressKey(vk::Right);
    EXPECT_EQ(view.message, static_cast<int>(MessageId::won));
    EXPECT_EQ(cellsOf(view.messagePicture), bottomRows({"##########"}));
    EXPECT_EQ(cellsOf(view.picture), onePair);
    EXPECT_EQ(view.wonPushes, 1);
    EXPECT_EQ(view.pushes, 0);
    EXPECT_EQ(view.effects[view.effectCount - 1], static_cast<int>(Effect::win));
    // The stages end where the stones ran out, not at the start put back.
    EXPECT_EQ(cellsOf(view.steps[view.stepCount - 1].board), bottomRows({"##########"}));
}

TEST_F(View, CallsThatAreNoKeyHaveNoStagesAndSayWhetherTheyDidSomething) {
    game.startLevel(onePairAndAThree);
    EXPECT_EQ(game.undo().done, 0);
    walkTo(7);
    game.pressKey(vk::Space);
    game.pressKey(vk::Right);
    const PageView& undone = game.undo();
    EXPECT_EQ(undone.done, 1);
    EXPECT_EQ(undone.stepCount, 0);
    EXPECT_EQ(cellsOf(undone.picture), onePairAndAThree);

    const PageView& refused = game.openLevelBytes(std::string(64 * 1024 + 1, '#'));
    EXPECT_EQ(refused.done, 0);
    EXPECT_EQ(refused.message, static_cast<int>(MessageId::openFailed));
    EXPECT_EQ(cellsOf(refused.picture), onePairAndAThree);
}

TEST_F(View, TheEditorPaintsWithThePaletteAndLeavesANewLevel) {
    game.startLevel(onePairAndAThree);
    walkTo(7);
    game.pressKey(vk::Space);
    game.pressKey(vk::Right);
    EXPECT_EQ(game.toggleEditor().editorMode, 1);
    game.paintAt(PaletteLeft + 1, 2 * PalettePitch + 1); // stone "1"
    const PageView& painted = game.paintAt(1, 1);
    EXPECT_EQ(painted.paletteIndex, 2);
    EXPECT_EQ(painted.picture[0], '1');
    const PageView& left = game.toggleEditor();
    EXPECT_EQ(left.editorMode, 0);
    EXPECT_EQ(left.undoCount, 0);
    EXPECT_EQ(left.pushes, 0);
}

TEST_F(View, EditorAndBackWithoutPaintingKeepsTheLevelAsItWas) {
    game.startLevel(onePairAndAThree);
    walkTo(7);
    game.pressKey(vk::Space);
    const PageView& pushed = game.pressKey(vk::Right);
    const TLevel board = cellsOf(pushed.picture);
    game.toggleEditor();
    game.paintAt(PaletteLeft + 1, 3 * PalettePitch + 1); // a palette choice paints nothing
    const PageView& back = game.toggleEditor();
    EXPECT_EQ(back.editorMode, 0);
    EXPECT_EQ(cellsOf(back.picture), board);
    EXPECT_EQ(back.pushes, 1);
    EXPECT_EQ(back.undoCount, 1);
    EXPECT_EQ(back.paletteIndex, 3);
    // The start layout is still the level's: restart goes back to it.
    EXPECT_EQ(cellsOf(game.restart().picture), onePairAndAThree);
}

TEST_F(View, FilesWithoutALevelAreRefusedAndTheGameGoesOn) {
    game.startLevel(onePairAndAThree);
    for (const std::string& bytes : {std::string(), std::string("\x89PNG\r\n\x1a\n", 8)}) {
        const PageView& refused = game.openLevelBytes(bytes);
        EXPECT_EQ(refused.done, 0);
        EXPECT_EQ(refused.message, static_cast<int>(MessageId::notALevel));
        EXPECT_EQ(cellsOf(refused.picture), onePairAndAThree);
    }
    EXPECT_EQ(game.openLevelBytes("1 1\r##########\r").done, 1);
}

TEST_F(View, ASavedSessionIsTakenBackAndAStrangersIsNot) {
    game.startLevel(onePairAndAThree);
    walkTo(7);
    game.pressKey(vk::Space);
    game.pressKey(vk::Right);
    const std::string saved = game.saveSession();
    WebGame other;
    EXPECT_EQ(other.restoreSession("no session").done, 0);
    const PageView& restored = other.restoreSession(saved);
    EXPECT_EQ(restored.done, 1);
    EXPECT_EQ(cellsOf(restored.picture), cellsOf(game.view().picture));
    EXPECT_EQ(restored.undoCount, 1);
    other.toggleEditor();
    EXPECT_TRUE(other.saveSession().empty());
}
