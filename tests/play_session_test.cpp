#include "game/moves.h"
#include "game/play_session.h"

#include "tests/support/level_helpers.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

using namespace tumblo;

namespace {

// Still: the "1" and "2" on the left touch but differ.
const TLevel twoPairs = bottomRows({"12  1  2  ", "##########"});
// One push of the left "1" to the right wins.
const TLevel onePair = bottomRows({"1 1       ", "##########"});

class Session : public ::testing::Test {
  protected:
    void start(const TLevel& level) { session.startLevel(host, level); }
    KeyReport press(std::uint16_t key) { return session.pressKey(host, key); }
    void pressAll(std::initializer_list<std::uint16_t> keys) {
        for (const auto key : keys) {
            press(key);
        }
    }
    // From the start cell (5, 6) onto the bottom row's column `col`.
    void walkTo(int col) {
        for (int row = StartRow; row < Rows - 1; ++row) {
            press(vk::Down);
        }
        for (int c = StartCol; c != col; c += c < col ? 1 : -1) {
            press(c < col ? vk::Right : vk::Left);
        }
    }

    PlaySession session;
    RecordingHost host;
};

} // namespace

TEST_F(Session, UndoStepsBackToTheStartCursorAndAll) {
    start(twoPairs);
    walkTo(5);
    pressAll({vk::Space, vk::Right, vk::Right});
    ASSERT_EQ(session.pushes(), 2);
    ASSERT_EQ(session.undoCount(), 2U);

    ASSERT_TRUE(session.undo(host));
    EXPECT_EQ(session.state().Board, bottomRows({"12   1 2  ", "##########"}));
    EXPECT_EQ(session.state().CursorCol, 6);
    EXPECT_TRUE(session.state().Selected);
    EXPECT_EQ(session.pushes(), 1);

    ASSERT_TRUE(session.undo(host));
    EXPECT_EQ(session.state().Board, twoPairs);
    // The cursor walk before the first push is taken back as well.
    EXPECT_EQ(session.state().CursorCol, StartCol);
    EXPECT_EQ(session.state().CursorRow, StartRow);
    EXPECT_FALSE(session.state().Selected);
    EXPECT_EQ(session.pushes(), 0);
    EXPECT_FALSE(session.undo(host));
}

TEST_F(Session, OnlyAPushThatMovedAStoneCounts) {
    start(twoPairs);
    walkTo(1);
    press(vk::Space);
    const KeyReport refused = press(vk::Right); // the "2" is in the way
    const KeyReport atTheEdge = press(vk::Left);
    pressAll({vk::Space, vk::Up, vk::Right});
    EXPECT_FALSE(refused.push);
    EXPECT_FALSE(atTheEdge.push);
    EXPECT_EQ(session.pushes(), 0);
    EXPECT_EQ(session.undoCount(), 0U);
    EXPECT_EQ(session.state().Board, twoPairs);
}

TEST_F(Session, RestartCanBeTakenBack) {
    start(twoPairs);
    walkTo(5);
    pressAll({vk::Space, vk::Right});
    const TLevel pushed = session.state().Board;
    session.restart(host);
    EXPECT_EQ(session.state().Board, twoPairs);
    EXPECT_EQ(session.pushes(), 0);
    ASSERT_TRUE(session.undo(host));
    EXPECT_EQ(session.state().Board, pushed);
    EXPECT_EQ(session.pushes(), 1);
}

TEST_F(Session, AWinStartsTheLevelOverWithoutHistory) {
    start(onePair);
    walkTo(1);
    press(vk::Space);
    const KeyReport won = press(vk::Right);
    EXPECT_TRUE(won.won);
    EXPECT_EQ(session.wonPushes(), 1);
    EXPECT_EQ(session.pushes(), 0);
    EXPECT_EQ(session.undoCount(), 0U);
    EXPECT_EQ(session.state().Board, onePair);
    EXPECT_FALSE(session.undo(host));
}

TEST_F(Session, TheOldestStepsAreForgottenBeyondTheLimit) {
    start(twoPairs);
    walkTo(5);
    press(vk::Space);
    const std::size_t extra = 5;
    for (std::size_t i = 0; i < PlaySession::MaxUndo + extra; ++i) {
        press(i % 2 == 0 ? vk::Right : vk::Left);
    }
    EXPECT_EQ(session.undoCount(), PlaySession::MaxUndo);
    while (session.undo(host)) {
    }
    // Back as far as remembered: after the forgotten pushes, not the start.
    EXPECT_EQ(session.pushes(), static_cast<int>(extra));
    EXPECT_EQ(session.state().Board, bottomRows({"12   1 2  ", "##########"}));
    EXPECT_TRUE(session.state().Selected);
}

TEST_F(Session, AFileLargerThanTheGameTakesIsRefusedWithItsMessage) {
    start(twoPairs);
    EXPECT_FALSE(session.openLevelBytes(host, std::string(64 * 1024 + 1, '1')));
    EXPECT_EQ(host.lastMessageId, MessageId::openFailed);
    EXPECT_EQ(session.state().Board, twoPairs);
    EXPECT_TRUE(session.openLevelBytes(host, "1 1\r##########\r"));
    EXPECT_EQ(session.state().Board.at(3, 1), '1');
}

TEST_F(Session, TheCursorFollowsATapButNotWithAStonePickedUp) {
    start(twoPairs);
    session.moveCursor(host, 2, 11);
    EXPECT_EQ(session.state().CursorCol, 2);
    press(vk::Space);
    session.moveCursor(host, 9, 3);
    EXPECT_EQ(session.state().CursorCol, 2);
    EXPECT_EQ(session.state().CursorRow, 11);
}

TEST_F(Session, ASavedSessionComesBackWithItsHistory) {
    start(twoPairs);
    walkTo(5);
    pressAll({vk::Space, vk::Right, vk::Right, vk::Space, vk::Up});
    session.restart(host);
    pressAll({vk::Down, vk::Space, vk::Right});
    PlaySession restored;
    ASSERT_TRUE(restored.restore(session.save()));
    EXPECT_EQ(restored.state().Board, session.state().Board);
    EXPECT_EQ(restored.state().StartBoard, session.state().StartBoard);
    EXPECT_EQ(restored.state().CursorCol, session.state().CursorCol);
    EXPECT_EQ(restored.state().CursorRow, session.state().CursorRow);
    EXPECT_EQ(restored.state().Selected, session.state().Selected);
    EXPECT_EQ(restored.pushes(), session.pushes());
    EXPECT_EQ(restored.undoCount(), session.undoCount());
    // Step for step back to the start, as the original would.
    while (session.undo(host)) {
        ASSERT_TRUE(restored.undo(host));
        EXPECT_EQ(restored.state().Board, session.state().Board);
        EXPECT_EQ(restored.state().CursorCol, session.state().CursorCol);
        EXPECT_EQ(restored.pushes(), session.pushes());
    }
    EXPECT_FALSE(restored.undo(host));
    EXPECT_EQ(restored.state().CursorRow, StartRow);
}

TEST_F(Session, ASessionBeyondTheLimitComesBackAsFarAsItRemembers) {
    start(twoPairs);
    walkTo(5);
    press(vk::Space);
    for (std::size_t i = 0; i < PlaySession::MaxUndo + 3; ++i) {
        press(i % 2 == 0 ? vk::Right : vk::Left);
    }
    PlaySession restored;
    ASSERT_TRUE(restored.restore(session.save()));
    EXPECT_EQ(restored.undoCount(), PlaySession::MaxUndo);
    while (restored.undo(host)) {
    }
    EXPECT_EQ(restored.pushes(), 3);
    EXPECT_TRUE(restored.state().Selected);
}

TEST_F(Session, BytesThatNoSessionWroteAreRefused) {
    start(twoPairs);
    walkTo(5);
    pressAll({vk::Space, vk::Right, vk::Right});
    const std::string saved = session.save();
    // Where the second step's cursor is written: its column.
    const std::size_t lastStepColumn = saved.size() - 3 - 5 + 2;
    std::string wrongCursor = saved;
    wrongCursor[lastStepColumn] = 3; // the stone is not there: the key pushes nothing
    std::string outside = saved;
    outside[lastStepColumn] = 11;
    std::string longer = saved + '\0';
    const std::string cases[] = {
        "",
        "TS",
        std::string(saved.size(), '\0'),
        saved.substr(0, saved.size() - 1),
        longer,
        wrongCursor,
        outside,
        "XS" + saved.substr(2),
    };
    PlaySession other;
    other.startLevel(host, onePair);
    for (const std::string& bytes : cases) {
        EXPECT_FALSE(other.restore(bytes)) << bytes.size();
        EXPECT_EQ(other.state().Board, onePair);
        EXPECT_EQ(other.undoCount(), 0U);
    }
    EXPECT_TRUE(other.restore(saved));
}
