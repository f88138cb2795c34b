/*
 * Tests reading, writing and opening level files. Parameterised cases feed raw bytes to readLevel
 * over a board of 'x' cells, so each expected board shows exactly which cells a line wrote and
 * which it left. The LevelFiles fixture works in a temporary folder, saves and loads through the
 * file layer, and opens through a PlaySession with a RecordingHost, checking board, cursor and
 * host calls. Further cases make FIFOs, devices, links, sparse and oversized files and require
 * readLevelFileBytes to answer within a deadline, and holdsLevel is checked on byte strings that
 * do or do not look like a level.
 */
#include "files/file_save.h"
#include "files/level_file_io.h"
#include "game/geometry.h"
#include "game/level_commands.h"
#include "game/level_file.h"
#include "game/play_session.h"

#include "tests/support/deadline.h"
#include "tests/support/level_helpers.h"
#include "tests/support/odd_files.h"
#include "tests/support/recording_host.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

// Every cell "x", so cells a file does not write stand out.
TLevel filled() {
    TLevel level;
    level.cells.fill('x');
    return level;
}

// readLevel writes only the cells it has bytes for; every other cell keeps the 'x' from filled(),
// which the expected boards below rely on.
TLevel readFrom(const std::string& bytes) {
    TLevel level = filled();
    readLevel(bytes, level);
    return level;
}

void setRow(TLevel& level, int row, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Columns count from 1, so text[0] lands in column 1; each byte is stored as a code
        // unchanged, LF and NUL included.
        level.at(static_cast<int>(i) + 1, row) = static_cast<CellCode>(text[i]);
    }
}

// filled() with the given rows set from their first cell on.
TLevel filledWith(std::initializer_list<std::pair<int, std::string_view>> rows) {
    TLevel level = filled();
    for (const auto& [row, text] : rows) {
        setRow(level, row, text);
    }
    return level;
}

// Makes count lines of ten equal letters, A for the first, each followed by end; with "\r\n" a
// line is 12 bytes, so 12 lines make 144.
std::string lines(int count, std::string_view end) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += std::string(10, static_cast<char>('A' + i));
        bytes += end;
    }
    return bytes;
}

// Rows 1..count of letters A, B, ...; the rest as filled().
TLevel letterRows(int count) {
    TLevel level = filled();
    for (int i = 0; i < count; ++i) {
        setRow(level, i + 1, std::string(10, static_cast<char>('A' + i)));
    }
    return level;
}

// One reading case: a file's bytes and the board readLevel must leave when it starts from
// filled().
struct ReadCase {
    const char* name;
    std::string bytes;
    TLevel expected;
};

// Lets gtest print a failing case by its name instead of dumping its bytes and board.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<ReadCase> readCases() {
    std::vector<ReadCase> cases;
    cases.push_back({"CanonicalCrLf", lines(12, "\r\n"), letterRows(12)});
    cases.push_back({"CrOnly", lines(12, "\r"), letterRows(12)});
    // 144 bytes less the final CR LF are 142: the last line ends with the bytes themselves and
    // still fills row 12.
    cases.push_back({"NoEndAfterLastLine", lines(12, "\r\n").substr(0, 142), letterRows(12)});
    cases.push_back({"ThirteenthLineIgnored", lines(13, "\r\n"), letterRows(12)});
    cases.push_back({"ElevenLinesLeaveRowTwelve", lines(11, "\r\n"), letterRows(11)});
    cases.push_back({"EmptyFile", "", filled()});
    cases.push_back(
        {"LfOnlyFillsRowOneWithLfCodes", "AAA\nBBB\nCCC\n", filledWith({{1, "AAA\nBBB\nCC"}})});
    cases.push_back({"ShortLineLeavesTheRest", "12345678\r\nBBBBBBBBBB\r\n",
                     filledWith({{1, "12345678"}, {2, "BBBBBBBBBB"}})});
    cases.push_back({"LongLineCutAtTen", "0123456789abcd\r\nBBBBBBBBBB\r\n",
                     filledWith({{1, "0123456789"}, {2, "BBBBBBBBBB"}})});
    // Byte 0x1a stops reading: row 3 gets "CCCC", and neither the "CC" after it nor the four lines
    // that follow reach the board.
    cases.push_back({"CtrlZEndsTheFile",
                     lines(2, "\r\n") + "CCCC\x1a" + "CC\r\n" + lines(4, "\r\n"),
                     filledWith({{1, "AAAAAAAAAA"}, {2, "BBBBBBBBBB"}, {3, "CCCC"}})});
    // The first CR ends row 1, the second ends an empty row 2 that writes nothing, and the LF
    // after it belongs to that line end, so the C line fills row 3.
    cases.push_back({"CrCrLfMakesAnEmptyLine", "AAAAAAAAAA\r\r\nCCCCCCCCCC\r\n",
                     filledWith({{1, "AAAAAAAAAA"}, {3, "CCCCCCCCCC"}})});
    // Only one LF right after a CR belongs to the line end; the second LF is the first code of row
    // 2.
    cases.push_back(
        {"LfAfterTheLineEndBelongsToIt", "A\r\n\nB\r\n", filledWith({{1, "A"}, {2, "\nB"}})});
    // The length is given because the bytes hold a NUL, which would otherwise end the literal.
    cases.push_back({"AnyByteIsACode", std::string("\0\xff\x01#\r\n", 6),
                     filledWith({{1, std::string_view("\0\xff\x01#", 4)}})});
    return cases;
}

class LevelReader : public ::testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(LevelReader, FillsTheRowsItHasLines) {
    EXPECT_EQ(readFrom(GetParam().bytes), GetParam().expected);
}

// Each ReadCase becomes its own test, named by its name field, which must therefore be letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Files, LevelReader, ::testing::ValuesIn(readCases()),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class LevelFiles : public ::testing::Test {
  protected:
    std::string path(const std::string& name) const { return dir_.file(name); }
    void write(const std::string& name, const std::string& bytes) const {
        test::writeFile(dir_.path() / name, bytes);
    }
    std::string read(const std::string& name) const { return test::readFile(dir_.path() / name); }

    // Sorted names, so a test can check that a save left no other file behind in the folder.
    std::vector<std::string> folderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // What the desktop's open does with a file read: the session opens it.
    Outcome open(const std::string& name) {
        LevelFileRead file = readLevelFileBytes(path(name));
        // A failed read still hands its empty bytes to the session, so the failure shows up here
        // as well as in the test's own checks.
        EXPECT_TRUE(file) << name;
        return session.play(command::OpenLevel{std::move(file.bytes)}, host);
    }

    test::TempDirectory dir_;
    PlaySession session;
    RecordingHost host;
};

} // namespace

TEST_F(LevelFiles, SaveWritesTheCanonicalBytesAndOpenReadsThemBack) {
    TLevel board = DefaultLevel;
    // One changed cell, so the written bytes show row 1 beginning at column 1.
    board.at(1, 1) = '8';
    ASSERT_TRUE(saveLevelFile(path("saved.rlv"), board));

    const std::string bytes = read("saved.rlv");
    // The last line starts at byte 132 and is 12 bytes long, so the canonical file is 144 bytes:
    // 12 rows of ten codes and CR LF.
    ASSERT_EQ(bytes.size(), CanonicalFileSize);
    EXPECT_EQ(bytes.substr(0, 12), "8 ######  \r\n");
    EXPECT_EQ(bytes.substr(132), " #########\r\n");
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"saved.rlv"}));

    // Loading and writing again must give the same bytes, so the format survives a round trip.
    const auto loaded = loadLevelFile(path("saved.rlv"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, board);
    const auto again = levelFileBytes(*loaded);
    EXPECT_EQ(std::string(again.begin(), again.end()), bytes);
}

TEST_F(LevelFiles, SaveReplacesAnOldFileKeepingItsPermissions) {
    write("old.rlv", "whatever was here");
    // The save must keep this mode on the replaced file, and only old.rlv may remain beside it.
    fs::permissions(path("old.rlv"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(saveLevelFile(path("old.rlv"), DefaultLevel));
    EXPECT_EQ(read("old.rlv").size(), CanonicalFileSize);
    EXPECT_EQ(fs::status(path("old.rlv")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"old.rlv"}));
}

TEST_F(LevelFiles, FailedSaveSaysWhyAndLeavesNothingBehind) {
    // A folder under the target's name cannot be replaced by a file.
    fs::create_directory(dir_.path() / "taken.rlv");
    write("taken.rlv/inside", "keep me");
    // Two different causes, a folder under the target's name and a missing folder for the target,
    // each mapping to its own second line of text.
    const SaveResult taken = saveLevelFile(path("taken.rlv"), DefaultLevel);
    const SaveResult nowhere = saveLevelFile(path("no-such-folder/level.rlv"), DefaultLevel);

    EXPECT_EQ(saveFailedText(taken.error),
              "Konnte Datei nicht speichern!\nUnter diesem Namen gibt es schon einen Ordner.");
    EXPECT_EQ(saveFailedText(nowhere.error),
              "Konnte Datei nicht speichern!\nDer Ordner existiert nicht.");
    // The folder and what it holds stay untouched, and no file is left beside it.
    EXPECT_EQ(read("taken.rlv/inside"), "keep me");
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"taken.rlv"}));
}

TEST_F(LevelFiles, OpenStartsTheLevelOnABlankBoard) {
    write("short.rlv", "##########\r\n#  1 1   #\r\n");
    // The editor is on, the paint leaves PaletteIndex at 4, and selection and cursor are set by
    // hand, so the checks below show what opening resets and what it keeps.
    session.play(command::ToggleEditor{});
    session.play(command::Paint{PaletteLeft + 1, 4 * PalettePitch + 1});
    GameState& state = session.state();
    state.Selected = true;
    state.CursorCol = 2;
    // Only the calls opening makes are counted.
    host.calls.clear();
    const Outcome opened = open("short.rlv");

    // The short file writes rows 1 and 2; every other cell must be blank, not left over from the
    // painted board.
    TLevel expected = TLevel::blank();
    setRow(expected, 1, "##########");
    setRow(expected, 2, "#  1 1   #");
    EXPECT_EQ(state.Board, expected);
    EXPECT_EQ(state.StartBoard, expected);
    EXPECT_FALSE(state.Selected);
    // Opening drops the selection and puts the cursor at column 5, row 6, but stays in the editor
    // with the same palette entry.
    EXPECT_EQ(state.CursorCol, 5);
    EXPECT_EQ(state.CursorRow, 6);
    EXPECT_TRUE(state.EditorMode);
    EXPECT_EQ(state.PaletteIndex, 4);
    EXPECT_EQ(opened.facts.act, Act::opened);
    EXPECT_EQ(host.calls, (Calls{"redraw"}));
}

TEST_F(LevelFiles, OpenOfAnEmptyFileGivesAnEmptyBoard) {
    write("empty.rlv", "");
    open("empty.rlv");
    EXPECT_EQ(session.state().Board, TLevel::blank());
    EXPECT_EQ(session.state().StartBoard, TLevel::blank());
}

TEST_F(LevelFiles, UnopenableFilesSayWhy) {
    fs::create_directory(dir_.path() / "folder.rlv");
    // A missing file, a folder and a device each fail with no bytes; only the missing file's error
    // code is checked exactly.
    for (const auto& name : {path("missing.rlv"), path("folder.rlv"), std::string("/dev/zero")}) {
        const LevelFileRead file = readLevelFileBytes(name);
        EXPECT_FALSE(file) << name;
        EXPECT_TRUE(file.bytes.empty()) << name;
    }
    EXPECT_EQ(readLevelFileBytes(path("missing.rlv")).error,
              std::make_error_code(std::errc::no_such_file_or_directory));
}

namespace {

std::string canonicalBytes(const TLevel& level) {
    const auto bytes = levelFileBytes(level);
    return {bytes.begin(), bytes.end()};
}

// A blank board with only row 1 set, as opening bytes without a CR leaves it.
TLevel rowOneOnly(std::string_view codes) {
    TLevel level = TLevel::blank();
    setRow(level, 1, codes);
    return level;
}

} // namespace

// What the desktop's open gets when the chosen name is not a level file as
// meant: a reason (the window says "Konnte Datei nicht öffnen!"), or the
// grid read, never a wait.
TEST_F(LevelFiles, OutsideFilesGiveTheMessageOrTheGridAtOnce) {
    // make builds the file only when the loop reaches its case, so each case starts from what
    // earlier cases left in the folder.
    struct Case {
        const char* what;
        std::function<std::string()> make; // the name to open
        std::optional<TLevel> grid;        // nothing: "Konnte Datei nicht öffnen!"
    };
    const std::string canonical = canonicalBytes(DefaultLevel);
    const Case cases[] = {
        {"a FIFO",
         [&] {
             makeFifo(path("pipe.rlv"));
             return path("pipe.rlv");
         },
         std::nullopt},
        {"a device", [] { return std::string("/dev/zero"); }, std::nullopt},
        {"a link to a device",
         [&] {
             linkToZeroDevice(path("zero.rlv"));
             return path("zero.rlv");
         },
         std::nullopt},
        {"a folder",
         [&] {
             fs::create_directory(path("folder.rlv"));
             return path("folder.rlv");
         },
         std::nullopt},
        {"8 GB of zeros, sparse, no CR",
         [&] {
             // 8 << 30 bytes is 8 GiB, sparse so it takes no disk space; reading it must still
             // fail within the deadline.
             makeSparseFile(path("sparse.rlv"), 8ULL << 30);
             return path("sparse.rlv");
         },
         std::nullopt},
        {"one byte over the limit, no CR",
         [&] {
             // One byte past MaxLevelFileSize fails, while exactly MaxLevelFileSize bytes, the
             // next case, are read.
             write("big.rlv", std::string(MaxLevelFileSize + 1, '7'));
             return path("big.rlv");
         },
         std::nullopt},
        {"at the limit, no CR",
         [&] {
             // Without a CR the whole file is one line: row 1 takes its first ten '7's and the
             // rest is dropped.
             write("limit.rlv", std::string(MaxLevelFileSize, '7'));
             return path("limit.rlv");
         },
         rowOneOnly("7777777777")},
        {"the grid and a long tail",
         [&] {
             // Padding brings the file to exactly MaxLevelFileSize; the x's follow the last CR LF
             // as a thirteenth line, which reading ignores.
             write("tail.rlv", canonical + std::string(MaxLevelFileSize - canonical.size(), 'x'));
             return path("tail.rlv");
         },
         DefaultLevel},
        // The kernel's own files: made as they are read, whatever size
        // they show (0 in /proc, 4096 in /sys); reading /proc/kmsg would
        // take messages out of the kernel's log.
        {"a link to a file of /proc",
         [&] {
             fs::create_symlink("/proc/self/status", path("status.rlv"));
             return path("status.rlv");
         },
         std::nullopt},
        {"a file of /sys", [] { return std::string("/sys/kernel/uevent_seqnum"); }, std::nullopt},
        {"an empty file of its own",
         [&] {
             write("empty.rlv", "");
             return path("empty.rlv");
         },
         TLevel::blank()},
        {"a link to a level",
         [&] {
             write("level.rlv", canonical);
             // A relative link target, resolved from the link's own folder.
             fs::create_symlink("level.rlv", path("link.rlv"));
             return path("link.rlv");
         },
         DefaultLevel},
    };
    for (const Case& c : cases) {
        const std::string name = c.make();
        LevelFileRead file;
        // withinDeadline fails the case if the read does not finish in time, so a FIFO with no
        // writer or an endless device shows up as a failure, not a hang.
        withinDeadline([&] { file = readLevelFileBytes(name); }, c.what);
        EXPECT_EQ(static_cast<bool>(file), c.grid.has_value()) << c.what;
        if (c.grid) {
            // A fresh session without a host turns the bytes into the board opening would show,
            // starting from a blank board.
            PlaySession session;
            session.play(command::OpenLevel{file.bytes});
            EXPECT_EQ(session.state().Board, *c.grid) << c.what;
        }
    }
}

// By these cases a level needs at least one stone code in the grid and no control byte there;
// walls alone, empty bytes and a picture's header are not levels, while an unknown printable code
// is allowed.
TEST(LevelBytes, HoldALevelWhenTheyGiveColouredStonesAndNothingUnprintable) {
    struct Case {
        const char* what;
        std::string bytes;
        bool level;
    };
    // With LF alone the first ten bytes, all walls, make row 1, so no stone reaches the grid;
    // bytes after the canonical grid are not looked at.
    const Case cases[] = {
        {"the canonical file", canonicalBytes(DefaultLevel), true},
        {"CR alone, short lines", "##########\r#1  1    #\r", true},
        {"an unknown printable code beside a stone", "#x 1\r", true},
        {"empty", "", false},
        {"walls only", "##########\r#        #\r", false},
        {"LF alone: one row of walls", "##########\n#  1 1   #\n", false},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR1", 17), false},
        {"a control byte in the grid", "#1\x01 1\r", false},
        {"bytes past the grid do not count", canonicalBytes(DefaultLevel) + "\x01\xff", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holdsLevel(c.bytes), c.level) << c.what;
    }
}
