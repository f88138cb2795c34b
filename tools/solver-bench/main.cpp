// Speed of the solver: positions (boards produced by pushes) per second and
// the peak memory of the process, on the hardest level of the pack (the one
// whose proof met the most positions, by the pack's table) and on the
// built-in level.

#include "game/level_file.h"
#include "pack/pack_table.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace tumblo;

namespace {

const std::filesystem::path PackDir = TUMBLO_LEVEL_DIR;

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

} // namespace

BENCHMARK_MAIN();
