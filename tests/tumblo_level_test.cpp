#include "tools/tumblo-level/commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tumblo;
namespace fs = std::filesystem;

namespace {

struct Run {
    int status;
    std::string out;
    std::string err;
};

Run run(std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runTumbloLevel(args, out, err);
    return {status, out.str(), err.str()};
}

class TumbloLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ =
            fs::temp_directory_path() /
            ("tumblo-cli-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".rlv");
    }
    void TearDown() override { fs::remove(file_); }

    std::string level(const std::string& bytes) {
        std::ofstream(file_, std::ios::binary) << bytes;
        return file_.string();
    }

    fs::path file_;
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
    const auto result = run({"show", name});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "|a\\x5c\\x7f\\xff\\x00~\\x0aZ  |\n"
                          "|#1        |\n" +
                              emptyRows(10) + "stones 9\n");
}

TEST_F(TumbloLevel, PlayPrintsEveryEventUpToTheWin) {
    const auto name = level("##########\r\n#  1 1   #\r\n##########\r\n");
    const auto result = run({"play", name, "UP", "UP", "UP", "UP", "LEFT", "SPACE", "RIGHT"});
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
    const auto result = run({"play", "--builtin", "38", "65"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find(
                  "sound move\nredraw\nredraw\nredraw\nredraw\nredraw\nredraw\n|  ######  |\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("cursor 5 5\nselected 0\nstones 13\n"), std::string::npos);
}

TEST_F(TumbloLevel, MistakesExitWithTwoAndOneLineOnStderr) {
    const std::vector<std::vector<std::string_view>> mistakes = {
        {},
        {"shoe", "x"},
        {"show"},
        {"show", "/no/such/file.rlv"},
        {"play", "/no/such/file.rlv", "UP"},
        {"play", "--builtin", "JUMP"},
        {"play", "--builtin", "65536"},
        {"play", "--builtin", "-1"},
    };
    for (const auto& args : mistakes) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(result.out.empty());
        ASSERT_FALSE(result.err.empty());
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
}
