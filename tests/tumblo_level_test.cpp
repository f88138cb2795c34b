#include "tests/support/run_program.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tumblo::test;

namespace {

// A level file in a folder of its own.
class TumbloLevel : public ::testing::Test {
  protected:
    std::string level(const std::string& bytes) {
        writeFile(dir_.path() / "level.rlv", bytes);
        return dir_.file("level.rlv");
    }

    TempDirectory dir_;
};

const std::string emptyRows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        rows += "|          |\n";
    }
    return rows;
}

} // namespace

TEST_F(TumbloLevel, ShowEscapesEveryByteThatIsNotPlainText) {
    const auto name = level(std::string("a\\\x7f\xff\0~\nZ\r\n#1\r\n", 13));
    const auto result = runLevelTool({"show", name});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "|a\\x5c\\x7f\\xff\\x00~\\x0aZ  |\n"
                          "|#1        |\n" +
                              emptyRows(10) + "stones 9\n");
}

TEST_F(TumbloLevel, PlayPrintsEveryEventUpToTheWin) {
    const auto name = level("##########\r\n#  1 1   #\r\n##########\r\n");
    const auto result =
        runLevelTool({"play", name, "UP", "UP", "UP", "UP", "LEFT", "SPACE", "RIGHT"});
    EXPECT_EQ(result.status, 0);
    const std::string quietKey = "redraw\nredraw\nredraw\n";
    std::string expected;
    for (int i = 0; i < 5; ++i) {
        expected += "sound move\n" + quietKey;
    }
    expected += quietKey; // SPACE picks up the "1" in (4, 2)
    expected += "sound move\nsound solve\nredraw\nredraw\n"
                "redraw\nsound win\nmessage Gewonnen\nredraw\ndialog open\nredraw\n"
                "|##########|\n|#  1 1   #|\n|##########|\n" +
                emptyRows(9) + "cursor 5 2\nselected 0\nstones 2\n";
    EXPECT_EQ(result.out, expected);
}

TEST_F(TumbloLevel, PlayBuiltInTakesVirtualKeyCodes) {
    const auto result = runLevelTool({"play", "--builtin", "38", "65"});
    EXPECT_EQ(result.status, 0);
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
    EXPECT_EQ(version.out, "tumblo-level " TUMBLO_VERSION "\n");
    EXPECT_TRUE(version.err.empty());
}

TEST_F(TumbloLevel, MistakesExitWithTwoAndOneLineOnStderr) {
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
    };
    for (const auto& args : mistakes) {
        const auto result = runLevelTool(args);
        EXPECT_EQ(result.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(result.out.empty());
        ASSERT_FALSE(result.err.empty());
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
}
