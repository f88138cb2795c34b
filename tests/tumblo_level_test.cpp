/*
 * End-to-end tests of the tumblo-level program, run as a child process. Each test writes a level
 * into its own temporary folder, runs a command and compares the exit status, standard output and
 * standard error exactly. The tests cover escaping in show, the event trace of play, help and
 * usage errors, the reasons unreadable files are refused, link and unlink round trips over the
 * shipped pack, and daily levels checked against the solver.
 */
#include "files/level_file_io.h"
#include "game/level_code.h"
#include "game/level_file.h"
#include "pack/daily_level.h"
#include "pack/level_identity.h"
#include "solver/solver.h"
#include "tests/support/odd_files.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

// A level file in a folder of its own.
class TumbloLevel : public ::testing::Test {
  protected:
    std::string level(const std::string& bytes) {
        // Every call overwrites the same level.rlv. The returned string is the path handed to the
        // tool.
        writeFile(dir_.path() / "level.rlv", bytes);
        return dir_.file("level.rlv");
    }

    TempDirectory dir_;
};

CalendarDate nextDay(CalendarDate date) {
    // Only after day 28 does it ask the date parser whether the date exists. If not, it rolls over
    // to the 1st of the next month, and from December to January of the next year. For example,
    // 2027-02-28 becomes day 29, "2027-02-29" fails to parse, and the result is 2027-03-01.
    if (++date.day > 28 && !parseDate(formatDate(date))) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

// Each row is ten blanks between bars, the way show prints an empty board row.
const std::string emptyRows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        rows += "|          |\n";
    }
    return rows;
}

} // namespace

TEST_F(TumbloLevel, ShowEscapesEveryByteThatIsNotPlainText) {
    // The explicit length of 13 keeps the embedded NUL byte. Without it the string would end at
    // that byte.
    const auto name = level(std::string("a\\\x7f\xff\0~\nZ\r\n#1\r\n", 13));
    const auto result = runLevelTool({"show", name});
    EXPECT_EQ(result.status, 0);
    // Backslash, DEL, 0xFF, NUL and the lone newline come out as \xNN. CRLF ends a row, short rows
    // are padded to ten columns, and twelve rows are printed in all.
    EXPECT_EQ(result.out, "|a\\x5c\\x7f\\xff\\x00~\\x0aZ  |\n"
                          "|#1        |\n" +
                              emptyRows(10) + "stones 9\n");
}

TEST_F(TumbloLevel, PlayPrintsEveryEventUpToTheWin) {
    // Two stones marked 1, at columns 4 and 6 of row 2, counting from 1.
    const auto name = level("##########\r\n#  1 1   #\r\n##########\r\n");
    const auto result =
        runLevelTool({"play", name, "UP", "UP", "UP", "UP", "LEFT", "SPACE", "RIGHT"});
    EXPECT_EQ(result.status, 0);
    const std::string quietKey = "redraw\nredraw\nredraw\n";
    std::string expected;
    // Each of the five arrow presses gives one move sound and three redraws.
    for (int i = 0; i < 5; ++i) {
        expected += "sound move\n" + quietKey;
    }
    expected += quietKey; // SPACE picks up the "1" in (4, 2)
    // RIGHT brings the held stone next to the other one, which plays the solve sound, then the win
    // sound, then the message captioned Gewonnen. The board printed afterwards is the starting
    // layout.
    expected += "sound move\nsound solve\nredraw\nredraw\n"
                "redraw\nsound win\nmessage Gewonnen\nredraw\nredraw\n"
                "|##########|\n|#  1 1   #|\n|##########|\n" +
                emptyRows(9) + "cursor 5 2\nselected 0\nstones 2\n";
    EXPECT_EQ(result.out, expected);
}

TEST_F(TumbloLevel, PlayBuiltInTakesVirtualKeyCodes) {
    const auto result = runLevelTool({"play", "--builtin", "38", "65"});
    EXPECT_EQ(result.status, 0);
    // Only substrings are checked here: one move followed by six redraws, and the final cursor and
    // stone count.
    EXPECT_NE(result.out.find(
                  "sound move\nredraw\nredraw\nredraw\nredraw\nredraw\nredraw\n|  ######  |\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("cursor 5 5\nselected 0\nstones 13\n"), std::string::npos);
}

TEST_F(TumbloLevel, HelpAndVersionGoToStandardOutput) {
    const auto help = runLevelTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.err.empty());
    for (const char* part : {"tumblo-level show FILE", "solve (FILE | --builtin)",
                             "Columns count from 1", "rows from 1"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }

    const auto version = runLevelTool({"--version"});
    EXPECT_EQ(version.status, 0);
    // TUMBLO_VERSION is joined to the literal when compiling, so the line must match exactly.
    EXPECT_EQ(version.out, "tumblo-level " TUMBLO_VERSION "\n");
    EXPECT_TRUE(version.err.empty());
}

// The tool and each command explain themselves on request, on standard
// output, and a command it does not know is named.
TEST_F(TumbloLevel, HelpOfEveryCommandGoesToStandardOutput) {
    for (const char* command : {"show", "play", "solve", "link", "unlink", "daily"}) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{command, "--help"},
                                                     {command, "-h"},
                                                     {command, "--builtin", "--help"}}) {
            const auto help = runLevelTool(args);
            EXPECT_EQ(help.status, 0) << args[0] << ' ' << args[1];
            // rfind with position 0 equals 0 only when the output starts with the usage line.
            EXPECT_EQ(help.out.rfind(std::string("usage: tumblo-level ") + command, 0), 0U)
                << help.out;
            EXPECT_TRUE(help.err.empty()) << help.err;
        }
    }
    const auto tool = runLevelTool({"-h"});
    EXPECT_EQ(tool.status, 0);
    // -h and --help must print the same text.
    EXPECT_EQ(tool.out, runLevelTool({"--help"}).out);
    for (const char* command : {"daily", "unlink", "link", "solve", "play", "COMMAND --help"}) {
        EXPECT_NE(tool.out.find(std::string("tumblo-level ") + command), std::string::npos)
            << command;
    }

    const auto unknown = runLevelTool({"shoe", "level.rlv"});
    EXPECT_EQ(unknown.status, 2);
    // An unknown command exits with 2 and is named at the start of standard error.
    EXPECT_EQ(unknown.err.rfind("tumblo-level: unknown command shoe ", 0), 0U) << unknown.err;
}

// Every file the game refuses, the tool refuses with the game's reason,
// whichever command reads it.
TEST_F(TumbloLevel, RefusedFilesAreNamedWithTheirReason) {
    const fs::path big = dir_.path() / "gross.rlv";
    makeSparseFile(big, MaxLevelFileSize + 1);
    const fs::path fifo = dir_.path() / "fifo.rlv";
    makeFifo(fifo);
    const fs::path loop = dir_.path() / "kreis.rlv";
    // The link points to its own name, so resolving it loops.
    fs::create_symlink(loop.filename(), loop);
    const fs::path device = dir_.path() / "null.rlv";
    linkToZeroDevice(device);
    const fs::path locked = dir_.path() / "gesperrt.rlv";
    writeFile(locked, "##########\r\n");
    fs::permissions(locked, fs::perms::none);
    struct Case {
        fs::path file;
        std::string reason;
    };
    std::vector<Case> cases = {
        {big, "the file is too large (more than 65536 bytes)"},
        {fifo, "it is not a regular file with content of its own"},
        {dir_.path(), "it is a folder"},
        {loop, "too many symbolic links"},
        {"/proc/self/status", "it is not a regular file with content of its own"},
        {device, "it is not a regular file with content of its own"},
        {dir_.path() / "fehlt.rlv", "the file does not exist"},
        {dir_.path() / "fehlt" / "level.rlv", "the file does not exist"},
        {big / "level.rlv", "a part of the path is not a folder"},
    };
    // Root reads every file.
    if (::geteuid() != 0) {
        cases.push_back({locked, "no permission to read it"});
    }
    for (const Case& c : cases) {
        // Each of the four commands that read a file must exit with 2, print nothing on standard
        // output, and give the same one-line reason.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"show", c.file.string()},
              {"play", c.file.string(), "UP"},
              {"solve", c.file.string()},
              {"link", c.file.string()}}) {
            const auto result = runLevelTool(args);
            EXPECT_EQ(result.status, 2) << args[0] << ' ' << c.file;
            EXPECT_TRUE(result.out.empty());
            EXPECT_EQ(result.err,
                      "tumblo-level: cannot open " + c.file.string() + ": " + c.reason + "\n");
        }
    }
}

TEST_F(TumbloLevel, MistakesExitWithTwoAndOneLineOnStderr) {
    // Missing arguments, unknown commands and options, key codes out of range, level codes the
    // tool refuses, dates it refuses, and a daily command with no output file.
    const std::vector<std::vector<std::string>> mistakes = {
        {},
        {"shoe", "x"},
        {"show"},
        {"show", "/no/such/file.rlv"},
        {"play", "/no/such/file.rlv", "UP"},
        {"play", "--builtin", "JUMP"},
        {"play", "--builtin", "65536"},
        {"play", "--builtin", "-1"},
        {"--help", "show"},
        {"--versions"},
        {"link"},
        {"link", "/no/such/file.rlv"},
        {"link", "/no/such/file.rlv", "--challenge", "0"},
        {"link", "/no/such/file.rlv", "--solution", "--solution"},
        {"unlink", "L1"},
        {"unlink", "#L2AAAA", "/tmp/never-written.rlv"},
        {"unlink", "#L1AAAA", "/tmp/never-written.rlv"},
        {"unlink", "", "/tmp/never-written.rlv"},
        {"daily", "2027-02-29", "/tmp/never-written.rlv"},
        {"daily", "1969-12-31", "/tmp/never-written.rlv"},
        {"daily", "2027-03-14"},
    };
    for (const auto& args : mistakes) {
        const auto result = runLevelTool(args);
        EXPECT_EQ(result.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(result.out.empty());
        ASSERT_FALSE(result.err.empty());
        // Exactly one newline, at the very end, so the message is a single line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
}

TEST_F(TumbloLevel, EveryPackLevelComesBackFromItsLinkByteForByte) {
    int levels = 0;
    // Walks the pack folder recursively. Only .rlv files count, and there must be exactly 100.
    for (const auto& entry : fs::recursive_directory_iterator(TUMBLO_LEVEL_DIR)) {
        if (entry.path().extension() != ".rlv") {
            continue;
        }
        ++levels;
        const auto link = runLevelTool({"link", entry.path().string()});
        ASSERT_EQ(link.status, 0) << entry.path();
        // The output is '#', the compact code, and a newline.
        ASSERT_EQ(link.out.size(), 1 + CompactLevelCodeLength + 1) << link.out;
        EXPECT_EQ(link.out.front(), '#');
        const std::string copy = dir_.file("copy.rlv");
        // The trailing newline is cut off before the code is handed back to unlink.
        const auto unlink = runLevelTool({"unlink", link.out.substr(0, link.out.size() - 1), copy});
        ASSERT_EQ(unlink.status, 0) << unlink.err;
        EXPECT_TRUE(unlink.out.empty());
        EXPECT_EQ(readFile(copy), readFile(entry.path())) << entry.path();
    }
    EXPECT_EQ(levels, 100);
}

TEST_F(TumbloLevel, LinkCarriesTheSolversSolutionAndAChallenge) {
    const auto name = level("##########\r\n#  1 1   #\r\n##########\r\n");
    // --solution makes the tool solve the level and put the solution in the link, and challenge 14
    // travels with it.
    const auto link = runLevelTool({"link", name, "--challenge", "14", "--solution"});
    ASSERT_EQ(link.status, 0) << link.err;
    // A whole address works as well as its fragment.
    const auto unlink = runLevelTool(
        {"unlink", "https://example.org/tumblo/" + link.out.substr(0, link.out.size() - 1),
         dir_.file("back.rlv")});
    ASSERT_EQ(unlink.status, 0) << unlink.err;
    // One push: the stone at column 4, row 2 goes right. The challenge follows.
    EXPECT_EQ(unlink.out, "solution 1\n4 2 RIGHT\nchallenge 14\n");
    // The file comes back in the canonical form: short lines filled up.
    EXPECT_EQ(
        readFile(dir_.file("back.rlv")),
        std::string(levelFileBytes(levelFromBytes(readFile(name))).data(), CanonicalFileSize));

    const auto stuck = level("##########\r\n#  1 2   #\r\n##########\r\n");
    const auto refused = runLevelTool({"link", stuck, "--solution"});
    // With the second stone marked 2 instead of 1, link --solution exits with 1 and prints
    // nothing.
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.empty());
}

// The level of each day of a year (four weeks in the slow builds): written
// as the library makes it, solvable in its par, a par of its day of the week
// (Mondays the lowest, Sundays the highest), and no puzzle twice.
TEST_F(TumbloLevel, DailyLevelsOfAYearClimbThroughEachWeekAndNeverRepeat) {
    // Slow builds check 28 days instead of a whole year.
    const int days = TUMBLO_SLOW_BUILD ? 28 : 365;
    CalendarDate date{2027, 1, 4}; // a Monday
    std::set<std::string> puzzles;
    int weekday = 0;
    for (int n = 0; n < days; ++n) {
        SCOPED_TRACE(formatDate(date));
        const std::string file = dir_.file("daily.rlv");
        const auto result = runLevelTool({"daily", formatDate(date), file});
        ASSERT_EQ(result.status, 0) << result.err;
        const auto level = loadLevelFile(file);
        ASSERT_TRUE(level.has_value());
        const SolveResult solved = solve(*level);
        ASSERT_EQ(solved.status, SolveStatus::solved);
        EXPECT_EQ(result.out, "par " + std::to_string(solved.pushes.size()) + "\n");
        // Counts 1 to 7 from Monday and wraps around: 7 goes back to 1.
        weekday = weekday % 7 + 1;
        EXPECT_EQ(isoWeekday(date), weekday);
        // The solver's push count must equal the par the tool printed and lie within that
        // weekday's band.
        EXPECT_GE(static_cast<int>(solved.pushes.size()), dailyGrade(weekday).minPar);
        EXPECT_LE(static_cast<int>(solved.pushes.size()), dailyGrade(weekday).maxPar);
        // set::insert returns false for a key already seen, which marks a repeated puzzle.
        EXPECT_TRUE(puzzles.insert(puzzleKey(*level)).second) << "a level seen before";
        date = nextDay(date);
    }
}
