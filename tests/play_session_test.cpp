#include "game/geometry.h"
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
    Outcome start(const TLevel& level) { return session.play(command::StartLevel{level}, host); }
    Outcome press(std::uint16_t key) { return session.play(command::Key{key}, host); }
    void pressAll(std::initializer_list<std::uint16_t> keys) {
        for (const auto key : keys) {
            press(key);
        }
    }
    bool undo() { return session.play(command::Undo{}, host).done; }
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
    ASSERT_EQ(session.undoDepth(), 2U);

    ASSERT_TRUE(undo());
    EXPECT_EQ(session.state().Board, bottomRows({"12   1 2  ", "##########"}));
    EXPECT_EQ(session.state().CursorCol, 6);
    EXPECT_TRUE(session.state().Selected);
    EXPECT_EQ(session.pushes(), 1);

    ASSERT_TRUE(undo());
    EXPECT_EQ(session.state().Board, twoPairs);
    // The cursor walk before the first push is taken back as well.
    EXPECT_EQ(session.state().CursorCol, StartCol);
    EXPECT_EQ(session.state().CursorRow, StartRow);
    EXPECT_FALSE(session.state().Selected);
    EXPECT_EQ(session.pushes(), 0);
    EXPECT_FALSE(undo());
}

TEST_F(Session, OnlyAPushThatMovedAStoneCounts) {
    start(twoPairs);
    walkTo(1);
    press(vk::Space);
    const Outcome refused = press(vk::Right); // the "2" is in the way
    const Outcome atTheEdge = press(vk::Left);
    pressAll({vk::Space, vk::Up, vk::Right});
    EXPECT_EQ(refused.facts.act, Act::blocked);
    EXPECT_FALSE(refused.facts.push);
    EXPECT_EQ(atTheEdge.facts.act, Act::blocked);
    EXPECT_EQ(session.pushes(), 0);
    EXPECT_EQ(session.undoDepth(), 0U);
    EXPECT_EQ(session.state().Board, twoPairs);
}

TEST_F(Session, RestartCanBeTakenBack) {
    start(twoPairs);
    walkTo(5);
    pressAll({vk::Space, vk::Right});
    const TLevel pushed = session.state().Board;
    const Outcome restarted = session.play(command::Restart{}, host);
    EXPECT_EQ(restarted.facts.act, Act::restarted);
    EXPECT_EQ(session.state().Board, twoPairs);
    EXPECT_EQ(session.pushes(), 0);
    ASSERT_TRUE(undo());
    EXPECT_EQ(session.state().Board, pushed);
    EXPECT_EQ(session.pushes(), 1);
}

TEST_F(Session, AWinStartsTheLevelOverWithoutHistoryAndTellsHowItWasWon) {
    start(onePair);
    walkTo(1);
    press(vk::Space);
    const Outcome won = press(vk::Right);
    EXPECT_TRUE(won.facts.won);
    EXPECT_EQ(won.message, MessageId::won);
    // The message was up over the empty board; then the start came back.
    EXPECT_EQ(won.messageBoard, bottomRows({"##########"}));
    EXPECT_EQ(won.state.Board, onePair);
    EXPECT_EQ(won.stages.back().board, bottomRows({"##########"}));
    EXPECT_EQ(won.solution, (std::vector<LinkPush>{{1, 11, true}}));
    EXPECT_EQ(session.wonPushes(), 1);
    EXPECT_EQ(session.wonSolution(), won.solution);
    EXPECT_EQ(session.pushes(), 0);
    EXPECT_EQ(session.undoDepth(), 0U);
    EXPECT_FALSE(undo());
    // The game itself opens nothing after a win: no dialog, the board drawn.
    EXPECT_EQ(host.calls.back(), "redraw");
}

// A window that shows the win's box as it comes can tell of the win before
// it: while the box shows, the outcome so far holds the winning push and
// the win; between commands there is none.
TEST_F(Session, TheWinsFactsAreKnownWhileItsBoxShows) {
    struct BoxWatcher final : NullHost {
        const PlaySession* session = nullptr;
        std::optional<MoveFacts> seen;
        TLevel board;
        void showMessage(const Message& message) override {
            if (const Outcome* sofar = session->playing(); sofar && message.id == MessageId::won) {
                seen = sofar->facts;
                board = sofar->state.Board;
            }
        }
    } watcher;
    watcher.session = &session;
    EXPECT_EQ(session.playing(), nullptr);
    start(onePair);
    walkTo(1);
    press(vk::Space);
    const Outcome won = session.play(command::Key{vk::Right}, watcher);
    EXPECT_EQ(session.playing(), nullptr);
    ASSERT_TRUE(watcher.seen);
    EXPECT_TRUE(watcher.seen->won);
    EXPECT_EQ(watcher.seen->act, Act::pushed);
    ASSERT_TRUE(watcher.seen->push);
    EXPECT_EQ(watcher.seen->push->dissolvedWithIt, 2);
    EXPECT_EQ(watcher.seen->push->from, (Cell{1, 11}));
    EXPECT_EQ(watcher.board, bottomRows({"##########"})) << "the box shows over the empty board";
    EXPECT_EQ(won.facts.push->landing, watcher.seen->push->landing);

    // Two equal stones that touch from the start (as the editor may leave
    // them): the first key settles the board, and they dissolve unpushed.
    start(bottomRows({"1         ", "1         ", "##########"}));
    watcher.seen.reset();
    session.play(command::Key{vk::Up}, watcher);
    ASSERT_TRUE(watcher.seen);
    EXPECT_TRUE(watcher.seen->won);
    EXPECT_FALSE(watcher.seen->push);
    EXPECT_EQ(watcher.seen->settledDissolved, 2);
}

// The solution so far is read from the history: a push taken back, or a
// restart, is no part of it.
TEST_F(Session, TheSolutionSoFarFollowsUndoAndRestart) {
    start(twoPairs);
    walkTo(5);
    press(vk::Space);
    EXPECT_TRUE(press(vk::Right).solution == (std::vector<LinkPush>{{5, 11, true}}));
    EXPECT_EQ(press(vk::Right).solution, (std::vector<LinkPush>{{5, 11, true}, {6, 11, true}}));
    EXPECT_EQ(session.play(command::Undo{}).solution, (std::vector<LinkPush>{{5, 11, true}}));
    EXPECT_TRUE(session.play(command::Restart{}).solution.empty());
    const Outcome again = session.play(command::Push{5, 11, false});
    EXPECT_EQ(again.solution, (std::vector<LinkPush>{{5, 11, false}}));
    EXPECT_TRUE(again.solutionComplete);
    EXPECT_EQ(session.play(command::Undo{}).solution.size(), 0U);
}

// Pushes that bring the board back to its start are still pushes: a
// restart takes them out of the solution, and undo brings them back.
TEST_F(Session, ARestartOnTheStartLayoutEndsTheSolutionSoFar) {
    start(twoPairs);
    walkTo(5);
    pressAll({vk::Space, vk::Right, vk::Left});
    ASSERT_EQ(session.state().Board, twoPairs);
    ASSERT_EQ(session.pushes(), 2);
    const Outcome restarted = session.play(command::Restart{}, host);
    EXPECT_TRUE(restarted.solution.empty());
    EXPECT_EQ(session.play(command::Undo{}, host).solution.size(), 2U);
    EXPECT_EQ(session.pushes(), 2);
}

// A solution longer than a link holds is none to share.
TEST_F(Session, MorePushesThanALinkHoldsAreNoSolution) {
    start(twoPairs);
    walkTo(5);
    press(vk::Space);
    for (std::size_t i = 0; i <= MaxLinkPushes; ++i) {
        press(i % 2 == 0 ? vk::Right : vk::Left);
    }
    const Outcome longest = session.play(command::Key{vk::Up});
    EXPECT_FALSE(longest.solutionComplete);
    EXPECT_TRUE(longest.solution.empty());
    const Outcome undone = session.play(command::Undo{});
    EXPECT_TRUE(undone.solutionComplete);
    EXPECT_EQ(undone.solution.size(), MaxLinkPushes);
    EXPECT_EQ(undone.solution.front(), (LinkPush{5, 11, true}));
}

TEST_F(Session, TheOldestStepsAreForgottenBeyondTheLimit) {
    start(twoPairs);
    walkTo(5);
    press(vk::Space);
    const std::size_t extra = 5;
    for (std::size_t i = 0; i < PlaySession::MaxUndo + extra; ++i) {
        press(i % 2 == 0 ? vk::Right : vk::Left);
    }
    EXPECT_EQ(session.undoDepth(), PlaySession::MaxUndo);
    EXPECT_FALSE(session.play(command::Key{0}).solutionComplete);
    while (undo()) {
    }
    // Back as far as remembered: after the forgotten pushes, not the start.
    EXPECT_EQ(session.pushes(), static_cast<int>(extra));
    EXPECT_EQ(session.state().Board, bottomRows({"12   1 2  ", "##########"}));
    EXPECT_TRUE(session.state().Selected);
}

TEST_F(Session, FilesThatHoldNoLevelAreRefusedWhereAskedWithTheirMessage) {
    start(twoPairs);
    struct Case {
        std::string bytes;
        bool onlyLevels;
        MessageId refusal; // none: opened
    };
    const Case cases[] = {
        {std::string(64 * 1024 + 1, '1'), false, MessageId::openFailed},
        {std::string(64 * 1024 + 1, '1'), true, MessageId::tooLarge},
        {"", true, MessageId::notALevel},
        {std::string("\x89PNG\r\n\x1a\n", 8), true, MessageId::notALevel},
        {"", false, MessageId::none},
        {"1 1\r##########\r", true, MessageId::none},
    };
    for (const Case& c : cases) {
        start(twoPairs);
        host.lastMessageId = MessageId::none;
        const Outcome opened = session.play(command::OpenLevel{c.bytes, c.onlyLevels}, host);
        EXPECT_EQ(opened.done, c.refusal == MessageId::none) << c.bytes.size();
        EXPECT_EQ(opened.message, c.refusal) << c.bytes.size();
        EXPECT_EQ(host.lastMessageId, c.refusal) << c.bytes.size();
        if (c.refusal != MessageId::none) {
            EXPECT_EQ(session.state().Board, twoPairs);
        }
    }
    EXPECT_EQ(session.state().Board.at(3, 1), '1');
}

// A tap picks up, puts down or pushes as the page's board offers it.
TEST_F(Session, TapsAndSwipesTakePushAndPutDown) {
    start(bottomRows({"#        #", "#  1 2   #", "##########"}));
    struct Step {
        Command command;
        int col;
        bool selected;
        int pushes;
    };
    const Step steps[] = {
        {command::Tap{4, 11}, 4, true, 0},  // takes the "1"
        {command::Tap{6, 11}, 6, true, 0},  // puts it down, takes the "2"
        {command::Tap{8, 11}, 8, false, 0}, // two cells away: down, nothing taken
        {command::Tap{6, 11}, 6, true, 0},
        {command::Tap{7, 11}, 7, true, 1},          // right beside it: pushed there
        {command::Tap{7, 11}, 7, false, 1},         // on it: put down
        {command::Swipe{4, 11, false}, 3, true, 2}, // a swipe takes and pushes
        {command::Swipe{9, 11, true}, 4, true, 3},  // the stone held goes, wherever it began
        {command::Tap{4, 11}, 4, false, 3},
        {command::Swipe{9, 11, true}, 4, false, 3}, // a swipe from an empty cell
    };
    for (const Step& step : steps) {
        session.play(step.command, host);
        EXPECT_EQ(session.state().CursorCol, step.col);
        EXPECT_EQ(session.state().Selected, step.selected);
        EXPECT_EQ(session.pushes(), step.pushes);
    }
}

// A solution's push: from wherever the cursor is and whatever it holds.
TEST_F(Session, APushOfASolutionTakesTheStoneItNames) {
    start(bottomRows({"#        #", "#  1    1#", "##########"}));
    session.play(command::Tap{9, 11}, host); // holding the other stone
    const Outcome first = session.play(command::Push{4, 11, true}, host);
    EXPECT_TRUE(first.done);
    EXPECT_FALSE(session.state().Selected) << "put down after the push";
    EXPECT_EQ(first.facts.act, Act::pushed);
    EXPECT_EQ(first.facts.push->landing, (Cell{5, 11}));
    EXPECT_FALSE(session.play(command::Push{1, 11, true}, host).done) << "a wall";
    EXPECT_FALSE(session.play(command::Push{4, 11, true}, host).done) << "no stone there";
    EXPECT_FALSE(session.play(command::Push{9, 11, true}, host).done) << "the way is blocked";
    EXPECT_EQ(session.pushes(), 1);
    session.play(command::Push{5, 11, true}, host);
    session.play(command::Push{6, 11, true}, host);
    EXPECT_TRUE(session.play(command::Push{7, 11, true}, host).facts.won);
}

TEST_F(Session, TheEditorsKeysPaintWhereItsOwnCursorStands) {
    start(twoPairs);
    using Kind = command::EditorKey::Kind;
    EXPECT_FALSE(session.play(command::EditorKey{Kind::paint}).done) << "only in editor mode";
    session.play(command::ToggleEditor{}, host);
    EXPECT_FALSE(session.editorCursor());
    session.play(command::EditorKey{Kind::moveCursor, -1, 0}, host);
    session.play(command::EditorKey{Kind::moveCursor, 0, -20}, host);
    EXPECT_EQ(session.editorCursor(), (Cell{4, 1}));
    EXPECT_EQ(session.state().CursorCol, StartCol) << "the game's cursor stays";
    const Outcome chosen = session.play(command::EditorKey{Kind::chooseTile, 0, 0, 4}, host);
    EXPECT_EQ(chosen.facts.act, Act::chosen);
    EXPECT_EQ(chosen.facts.stone, '3');
    const Outcome painted = session.play(command::EditorKey{Kind::paint}, host);
    EXPECT_EQ(painted.facts.act, Act::painted);
    EXPECT_EQ(painted.facts.cells, (std::vector<Cell>{{4, 1}}));
    EXPECT_EQ(session.state().Board.at(4, 1), '3');
    session.play(command::EditorKey{Kind::stepTile, 0, 0, 0, -5}, host);
    EXPECT_EQ(session.state().PaletteIndex, 9) << "round from the top";
    session.play(command::ToggleEditor{}, host);
    EXPECT_FALSE(session.editorCursor()) << "the next editor starts on the game's cursor";
    EXPECT_EQ(session.state().StartBoard.at(4, 1), '3');
}

TEST_F(Session, LeavingTheEditorUnpaintedKeepsTheLevelWhereAsked) {
    for (const bool keep : {false, true}) {
        start(twoPairs);
        walkTo(5);
        pressAll({vk::Space, vk::Right});
        const TLevel pushed = session.state().Board;
        session.play(command::ToggleEditor{keep}, host);
        session.play(command::Paint{PaletteLeft + 1, 3 * PalettePitch + 1}, host); // a choice only
        const Outcome left = session.play(command::ToggleEditor{keep}, host);
        EXPECT_EQ(left.facts.act, Act::editorOff);
        EXPECT_EQ(session.state().Board, pushed);
        EXPECT_EQ(session.state().PaletteIndex, 3);
        EXPECT_EQ(session.undoDepth(), keep ? 1U : 0U);
        EXPECT_EQ(session.pushes(), keep ? 1 : 0);
        EXPECT_EQ(session.state().StartBoard, keep ? twoPairs : pushed);
    }
}

TEST_F(Session, ASavedSessionComesBackWithItsHistory) {
    start(twoPairs);
    walkTo(5);
    pressAll({vk::Space, vk::Right, vk::Right, vk::Space, vk::Up});
    session.play(command::Restart{}, host);
    pressAll({vk::Down, vk::Space, vk::Right});
    PlaySession restored;
    ASSERT_TRUE(restored.restore(session.save()));
    EXPECT_EQ(restored.state().Board, session.state().Board);
    EXPECT_EQ(restored.state().StartBoard, session.state().StartBoard);
    EXPECT_EQ(restored.state().CursorCol, session.state().CursorCol);
    EXPECT_EQ(restored.state().CursorRow, session.state().CursorRow);
    EXPECT_EQ(restored.state().Selected, session.state().Selected);
    EXPECT_EQ(restored.pushes(), session.pushes());
    EXPECT_EQ(restored.undoDepth(), session.undoDepth());
    // Step for step back to the start, as the original would.
    while (undo()) {
        const Outcome back = restored.play(command::Undo{});
        ASSERT_TRUE(back.done);
        EXPECT_EQ(restored.state().Board, session.state().Board);
        EXPECT_EQ(restored.state().CursorCol, session.state().CursorCol);
        EXPECT_EQ(restored.pushes(), session.pushes());
    }
    EXPECT_FALSE(restored.play(command::Undo{}).done);
    EXPECT_EQ(restored.state().CursorRow, StartRow);
}

TEST_F(Session, AWonLevelKeepsItsSolutionAcrossASave) {
    start(onePair);
    walkTo(1);
    pressAll({vk::Space, vk::Right});
    ASSERT_EQ(session.wonSolution().size(), 1U);
    PlaySession restored;
    ASSERT_TRUE(restored.restore(session.save()));
    EXPECT_EQ(restored.wonSolution(), session.wonSolution());
    EXPECT_EQ(restored.wonPushes(), 1);
}

// A record that an earlier version kept (without the last win's pushes)
// still reads.
TEST_F(Session, ARecordOfTheFirstVersionStillReads) {
    start(twoPairs);
    walkTo(5);
    pressAll({vk::Space, vk::Right});
    std::string record = session.save();
    // Version 2 writes the win's pushes, a count and a byte each, after
    // the count of the won pushes; version 1 has nothing there.
    const std::size_t wonPushesEnd = 3 + 3 * CellCount + 3 + 1 + 4 + 4;
    record.erase(wonPushesEnd, 4);
    record[2] = 1;
    PlaySession restored;
    ASSERT_TRUE(restored.restore(record));
    EXPECT_EQ(restored.state().Board, session.state().Board);
    EXPECT_EQ(restored.undoDepth(), 1U);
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
    EXPECT_EQ(restored.undoDepth(), PlaySession::MaxUndo);
    while (restored.play(command::Undo{}).done) {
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
    std::string newer = saved;
    newer[2] = 3;
    const std::string cases[] = {
        "",
        "TS",
        std::string(saved.size(), '\0'),
        saved.substr(0, saved.size() - 1),
        longer,
        wrongCursor,
        outside,
        newer,
        "XS" + saved.substr(2),
    };
    PlaySession other;
    other.play(command::StartLevel{onePair});
    for (const std::string& bytes : cases) {
        EXPECT_FALSE(other.restore(bytes)) << bytes.size();
        EXPECT_EQ(other.state().Board, onePair);
        EXPECT_EQ(other.undoDepth(), 0U);
    }
    EXPECT_TRUE(other.restore(saved));
}

// A win's pushes are taken back only as the win they were.
TEST_F(Session, AWinThatTheRulesDoNotGiveIsRefused) {
    start(onePair);
    walkTo(1);
    pressAll({vk::Space, vk::Right});
    const std::string saved = session.save();
    // The won push, its cell times two plus one for the right: moved one
    // cell on, it names an empty cell.
    const std::size_t pushAt = 3 + 3 * CellCount + 3 + 1 + 4 + 4 + 4;
    ASSERT_EQ(static_cast<unsigned char>(saved[pushAt]), (10 * Columns + 0) * 2 + 1);
    std::string forged = saved;
    forged[pushAt] = static_cast<char>(saved[pushAt] + 2);
    PlaySession other;
    EXPECT_FALSE(other.restore(forged));
    EXPECT_TRUE(other.restore(saved));
}
