#include "game/level_file.h"
#include "solver/key_sequence.h"
#include "solver/push_runner.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

using namespace tumblo;
namespace fs = std::filesystem;

namespace {

const fs::path PackDir = TUMBLO_LEVEL_DIR;
const fs::path ProgramDir = TUMBLO_PROGRAM_DIR;

struct PackEntry {
    std::string name;
    int pushes = 0;
};

// levels.txt: one "file pushes" a line, in playing order.
std::vector<PackEntry> packList() {
    std::ifstream in(PackDir / "levels.txt");
    std::vector<PackEntry> entries;
    for (PackEntry entry; in >> entry.name >> entry.pushes;) {
        entries.push_back(entry);
    }
    return entries;
}

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LevelPack, ListsEveryLevelFileInPlayingOrder) {
    const auto entries = packList();
    ASSERT_GE(entries.size(), 30U);
    std::set<std::string> files;
    for (const auto& item : fs::directory_iterator(PackDir)) {
        if (item.path().extension() == ".rlv") {
            files.insert(item.path().filename().string());
        }
    }
    std::set<std::string> listed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // "01-...", "02-...": the open dialog sorts them into playing order.
        std::ostringstream number;
        number << (i < 9 ? "0" : "") << i + 1 << '-';
        EXPECT_EQ(entries[i].name.rfind(number.str(), 0), 0U) << entries[i].name;
        listed.insert(entries[i].name);
    }
    EXPECT_EQ(listed, files);
    // Each level asks at least as many pushes as the one before it.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_LE(entries[i - 1].pushes, entries[i].pushes) << entries[i].name;
    }
    EXPECT_LE(entries.front().pushes, 2);
    EXPECT_GE(std::max_element(entries.begin(), entries.end(),
                               [](const auto& a, const auto& b) { return a.pushes < b.pushes; })
                  ->pushes,
              15);
}

TEST(LevelPack, UsesAllEightColours) {
    std::set<CellCode> colours;
    for (const auto& entry : packList()) {
        const auto level = loadLevelFile((PackDir / entry.name).string());
        ASSERT_TRUE(level.has_value()) << entry.name;
        colours.insert(level->cells.begin(), level->cells.end());
    }
    EXPECT_EQ(colours, (std::set<CellCode>{Wall, Blank, '1', '2', '3', '4', '5', '6', '7', '8'}));
}

class PackLevel : public testing::TestWithParam<PackEntry> {};

TEST_P(PackLevel, IsCanonicalStillAndFramed) {
    const fs::path path = PackDir / GetParam().name;
    const auto level = loadLevelFile(path.string());
    ASSERT_TRUE(level.has_value());
    const auto canonical = levelFileBytes(*level);
    EXPECT_EQ(fileBytes(path), std::string(canonical.begin(), canonical.end()));
    EXPECT_EQ(PushRunner().settle(*level), *level) << "the level must open still";
    for (int col = 1; col <= Columns; ++col) {
        EXPECT_EQ(level->at(col, 1), Wall);
        EXPECT_EQ(level->at(col, Rows), Wall);
    }
    for (int row = 1; row <= Rows; ++row) {
        EXPECT_EQ(level->at(1, row), Wall);
        EXPECT_EQ(level->at(Columns, row), Wall);
    }
}

TEST_P(PackLevel, SolvesInTheListedPushesAndReplaysToTheWin) {
    const auto level = loadLevelFile((PackDir / GetParam().name).string());
    ASSERT_TRUE(level.has_value());
    // Within the limit the solve command keeps by default.
    const SolveResult result = solve(*level, {statesWithin(*level, DefaultSearchBytes)});
    ASSERT_EQ(result.status, SolveStatus::solved);
    EXPECT_EQ(static_cast<int>(result.pushes.size()), GetParam().pushes);
    EXPECT_TRUE(keysForPushes(*level, result.pushes).has_value());
}

TEST_P(PackLevel, LiesInTheProgramFolder) {
    EXPECT_EQ(fileBytes(ProgramDir / GetParam().name), fileBytes(PackDir / GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Pack, PackLevel, testing::ValuesIn(packList()), [](const auto& info) {
    std::string name = info.param.name.substr(0, info.param.name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
