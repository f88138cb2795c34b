// Speed of the solver: positions (boards produced by pushes) per second and
// the peak memory of the process, on the hardest level of the pack (the one
// whose proof met the most positions, by the pack's table) and on the
// built-in level; and how long grading a freshly made level takes (its
// fewest pushes and the positions met), over levels made from new seeds with
// every recipe of the pack's list, as the level generator makes them; and
// the hint's positions: every pack level's start and the board after each
// first push it offers (traps included, whose proof that nothing clears them
// searches all that can follow).

#include "game/level_file.h"
#include "pack/candidate.h"
#include "pack/pack_recipes.h"
#include "pack/pack_table.h"
#include "solver/push_runner.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace tumblo;

namespace {

const std::filesystem::path PackDir = TUMBLO_LEVEL_DIR;
const std::filesystem::path PackRecipes = TUMBLO_PACK_RECIPES;

// Levels graded for each recipe, and the search's limit, as the generator's.
constexpr int LevelsPerRecipe = 12;
constexpr std::size_t GradingLimit = 3'000'000;

std::vector<PackEntry> packTable() {
    std::ifstream list(PackDir / "levels.txt");
    return readPackTable(list).value_or(std::vector<PackEntry>{});
}

// One of our own files: read as it is, without the care a player's file needs.
TLevel packLevel(const PackEntry& entry) {
    std::ifstream file(PackDir / entry.file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return levelFromBytes(bytes);
}

TLevel hardestPackLevel() {
    const auto entries = packTable();
    const auto hardest =
        std::max_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.measures.positions < b.measures.positions;
        });
    return hardest == entries.end() ? TLevel::blank() : packLevel(*hardest);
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

// Milliseconds, sorted: the value below which `share` of them lie.
double percentile(const std::vector<double>& sorted, double share) {
    return sorted.empty()
               ? 0.0
               : sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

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
    const auto at = [&](double share) { return 1000 * percentile(seconds, share); };
    state.counters["levels"] = static_cast<double>(seconds.size());
    state.counters["solved"] = solved;
    state.counters["median_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    state.counters["worst_ms"] = at(1.0);
    state.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}
BENCHMARK(GradingGeneratedLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

// The positions a hint is asked for most: each pack level's start and the
// board after every first push it offers. The slowest is named on stderr.
void HintPositions(benchmark::State& state) {
    std::vector<double> milliseconds;
    std::uint64_t positions = 0;
    double worst = 0;
    std::string worstName;
    int unsolvable = 0;
    for (auto _ : state) {
        for (const PackEntry& entry : packTable()) {
            const TLevel start = PushRunner().settle(packLevel(entry));
            std::vector<std::pair<std::string, TLevel>> boards{{entry.file + " (start)", start}};
            PushRunner runner;
            for (const Push& push : pushesOf(start)) {
                if (!runner.run(start, push)) {
                    std::ostringstream name;
                    name << entry.file << " (after " << push.col << "," << push.row
                         << (push.direction == Direction::left ? " left)" : " right)");
                    boards.emplace_back(name.str(), runner.board());
                }
            }
            for (const auto& [name, board] : boards) {
                const auto began = std::chrono::steady_clock::now();
                const SolveResult result = solve(board);
                const double took = std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - began)
                                        .count();
                milliseconds.push_back(took);
                positions += result.positions;
                unsolvable += result.status == SolveStatus::unsolvable ? 1 : 0;
                if (took > worst) {
                    worst = took;
                    worstName = name + ", " + std::to_string(result.positions) + " positions";
                }
            }
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["positions"] = static_cast<double>(milliseconds.size());
    state.counters["unsolvable"] = unsolvable;
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p95_ms"] = percentile(milliseconds, 0.95);
    state.counters["worst_ms"] = worst;
    state.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
    std::fprintf(stderr, "HintPositions: the slowest is %s\n", worstName.c_str());
}
BENCHMARK(HintPositions)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
