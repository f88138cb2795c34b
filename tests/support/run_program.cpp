/*
 * Starts a program with its standard output and error sent into two pipes, reads both until the
 * child closes them, then waits for it and reports its exit status and the text it wrote.
 * runLevelTool and runLevelToolWithin put the built tool's path in front of the arguments; the
 * second also runs it behind prlimit to cap its address space. If a pipe cannot be made or the
 * program cannot start, this is reported as a non-fatal test failure and the run comes back with
 * status -1 and empty text.
 */
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <array>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tumblo::test {

namespace {

// Reads both pipes as the child writes, so neither can fill up and stall it.
void drain(int outFd, int errFd, std::string& out, std::string& err) {
    std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&out, &err};
    int open = 2;
    // Blocks until either pipe has something to report. The loop ends when both pipes have reached
    // end of file or a read error, or when poll itself fails. A hang-up also sets revents, so a
    // closed pipe is read once more, returns 0 and is closed.
    while (open > 0 && poll(fds.data(), fds.size(), -1) >= 0) {
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // poll ignores a negative fd and leaves its revents at 0, so pipes that are already
            // closed are skipped here.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            std::array<char, 4096> buffer{};
            const ssize_t got = read(fds[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(got));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

ProgramRun runProgram(const std::vector<std::string>& argv) {
    ProgramRun run;
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        ADD_FAILURE() << "no pipe for " << argv.front();
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    // File actions run in order, so the dup2 copies on descriptors 1 and 2 survive these closes.
    // In the child, only its standard output and error then hold the write ends.
    for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write ends, or drain would never see end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        ADD_FAILURE() << "cannot start " << argv.front();
        return run;
    }
    // Draining has to come before waitpid. A child blocked on a full pipe never exits, so waiting
    // first could hang forever.
    drain(outPipe[0], errPipe[0], run.out, run.err);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal reports -1, the same as ProgramRun's default.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ProgramRun runLevelTool(std::vector<std::string> args) {
    args.insert(args.begin(), TUMBLO_LEVEL_EXE);
    return runProgram(args);
}

ProgramRun runLevelToolWithin(std::size_t bytes, std::vector<std::string> args) {
    // For example, bytes = 1048576 with {"show", "x"} runs: prlimit --as=1048576 -- TOOL show x.
    args.insert(args.begin(), {"prlimit", "--as=" + std::to_string(bytes), "--", TUMBLO_LEVEL_EXE});
    return runProgram(args);
}

} // namespace tumblo::test
