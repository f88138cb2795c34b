/*
 * Tests linkCode and readLinkCode, which write a level, an optional solution of pushes and an
 * optional challenge number as one text code, and read it back. A level whose every cell has a
 * tile takes the short "L1" form of CompactLevelCodeLength characters; any other takes the
 * 162-character "X1" form. ".s" and ".c" sections may follow. The tests check round trips, that
 * values that cannot be written are dropped, that each broken form is refused with its own
 * LinkError, and that any accepted text is the one code of what it reads as.
 */
#include "files/level_file_io.h"
#include "game/level_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace tumblo;
namespace fs = std::filesystem;

namespace {

const fs::path PackDir = TUMBLO_LEVEL_DIR;

// A file that fails to load is reported, and a blank level takes its place, so the count check
// below still measures the files found.
std::vector<TLevel> packLevels() {
    std::vector<TLevel> levels;
    for (const auto& entry : fs::recursive_directory_iterator(PackDir)) {
        if (entry.path().extension() == ".rlv") {
            const auto level = loadLevelFile(entry.path().string());
            EXPECT_TRUE(level.has_value()) << entry.path();
            levels.push_back(level.value_or(TLevel::blank()));
        }
    }
    return levels;
}

// Every readable code is the one code of what it holds.
void expectCanonical(std::string_view code) {
    // Refused codes are not checked. An accepted one must come back character for character, so no
    // two texts ever read as the same link.
    const LinkReading reading = readLinkCode(code);
    if (reading.error == LinkError::none) {
        EXPECT_EQ(linkCode(reading.link), code);
    }
}

// Three pushes and challenge 14. They write as ".s0Mvv.c14" after the level, four solution
// characters for three pushes.
const LevelLink Solved{DefaultLevel, {{5, 11, false}, {2, 11, true}, {10, 12, true}}, 14};

} // namespace

TEST(LevelCode, EveryPackLevelTravelsInSixtyNineCharacters) {
    std::vector<TLevel> levels = packLevels();
    ASSERT_EQ(levels.size(), 100U);
    levels.push_back(DefaultLevel);
    for (const TLevel& level : levels) {
        const std::string code = linkCode({level, {}, 0});
        EXPECT_EQ(code.size(), CompactLevelCodeLength);
        EXPECT_TRUE(code.starts_with("L1"));
        // The leading "#" is skipped by the reader.
        const LinkReading reading = readLinkCode("#" + code);
        ASSERT_EQ(reading.error, LinkError::none) << code;
        EXPECT_EQ(reading.link.level, level);
    }
}

TEST(LevelCode, AnyCellCodesTravelByteForByte) {
    // Three levels hold every byte value between them, each in many cells.
    for (const int offset : {0, 120, 240}) {
        TLevel level;
        for (int i = 0; i < Rows * Columns; ++i) {
            // 7 shares no factor with 256, so i * 7 modulo 256 passes through every byte value
            // once in each run of 256 cells. Offsets 0, 120 and 240 start the runs at different
            // values.
            level.cells[static_cast<std::size_t>(i)] =
                static_cast<CellCode>((offset + i * 7) % 256);
        }
        const std::string code = linkCode({level, {}, 0});
        // 162 characters are "X1" plus 160, the same length as the 40 four-character groups of
        // longForm below.
        EXPECT_EQ(code.size(), 162U);
        EXPECT_TRUE(code.starts_with("X1"));
        const LinkReading reading = readLinkCode(code);
        ASSERT_EQ(reading.error, LinkError::none);
        EXPECT_EQ(reading.link.level, level);
    }
    // One cell that has no tile of its own is enough for the long form.
    TLevel odd = DefaultLevel;
    odd.at(10, 12) = '9';
    EXPECT_TRUE(linkCode({odd, {}, 0}).starts_with("X1"));
    EXPECT_EQ(readLinkCode(linkCode({odd, {}, 0})).link.level, odd);
}

TEST(LevelCode, SolutionAndChallengeTravelWithTheLevel) {
    const std::string code = linkCode(Solved);
    EXPECT_EQ(code.substr(CompactLevelCodeLength), ".s0Mvv.c14");
    const LinkReading reading = readLinkCode(code);
    ASSERT_EQ(reading.error, LinkError::none);
    EXPECT_EQ(reading.link, Solved);

    // What cannot be written is left out, not written wrong.
    for (const LinkPush& outside : {LinkPush{0, 5, true}, LinkPush{11, 5, false},
                                    LinkPush{3, 0, true}, LinkPush{3, 13, false}}) {
        // One push off the grid is enough for the whole solution to be left out. With challenge 0
        // also unwritten, only the compact level remains.
        LevelLink link = Solved;
        link.solution.push_back(outside);
        link.challenge = 0;
        EXPECT_EQ(linkCode(link).size(), CompactLevelCodeLength);
    }
    for (const int challenge : {-1, 0, MaxLinkChallenge + 1}) {
        EXPECT_EQ(linkCode({DefaultLevel, {}, challenge}).size(), CompactLevelCodeLength);
    }
    LevelLink longest = Solved;
    longest.solution.assign(MaxLinkPushes, LinkPush{10, 12, true});
    longest.challenge = MaxLinkChallenge;
    // MaxLinkPushes pushes with MaxLinkChallenge is the largest link that still travels whole; one
    // push more drops the solution.
    EXPECT_EQ(readLinkCode(linkCode(longest)).link, longest);
    longest.solution.push_back(LinkPush{1, 1, false});
    EXPECT_EQ(readLinkCode(linkCode(longest)).link.solution.size(), 0U);
}

TEST(LevelCode, BrokenCodesAreRefusedWithTheirReason) {
    const std::string level = linkCode({DefaultLevel, {}, 0});
    std::string paddedLevel = level;
    paddedLevel.back() = 'B'; // a bit set among the two unused ones
    std::string bigGroup = level;
    // Characters 2 and 3 are the first level characters after "L1".
    bigGroup.replace(2, 2, "-g"); // 1000 in the first group
    TLevel plain = DefaultLevel;
    std::string longForm = "X1";
    for (int i = 0; i < 40; ++i) {
        longForm += "IyMj"; // "###" thrice: a level the short form holds
    }
    plain.cells.fill(Wall);
    const struct {
        std::string code;
        LinkError error;
    } cases[] = {
        {"", LinkError::empty},
        {"#", LinkError::empty},
        {std::string(MaxLinkCodeLength + 1, 'A'), LinkError::tooLong},
        {"L2" + level.substr(2), LinkError::unknownVersion},
        {"l1" + level.substr(2), LinkError::unknownVersion},
        {"X2" + level.substr(2), LinkError::unknownVersion},
        {"L", LinkError::unknownVersion},
        {"%4C1", LinkError::unknownVersion},
        {"L1", LinkError::badLevel},
        {level.substr(0, level.size() - 1), LinkError::badLevel},
        {level + "A", LinkError::badLevel},
        {level.substr(0, 10) + "+" + level.substr(11), LinkError::badLevel},
        {level.substr(0, 10) + "=" + level.substr(11), LinkError::badLevel},
        {level.substr(0, 10) + "\xc3\xa4" + level.substr(12), LinkError::badLevel},
        {level.substr(0, 10) + std::string(1, '\0') + level.substr(11), LinkError::badLevel},
        {paddedLevel, LinkError::badLevel},
        {bigGroup, LinkError::badLevel},
        {longForm, LinkError::badLevel},
        {level + ".s", LinkError::badSolution},
        {level + ".sA", LinkError::badSolution},
        {level + ".sAAAAA", LinkError::badSolution},
        {level + ".s8A", LinkError::badSolution}, // byte 240: a cell past the grid
        {level + ".sAB", LinkError::badSolution}, // a bit set after the last push
        {level + ".s" + std::string(1336, 'A'), LinkError::badSolution},
        {level + ".c", LinkError::badChallenge},
        {level + ".c0", LinkError::badChallenge},
        {level + ".c014", LinkError::badChallenge},
        {level + ".c10000", LinkError::badChallenge},
        {level + ".c1x", LinkError::badChallenge},
        {level + ".c-1", LinkError::badChallenge},
        {level + ".", LinkError::badSection},
        {level + ".x1", LinkError::badSection},
        {level + ".c14.sAA", LinkError::badSection},
        {level + ".sAA.sAA", LinkError::badSection},
        {level + ".c14.c14", LinkError::badSection},
        {level + "?s=1", LinkError::badLevel},
    };
    for (const auto& [code, error] : cases) {
        EXPECT_EQ(readLinkCode(code).error, error) << code;
    }
    // The all-wall level does travel, but only as linkCode's short form. The hand-made "X1" code
    // of the same cells is refused, so every level has exactly one accepted code.
    EXPECT_EQ(readLinkCode(linkCode({plain, {}, 0})).link.level, plain);
}

TEST(LevelCode, EveryCutOfACodeIsRefusedOrReadsAsItself) {
    // The code is 69 + 6 + 4 = 79 characters. Length 69 is the bare level, 75 is the level with
    // ".s0Mvv", and 78 ends in ".c1", challenge 1, which is also whole. Cuts such as 71, ending in
    // ".s0", must be refused.
    const std::string code = linkCode(Solved);
    for (std::size_t length = 0; length <= code.size(); ++length) {
        SCOPED_TRACE(length);
        const LinkReading reading = readLinkCode(code.substr(0, length));
        const bool whole = length == CompactLevelCodeLength || length == code.size() - 4 ||
                           length >= code.size() - 1;
        EXPECT_EQ(reading.error == LinkError::none, whole);
        expectCanonical(code.substr(0, length));
    }
}

TEST(LevelCode, RandomTextNeverReadsAsSomethingElse) {
    // Characters of the codes and a few others, in codes of every length
    // that may be read, most of them starting like a real one.
    const std::string characters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.#%/?= \xff";
    // A fixed seed makes the 20,000 codes the same on every run, so a failure can be repeated.
    std::mt19937 random(20270314);
    const std::string start = linkCode(Solved);
    for (int n = 0; n < 20000; ++n) {
        // Each code is a prefix of a real code, 0 to 79 characters long, plus up to 199 random
        // characters. About one in four then has one character replaced.
        std::string code = start.substr(0, random() % (start.size() + 1));
        const std::size_t extra = random() % 200;
        for (std::size_t i = 0; i < extra; ++i) {
            code += characters[random() % characters.size()];
        }
        if (random() % 4 == 0 && !code.empty()) {
            code[random() % code.size()] = characters[random() % characters.size()];
        }
        expectCanonical(code);
    }
}
