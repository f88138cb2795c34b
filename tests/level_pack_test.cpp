/*
 * Checks the shipped level pack against its table and its recipes. levels.txt must list exactly
 * the .rlv files under the pack folder, in recipe order, with names that sort into playing order.
 * Par never drops, the late series are the hardest and no two levels are one puzzle. Each level
 * must be canonical, still, framed, solvable in its recorded par and copied into the build's data
 * folder. packTable, packRecipes and packLevel report a failed read as a test failure and return
 * an empty value, so the checks after them still run and report.
 */
#include "files/level_file_io.h"
#include "game/level_file.h"
#include "pack/level_identity.h"
#include "pack/pack_recipes.h"
#include "pack/pack_table.h"
#include "solver/key_sequence.h"
#include "solver/push_runner.h"
#include "solver/solver.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

// The three folders come from the TUMBLO_ macros, so the tests read the pack in the source tree
// and compare it with the build's copy.
const fs::path PackDir = TUMBLO_LEVEL_DIR;
// Where the game started from the build finds the pack, as installed.
const fs::path BuildLevelDir = TUMBLO_BUILD_LEVEL_DIR;
const fs::path PackRecipes = TUMBLO_PACK_RECIPES;

// The built-in level takes 32 pushes; the last series goes beyond it.
constexpr int BuiltInPar = 32;

// A table that fails to read fails the calling test and yields no entries, so loops over the table
// run zero times instead of crashing.
std::vector<PackEntry> packTable() {
    std::ifstream in(PackDir / "levels.txt");
    auto entries = readPackTable(in);
    EXPECT_TRUE(entries.has_value()) << "levels.txt does not read";
    return entries.value_or(std::vector<PackEntry>{});
}

std::vector<Series> packRecipes() {
    std::ifstream in(PackRecipes);
    auto recipes = readPackRecipes(in);
    EXPECT_TRUE(recipes.has_value()) << PackRecipes;
    return recipes.value_or(std::vector<Series>{});
}

// A file that fails to load fails the test and gives a blank grid, so later comparisons report a
// mismatch instead of crashing.
TLevel packLevel(const std::string& file) {
    const auto level = loadLevelFile((PackDir / file).string());
    EXPECT_TRUE(level.has_value()) << file;
    return level.value_or(TLevel::blank());
}

// The series folder of a table path is everything before the first slash, e.g. "1-a/001-x.rlv"
// gives "1-a". A path with no slash makes find return npos, so the whole path comes back.
std::string folderOf(const std::string& file) {
    return file.substr(0, file.find('/'));
}

TEST(LevelPack, TableListsEveryLevelFileInTheOrderOfTheRecipes) {
    std::vector<std::string> listed;
    for (const PackEntry& entry : packTable()) {
        listed.push_back(entry.file);
    }
    std::vector<std::string> made;
    for (const Series& series : packRecipes()) {
        for (const LevelRecipe& level : series.levels) {
            made.push_back(level.file);
        }
    }
    // The table must name the recipes' files in the same order. The set comparison then ties the
    // table to the disk, so it catches both a listed file that is missing and a file that is
    // present but not listed.
    EXPECT_EQ(listed, made);
    std::set<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(PackDir)) {
        if (item.path().extension() == ".rlv") {
            // The paths are made relative to the pack and use forward slashes, so they compare
            // equal to table entries such as "1-a/001-x.rlv".
            files.insert(fs::relative(item.path(), PackDir).generic_string());
        }
    }
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), files);
}

// The open dialog sorts by name: series folders "1-..", "2-..", levels
// numbered through the whole pack, plain lowercase ASCII names.
TEST(LevelPack, NamesSortIntoPlayingOrder) {
    // Group 1 is the series digit and group 3 the three-digit level number, e.g.
    // "2-b/037-some-name.rlv" gives series 2 and number 37. Only lowercase letters, digits and
    // single dashes may follow.
    const std::regex pattern("([1-9])-[a-z]+(-[a-z]+)*/([0-9]{3})-[a-z0-9]+(-[a-z0-9]+)*\\.rlv");
    int series = 0;
    std::string folder;
    int number = 0;
    for (const PackEntry& entry : packTable()) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(entry.file, parts, pattern)) << entry.file;
        // A folder change must bring the next series number, so a series folder that comes back
        // later fails. The level number counts on through the whole pack and does not restart in
        // each series.
        if (folderOf(entry.file) != folder) {
            folder = folderOf(entry.file);
            EXPECT_EQ(std::stoi(parts[1]), ++series) << entry.file;
        }
        EXPECT_EQ(std::stoi(parts[3]), ++number) << entry.file;
    }
}

TEST(LevelPack, SeriesClimbToBeyondTheBuiltInLevel) {
    const auto entries = packTable();
    ASSERT_GE(entries.size(), 100U);
    // The first level takes at most two pushes, and from there par may stay the same but never
    // drop.
    EXPECT_LE(entries.front().measures.par, 2);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_LE(entries[i - 1].measures.par, entries[i].measures.par) << entries[i].file;
    }
    // The last series goes beyond the built-in level; every level of it
    // hides traps and makes a stone wait, and in each of the last two series
    // at least half the levels need a chain reaction.
    std::vector<std::string> folders;
    // The series folders in table order, one for each run of entries that share a folder.
    for (const PackEntry& entry : entries) {
        if (folders.empty() || folders.back() != folderOf(entry.file)) {
            folders.push_back(folderOf(entry.file));
        }
    }
    ASSERT_GE(folders.size(), 2U);
    std::vector<LevelMeasures> last;
    std::map<std::string, std::pair<int, int>> chainsAndLevels;
    for (const PackEntry& entry : entries) {
        const std::string folder = folderOf(entry.file);
        if (folder == folders.back()) {
            last.push_back(entry.measures);
        }
        // For each folder: how many of its levels need a chain reaction, and how many levels it
        // has.
        auto& [chains, levels] = chainsAndLevels[folder];
        chains += entry.measures.needsChain ? 1 : 0;
        ++levels;
    }
    // The last series must hold the hardest level, at par 35 or more and so above the built-in
    // level, and at least ten levels of par 30 or more.
    EXPECT_GE(last.back().par, 35);
    EXPECT_GT(last.back().par, BuiltInPar);
    EXPECT_GE(
        std::count_if(last.begin(), last.end(), [](const LevelMeasures& m) { return m.par >= 30; }),
        10);
    for (const LevelMeasures& m : last) {
        EXPECT_GT(m.traps, 0) << "par " << m.par;
        EXPECT_TRUE(m.needsWait) << "par " << m.par;
    }
    for (const std::string& folder : {folders.back(), folders[folders.size() - 2]}) {
        const auto [chains, levels] = chainsAndLevels[folder];
        // chains * 2 >= levels means at least half without integer division, e.g. 3 chains in 7
        // levels gives 6 < 7 and fails, while 4 in 7 passes.
        EXPECT_GE(chains * 2, levels) << folder;
    }

    // Each series takes the solver more work than the one before, by the
    // median of its positions.
    std::size_t previous = 0;
    for (const std::string& folder : folders) {
        std::vector<std::size_t> positions;
        for (const PackEntry& entry : entries) {
            if (folderOf(entry.file) == folder) {
                positions.push_back(entry.measures.positions);
            }
        }
        // nth_element puts the middle value in place without a full sort. For an even count it
        // takes the upper of the two middle values, e.g. index 2 of 4.
        std::nth_element(positions.begin(), positions.begin() + positions.size() / 2,
                         positions.end());
        const std::size_t median = positions[positions.size() / 2];
        // The comparison is strict and starts from 0, so each median must be larger than the last
        // and the first must be above zero.
        EXPECT_GT(median, previous) << folder;
        previous = median;
    }
}

TEST(LevelPack, EveryLevelIsADifferentPuzzle) {
    std::map<std::string, std::string> fileOfPuzzle;
    for (const PackEntry& entry : packTable()) {
        // emplace keeps the first file for a key. A second level with the same puzzle key is
        // refused, and the returned iterator names the file it repeats.
        const auto [same, isNew] =
            fileOfPuzzle.emplace(puzzleKey(packLevel(entry.file)), entry.file);
        EXPECT_TRUE(isNew) << entry.file << " is " << same->second << " again";
    }
}

TEST(LevelPack, UsesAllEightColours) {
    std::set<CellCode> colours;
    for (const PackEntry& entry : packTable()) {
        const TLevel level = packLevel(entry.file);
        // Every cell code goes in, walls and blanks too, so the expected set holds Wall and Blank
        // beside the eight stone digits.
        colours.insert(level.cells.begin(), level.cells.end());
    }
    EXPECT_EQ(colours, (std::set<CellCode>{Wall, Blank, '1', '2', '3', '4', '5', '6', '7', '8'}));
}

class PackLevel : public testing::TestWithParam<PackEntry> {};

TEST_P(PackLevel, IsCanonicalStillAndFramed) {
    const std::string& file = GetParam().file;
    const TLevel level = packLevel(file);
    // The level written back out must match the file byte for byte, so every pack file must be in
    // exactly the form levelFileBytes produces.
    const auto canonical = levelFileBytes(level);
    EXPECT_EQ(readFile(PackDir / file), std::string(canonical.begin(), canonical.end()));
    // Settling must change nothing, so no stone may fall or dissolve before the player's first
    // push.
    EXPECT_EQ(PushRunner().settle(level), level) << "the level must open still";
    // The top and bottom rows and the first and last columns must all be wall, so no stone can
    // leave the grid.
    for (int col = 1; col <= Columns; ++col) {
        EXPECT_EQ(level.at(col, 1), Wall);
        EXPECT_EQ(level.at(col, Rows), Wall);
    }
    for (int row = 1; row <= Rows; ++row) {
        EXPECT_EQ(level.at(1, row), Wall);
        EXPECT_EQ(level.at(Columns, row), Wall);
    }
}

TEST_P(PackLevel, SolvesInItsParAndReplaysToTheWin) {
    const LevelMeasures& recorded = GetParam().measures;
    const TLevel level = packLevel(GetParam().file);
    // Within the limit the solve command keeps by default.
    const SolveResult result = solve(level, {statesWithin(level, DefaultSearchBytes)});
    ASSERT_EQ(result.status, SolveStatus::solved);
    EXPECT_EQ(static_cast<int>(result.pushes.size()), recorded.par);
    EXPECT_TRUE(keysForPushes(level, result.pushes).has_value())
        << "the solution does not replay to \"Gewonnen\"";
}

TEST_P(PackLevel, LiesInTheBuildsDataFolder) {
    // The build's level folder must hold an identical copy of every listed file.
    EXPECT_EQ(readFile(BuildLevelDir / GetParam().file), readFile(PackDir / GetParam().file));
}

// Each test is named after its file's stem with the dashes turned into underscores, e.g.
// "001-first-drop" gives "001_first_drop". packTable runs here when the suite is instantiated.
INSTANTIATE_TEST_SUITE_P(Pack, PackLevel, testing::ValuesIn(packTable()), [](const auto& info) {
    std::string name = fs::path(info.param.file).stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
