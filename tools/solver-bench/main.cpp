// Speed of the solver: positions (boards produced by pushes) per second and
// the peak memory of the process, on the hardest level of the pack (the one
// whose proof takes the most positions) and on the built-in level.

#include "game/level_file.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

using namespace tumblo;

namespace {

const std::filesystem::path PackDir = TUMBLO_LEVEL_DIR;

TLevel hardestPackLevel() {
    std::ifstream list(PackDir / "levels.txt");
    TLevel hardest = TLevel::blank();
    std::uint64_t most = 0;
    std::string name;
    for (int pushes = 0; list >> name >> pushes;) {
        const auto level = loadLevelFile((PackDir / name).string());
        if (!level) {
            continue;
        }
        const auto positions = solve(*level).positions;
        if (positions > most) {
            most = positions;
            hardest = *level;
        }
    }
    return hardest;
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
