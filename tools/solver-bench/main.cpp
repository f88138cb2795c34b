// Speed of the solver: positions (boards produced by pushes) per second and
// the peak memory of the process, on the hardest level of the pack (the one
// whose proof met the most positions, by the pack's table) and on the
// built-in level; and how long grading a freshly made level takes (its
// fewest pushes and the positions met), over levels made from new seeds with
// every recipe of the pack's list, as the level generator makes them.

#include "game/level_file.h"
#include "pack/candidate.h"
#include "pack/pack_recipes.h"
#include "pack/pack_table.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace tumblo;

namespace {

const std::filesystem::path PackDir = TUMBLO_LEVEL_DIR;
const std::filesystem::path PackRecipes = TUMBLO_PACK_RECIPES;

// Levels graded for each recipe, and the search's limit, as the generator's.
constexpr int LevelsPerRecipe = 12;
constexpr std::size_t GradingLimit = 3'000'000;

TLevel hardestPackLevel() {
    std::ifstream list(PackDir / "levels.txt");
    const auto entries = readPackTable(list).value_or(std::vector<PackEntry>{});
    const auto hardest =
        std::max_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.measures.positions < b.measures.positions;
        });
    if (hardest == entries.end()) {
        return TLevel::blank();
    }
    // One of our own files: read as it is, without the care a player's file needs.
    std::ifstream file(PackDir / hardest->file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return levelFromBytes(bytes);
}

// Every recipe of the pack's list once, in its order.
std::vector<Recipe> packRecipes() {
    std::ifstream in(PackRecipes);
    std::vector<Recipe> recipes;
    for (const Series& series : readPackRecipes(in).value_or(std::vector<Series>{})) {
        for (const LevelRecipe& level : series.levels) {
            if (level.drawn.empty() &&
                std::find(recipes.begin(), recipes.end(), level.recipe) == recipes.end()) {
                recipes.push_back(level.recipe);
            }
        }
    }
    return recipes;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void measure(benchmark::State& state, const TLevel& level) {
    SolveResult result;
    std::uint64_t positions = 0;
    for (auto _ : state) {
        result = solve(level);
        positions += result.positions;
    }
    state.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
    state.counters["states"] = static_cast<double>(result.states);
    state.counters["pushes"] = static_cast<double>(result.pushes.size());
    state.counters["peak_MB"] = peakMegabytes();
}

void HardestPackLevel(benchmark::State& state) {
    measure(state, hardestPackLevel());
}
BENCHMARK(HardestPackLevel)->Unit(benchmark::kMillisecond);

void BuiltInLevel(benchmark::State& state) {
    measure(state, DefaultLevel);
}
BENCHMARK(BuiltInLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// The time of each grading, its median, 95th percentile and worst.
void GradingGeneratedLevels(benchmark::State& state) {
    std::vector<double> seconds;
    std::uint64_t positions = 0;
    int solved = 0;
    for (auto _ : state) {
        for (const Recipe& recipe : packRecipes()) {
            int made = 0;
            for (unsigned seed = 1'000'000; made < LevelsPerRecipe; ++seed) {
                const auto level = makeCandidate(seed, recipe);
                if (!level) {
                    continue;
                }
                ++made;
                const auto began = std::chrono::steady_clock::now();
                const SolveResult result = solve(*level, {GradingLimit});
                seconds.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - began)
                        .count());
                positions += result.positions;
                solved += result.status == SolveStatus::solved ? 1 : 0;
            }
        }
    }
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](double share) {
        return seconds.empty() ? 0.0
                               : 1000 * seconds[static_cast<std::size_t>(
                                            share * static_cast<double>(seconds.size() - 1))];
    };
    state.counters["levels"] = static_cast<double>(seconds.size());
    state.counters["solved"] = solved;
    state.counters["median_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    state.counters["worst_ms"] = at(1.0);
    state.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}
BENCHMARK(GradingGeneratedLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
