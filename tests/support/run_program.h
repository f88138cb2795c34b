#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tumblo::test {

struct ProgramRun {
    int status = -1; // the exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs `argv` (found on PATH unless it names a path) to its end and collects
// what it wrote to its standard output and error.
ProgramRun runProgram(const std::vector<std::string>& argv);

// Runs the tumblo-level program built with the tests with `args`.
ProgramRun runLevelTool(std::vector<std::string> args);

// The same, with its address space limited to `bytes` (by prlimit).
ProgramRun runLevelToolWithin(std::size_t bytes, std::vector<std::string> args);

} // namespace tumblo::test
