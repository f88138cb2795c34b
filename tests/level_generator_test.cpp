/*
 * Runs the level generator program as a child process with its pack, make, search and measure
 * commands and checks its exit status, standard error and the files it writes. Pack output is
 * compared byte for byte with the committed pack folder and its levels.txt table, make's file with
 * makeCandidate and levelFileBytes run in this process, and search and measure output is parsed
 * with readPackTable. The statuses checked are 0 on success, 1 when a level is refused or nothing
 * fits, 2 with a usage message for wrong arguments, and 3 when something cannot be read or
 * written.
 */
#include "game/level_file.h"
#include "pack/candidate.h"
#include "pack/pack_table.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

// Both paths come from the build as macros, as does the program's own path used in generator().
const fs::path PackDir = TUMBLO_LEVEL_DIR;
const fs::path PackRecipes = TUMBLO_PACK_RECIPES;

ProgramRun generator(std::vector<std::string> args) {
    // The program path goes first, as a command line has it; runProgram gives back status,
    // standard output and standard error.
    args.insert(args.begin(), TUMBLO_LEVEL_GENERATOR_EXE);
    return runProgram(args);
}

// The .rlv files under `folder`, by their paths inside it.
std::set<std::string> levelFiles(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (item.path().extension() == ".rlv") {
            // Paths relative to folder with '/' separators, so files made in the temporary folder
            // compare equal to the pack's.
            files.insert(fs::relative(item.path(), folder).generic_string());
        }
    }
    return files;
}

// The table's lines that are rows, by file.
std::map<std::string, std::string> tableRows(const std::string& table) {
    std::map<std::string, std::string> rows;
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() != '#') {
            // Empty lines and lines starting with '#' are skipped; a row is keyed by its text up
            // to the first space, or by the whole line when it has no space.
            rows[line.substr(0, line.find(' '))] = line;
        }
    }
    return rows;
}

TEST(LevelGenerator, RemakesEveryLevelOfThePackFromItsSeed) {
    TempDirectory dir;
    // --no-table leaves out levels.txt, so only the .rlv files are made and compared.
    const auto run = generator({"pack", "--no-table", PackRecipes.string(), dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto made = levelFiles(dir.path());
    // Equal sets mean no level is missing or extra; then every file's bytes are compared.
    EXPECT_EQ(made, levelFiles(PackDir));
    EXPECT_GE(made.size(), 100U);
    for (const std::string& file : made) {
        EXPECT_EQ(readFile(dir.path() / file), readFile(PackDir / file)) << file;
    }
}

// The whole table is measured again, byte for byte, in the optimised build.
// Under the sanitizers measuring takes far longer: there only the rows of
// the first series are remade and compared.
TEST(LevelGenerator, RemakesTheTableOfMeasures) {
    TempDirectory dir;
    std::string recipes = PackRecipes.string();
    if (TUMBLO_SLOW_BUILD) {
        const std::string all = readFile(PackRecipes);
        // The inner find gives the first series header; searching from one past it finds the next,
        // and the copy keeps everything up to and including the newline before that header, so
        // only the first series.
        const auto second = all.find("\nseries ", all.find("\nseries ") + 1);
        writeFile(dir.path() / "recipes.txt", all.substr(0, second + 1));
        recipes = dir.file("recipes.txt");
    }
    const auto run = generator({"pack", recipes, dir.file("pack")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string remade = readFile(dir.path() / "pack" / "levels.txt");
    const std::string committed = readFile(PackDir / "levels.txt");
    if (!TUMBLO_SLOW_BUILD) {
        EXPECT_EQ(remade, committed);
        return;
    }
    // Only remade rows are compared, each against the committed row of the same file; at least 20
    // rows guard against a cut that kept too little.
    const auto remadeRows = tableRows(remade);
    const auto committedRows = tableRows(committed);
    ASSERT_GE(remadeRows.size(), 20U);
    for (const auto& [file, row] : remadeRows) {
        ASSERT_TRUE(committedRows.contains(file)) << file;
        EXPECT_EQ(row, committedRows.at(file));
    }
}

TEST(LevelGenerator, MakesTheLevelOfASeed) {
    TempDirectory dir;
    // The seed and four numbers go to makeCandidate as 9 and {3, 1, 4, 2}; the file must hold the
    // canonical bytes of that same level.
    const auto run = generator({"make", "9", "3", "1", "4", "2", dir.file("made.rlv")});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto level = makeCandidate(9, {3, 1, 4, 2});
    ASSERT_TRUE(level.has_value());
    const auto bytes = levelFileBytes(*level);
    EXPECT_EQ(readFile(dir.path() / "made.rlv"), std::string(bytes.begin(), bytes.end()));

    // From seed 7 two equal stones meet as they drop: the level would not
    // open still.
    ASSERT_FALSE(makeCandidate(7, {3, 1, 4, 2}).has_value());
    const auto refused = generator({"make", "7", "3", "1", "4", "2", dir.file("other.rlv")});
    // A refused level gives status 1, the reason on standard error, and no file.
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("no still level"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(dir.path() / "other.rlv"));
}

TEST(LevelGenerator, SearchListsTheSeedsThatFit) {
    // Every listed entry must be named seed-something and have a par within the --par bounds 2 and
    // 3.
    const auto run = generator({"search", "1", "40", "2", "0", "3", "0", "--par", "2", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream rows(run.out);
    const auto found = readPackTable(rows);
    ASSERT_TRUE(found.has_value()) << run.out;
    ASSERT_FALSE(found->empty());
    for (const PackEntry& entry : *found) {
        EXPECT_TRUE(entry.file.starts_with("seed-")) << entry.file;
        EXPECT_GE(entry.measures.par, 2);
        EXPECT_LE(entry.measures.par, 3);
    }
    // Two pairs on a bare floor never take 30 pushes.
    EXPECT_EQ(generator({"search", "1", "10", "2", "0", "0", "0", "--par", "30", "40"}).status, 1);
}

TEST(LevelGenerator, MeasurePrintsARowForEachLevel) {
    TempDirectory dir;
    // A closed box with one pair of 1 stones on the floor row, in its third and sixth cells.
    writeFile(dir.path() / "pair.rlv", "##########\r\n#        #\r\n#        #\r\n#        #\r\n"
                                       "#        #\r\n#        #\r\n#        #\r\n#        #\r\n"
                                       "#        #\r\n#        #\r\n# 1  1   #\r\n##########\r\n");
    const auto run = generator({"measure", dir.file("pair.rlv")});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream rows(run.out);
    const auto measured = readPackTable(rows);
    ASSERT_TRUE(measured.has_value()) << run.out;
    // One file gives one row, and its par and firstPushes must be the numbers this layout has.
    ASSERT_EQ(measured->size(), 1U);
    EXPECT_EQ(measured->front().measures.par, 2);
    EXPECT_EQ(measured->front().measures.firstPushes, 4);
}

// A level drawn by hand joins the pack as its recipe names it: written in
// the canonical form and measured like the others. One that holds no stone
// or would not open still, or a file that is missing, stops the pack.
TEST(LevelGenerator, TakesLevelsDrawnByHand) {
    TempDirectory dir;
    fs::create_directory(dir.path() / "drawn");
    const std::vector<std::string> rows{"##########", "#        #", "#        #", "#        #",
                                        "#        #", "#        #", "#        #", "#        #",
                                        "#  1     #", "#  ##    #", "# 1##    #", "##########"};
    // Joins the rows with end after each one, the last included.
    const auto joined = [](std::vector<std::string> lines, const std::string& end) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + end;
        }
        return text;
    };
    // Written with CR alone; the pack must write it back with CR LF, the canonical form.
    writeFile(dir.path() / "drawn" / "stufe.rlv", joined(rows, "\r")); // CR alone
    writeFile(dir.path() / "recipes.txt", "series 1-a A\nstufe drawn drawn/stufe.rlv\n");
    const auto run = generator({"pack", dir.file("recipes.txt"), dir.file("pack")});
    ASSERT_EQ(run.status, 0) << run.err;
    // The recipe line's first word names the file after a running number: stufe becomes
    // 001-stufe.rlv in the series folder 1-a.
    EXPECT_EQ(readFile(dir.path() / "pack" / "1-a" / "001-stufe.rlv"), joined(rows, "\r\n"));
    std::istringstream table(readFile(dir.path() / "pack" / "levels.txt"));
    const auto entries = readPackTable(table);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1U);
    EXPECT_EQ(entries->front().file, "1-a/001-stufe.rlv");
    EXPECT_EQ(entries->front().measures.par, 1) << "the upper stone pushed left meets the other";

    std::vector<std::string> hanging = rows;
    // rows[8] is row 9: its stone in the third cell now stands over the open third cell of row 10,
    // so it would fall when the level opens.
    hanging[8] = "# 1      #"; // over a gap
    writeFile(dir.path() / "drawn" / "haengt.rlv", joined(hanging, "\r\n"));
    // With LF alone the first ten bytes, all walls, fill row 1 and the rest is dropped, so the
    // level holds no stone.
    writeFile(dir.path() / "drawn" / "lf.rlv", joined(rows, "\n")); // fills only the top row
    // weg.rlv is never written, so reading fails with status 3, while the two drawn levels are
    // refused with 1.
    const std::vector<std::tuple<std::string, int, std::string>> refused{
        {"haengt.rlv", 1, "does not open still"},
        {"lf.rlv", 1, "holds no stone"},
        {"weg.rlv", 3, "cannot read"},
    };
    for (const auto& [file, status, message] : refused) {
        // Each refused file gets a recipe of its own naming it.
        writeFile(dir.path() / "other.txt", "series 1-a A\nx drawn drawn/" + file + "\n");
        const auto other = generator({"pack", dir.file("other.txt"), dir.file("other")});
        EXPECT_EQ(other.status, status) << file;
        EXPECT_NE(other.err.find(message), std::string::npos) << other.err;
    }
}

TEST(LevelGenerator, ReportsWhatItCannotReadOrWrite) {
    TempDirectory dir;
    writeFile(dir.path() / "lonely.rlv", "##########\r\n# 1      #\r\n##########\r\n");
    // The pack case that writes into dir cannot put its table where this folder stands.
    fs::create_directory(dir.path() / "levels.txt"); // the table cannot be written over it
    writeFile(dir.path() / "recipes.txt", "series 1-a A\na 1 1 0 0 0\n");
    // An output in a missing folder, an output that is a folder, a missing level, missing recipes,
    // a blocked table, and an output folder that is a file.
    const std::vector<std::vector<std::string>> cases{
        {"make", "1", "2", "0", "3", "0", dir.file("missing/x.rlv")},
        {"make", "1", "2", "0", "3", "0", dir.path().string()},
        {"measure", dir.file("missing.rlv")},
        {"pack", dir.file("missing.txt"), dir.path().string()},
        {"pack", dir.file("recipes.txt"), dir.path().string()},
        {"pack", dir.file("recipes.txt"), dir.file("lonely.rlv")},
    };
    for (const auto& args : cases) {
        const auto run = generator(args);
        EXPECT_EQ(run.status, 3) << args.front() << ' ' << args.back();
        EXPECT_NE(run.err.find("cannot"), std::string::npos) << run.err;
    }
    // A readable level with one stone: measure refuses it as one that cannot be cleared, status 1,
    // not the read or write failure status 3.
    const auto lonely = generator({"measure", dir.file("lonely.rlv")});
    EXPECT_EQ(lonely.status, 1);
    EXPECT_NE(lonely.err.find("cannot be cleared"), std::string::npos) << lonely.err;
}

TEST(LevelGenerator, RefusesWrongArguments) {
    // No command, an unknown command, numbers the program refuses, a negative seed, a number
    // missing, a reversed --par range, an unknown option, zero positions, and pack without an
    // output folder.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"grow"},
        {"make", "1", "9", "0", "3", "0", "x.rlv"},
        {"make", "1", "2", "3", "3", "0", "x.rlv"},
        {"make", "1", "2", "0", "3", "9", "x.rlv"},
        {"make", "-1", "2", "0", "3", "0", "x.rlv"},
        {"make", "1", "2", "0", "3", "x.rlv"},
        {"search", "1", "10", "2", "0", "3", "0", "--par", "5", "2"},
        {"search", "1", "10", "2", "0", "3", "0", "--fast"},
        {"measure", "--max-positions", "0", "x.rlv"},
        {"pack", "recipes.txt"},
    };
    for (const auto& args : cases) {
        const auto run = generator(args);
        // Wrong arguments give status 2 and usage text, apart from the statuses 1 and 3 above.
        EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args.front());
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
    }
}

} // namespace
