// Saves killed at random moments, on both ways a save writes: replacing the
// file by rename, and writing it in place. The file must hold the old level
// or the new one, never a mixture with bytes of neither, and no temporary
// file may outlive the saves.

#include "files/level_file_io.h"
#include "game/level_file.h"

#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

constexpr int Kills = 500;

std::string bytesOf(const TLevel& level) {
    const auto bytes = levelFileBytes(level);
    return {bytes.begin(), bytes.end()};
}

pid_t startSave(const std::string& path, const TLevel& level) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(saveLevelFile(path, level).error ? 1 : 0);
    }
    return child;
}

// How long one save takes from the fork to its end, the median of a few.
std::chrono::microseconds saveDuration(const std::string& path, const TLevel& level) {
    std::vector<std::chrono::microseconds> durations;
    for (int i = 0; i < 9; ++i) {
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        ::waitpid(startSave(path, level), &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        durations.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start));
    }
    std::nth_element(durations.begin(), durations.begin() + 4, durations.end());
    return durations[4];
}

std::vector<std::string> temporaries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(".tumblo-", 0) == 0) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

// A folder in memory where there is one: a synced write costs nothing there,
// so the kills stay quick.
class KillFolder {
  public:
    KillFolder() {
        const fs::path memory = "/dev/shm";
        const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
        path_ = base / ("tumblo-kill-" + std::to_string(std::random_device()()));
        fs::create_directory(path_);
    }
    KillFolder(const KillFolder&) = delete;
    KillFolder& operator=(const KillFolder&) = delete;
    ~KillFolder() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        }
        fs::remove_all(path_);
    }

    // The folder becomes a ramfs of its own: a file system in memory
    // without fallocate, where a save takes its room by writing past the
    // file's end. False where mounting is not allowed (it needs root).
    bool mountRamfs() { return mounted_ = ::mount("ramfs", path_.c_str(), "ramfs", 0, "") == 0; }

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
    bool mounted_ = false;
};

// Whether `now` is the new level as every reader of level files takes it:
// itself, or, while a save in place is not yet cut to the new length, the
// level followed by Ctrl-Z bytes (which end a level file) to the end of the
// file or of its first page, and in an old file longer than a page its old
// bytes after that page. Never empty, never torn.
bool isNewLevel(const std::string& now, const std::string& old, const std::string& level) {
    constexpr std::size_t Page = 4096;
    if (now == level) {
        return true;
    }
    if (now.size() <= level.size() || now.compare(0, level.size(), level) != 0) {
        return false;
    }
    const std::size_t marked = std::min(now.size(), Page);
    if (now.substr(level.size(), marked - level.size()).find_first_not_of('\x1a') !=
        std::string::npos) {
        return false;
    }
    return now.size() <= Page ||
           (now.size() == old.size() && now.compare(Page, std::string::npos, old, Page) == 0);
}

// Whether `now` is the old level as every reader of level files takes it:
// itself, or, while a save in place takes room past its end, itself
// followed by Ctrl-Z bytes.
bool isOldLevel(const std::string& now, const std::string& old) {
    return now.size() >= old.size() && now.compare(0, old.size(), old) == 0 &&
           now.find_first_not_of('\x1a', old.size()) == std::string::npos;
}

struct KillCase {
    const char* what;
    // The old file's bytes: shorter or longer than a level file.
    std::string old;
    bool hardLinked;
};

const KillCase killCases[] = {
    {"replaced by rename, shorter old file", std::string(100, '#'), false},
    {"written in place, shorter old file", std::string(100, '#'), true},
    {"written in place, longer old file", std::string(500, '#'), true},
    {"written in place, old file of a page and a byte", std::string(4097, '#'), true},
    {"written in place, old file longer than a page", std::string(5000, '#'), true},
    {"written in place, the largest old file the reader takes", std::string(MaxLevelFileSize, '#'),
     true},
};

// The file a case saves to; a second name for it sends the save down the
// in-place path.
std::string chosenFile(const KillFolder& dir, const KillCase& c) {
    const std::string chosen = dir.file("chosen.rlv");
    if (c.hardLinked) {
        writeFile(dir.file("other-name.rlv"), "");
        fs::create_hard_link(dir.file("other-name.rlv"), chosen);
    }
    return chosen;
}

// Whether this process may follow its children (a sandbox may forbid it).
bool mayTraceChildren() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs a save in a child process that this one follows, and calls
// `stopBefore` with the number of each system call the save is about to
// make; where it answers true, the child is killed before that call, as a
// kill there would leave the file. False when the save ended by itself.
template <class StopBefore> bool followSave(const std::string& path, StopBefore stopBefore) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            ::_exit(2);
        }
        ::raise(SIGSTOP);
        ::_exit(saveLevelFile(path, DefaultLevel).error ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) {
        ADD_FAILURE() << "cannot follow the saving process";
        return false;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            return false;
        }
        __ptrace_syscall_info call{};
        if (WIFSTOPPED(status) && WSTOPSIG(status) == (SIGTRAP | 0x80) &&
            ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) > 0 &&
            call.op == PTRACE_SYSCALL_INFO_ENTRY && stopBefore(call.entry.nr)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return true;
        }
    }
}

// A save that stops before its system call number `stop` (from 1); false
// when the save made fewer calls and ended by itself.
bool saveStoppedAt(const std::string& path, int stop) {
    int entries = 0;
    return followSave(path, [&](unsigned long long) { return ++entries == stop; });
}

// The system calls a whole save makes, in order.
std::vector<unsigned long long> systemCallsOfSave(const std::string& path) {
    std::vector<unsigned long long> calls;
    followSave(path, [&](unsigned long long call) {
        calls.push_back(call);
        return false;
    });
    return calls;
}

} // namespace

// Stops a save of case `c` into `dir` before each of its system calls in
// turn: the file changes only through system calls, so this meets every
// state a kill can leave.
void stopBeforeEachSystemCall(const KillFolder& dir, const KillCase& c) {
    const std::string level = bytesOf(DefaultLevel);
    const std::string chosen = chosenFile(dir, c);
    int stop = 1;
    for (;; ++stop) {
        writeFile(chosen, c.old);
        if (!saveStoppedAt(chosen, stop)) {
            break;
        }
        const std::string now = readFile(chosen);
        ASSERT_TRUE(isOldLevel(now, c.old) || isNewLevel(now, c.old, level))
            << "stopped before system call " << stop << ": " << now.size() << " bytes";
    }
    EXPECT_EQ(readFile(chosen), level) << "the save ran to its end";
    EXPECT_GT(stop, 5);
    // And removed what the stopped ones left behind.
    EXPECT_EQ(temporaries(dir.path()), std::vector<std::string>{});
}

TEST(KilledSave, BeforeAnyOfItsSystemCallsLeavesTheOldFileOrTheNewOne) {
    if (!mayTraceChildren()) {
        GTEST_SKIP() << "following a child process is not allowed here";
    }
    for (const KillCase& c : killCases) {
        SCOPED_TRACE(c.what);
        const KillFolder dir;
        stopBeforeEachSystemCall(dir, c);
    }
}

// The same where the file system has no fallocate.
TEST(KilledSave, WithoutFallocateLeavesTheOldFileOrTheNewOne) {
    if (!mayTraceChildren()) {
        GTEST_SKIP() << "following a child process is not allowed here";
    }
    for (const KillCase& c : killCases) {
        SCOPED_TRACE(c.what);
        KillFolder dir;
        if (!dir.mountRamfs()) {
            GTEST_SKIP() << "cannot mount a ramfs here (that needs root)";
        }
        stopBeforeEachSystemCall(dir, c);
    }
}

// Kills at random moments, timed by how long a save takes here.
TEST(KilledSave, LeavesTheOldFileOrTheNewOneAndNoTemporaryFile) {
    const std::string level = bytesOf(DefaultLevel);
    std::mt19937 random(20261215);
    for (const KillCase& c : killCases) {
        SCOPED_TRACE(c.what);
        const KillFolder dir;
        const std::string chosen = chosenFile(dir, c);
        writeFile(chosen, c.old);
        const auto duration = saveDuration(chosen, DefaultLevel);
        std::uniform_int_distribution<long> moment(0, duration.count());
        int oldSeen = 0;
        int newSeen = 0;
        int emptied = 0;
        int torn = 0;
        for (int kill = 0; kill < Kills; ++kill) {
            writeFile(chosen, c.old);
            const pid_t child = startSave(chosen, DefaultLevel);
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            const std::string now = readFile(chosen);
            if (now == c.old) {
                ++oldSeen;
            } else if (isNewLevel(now, c.old, level)) {
                ++newSeen;
            } else {
                ++(now.empty() ? emptied : torn);
            }
        }
        std::printf("%s: %d kills left the old file %d times, the new %d, emptied %d, torn %d\n",
                    c.what, Kills, oldSeen, newSeen, emptied, torn);
        EXPECT_EQ(emptied, 0);
        EXPECT_EQ(torn, 0);
        // Both ends were met, so the kills fell across the whole save.
        EXPECT_GT(oldSeen, 0);
        EXPECT_GT(newSeen, 0);
        // A save that ends removes what killed saves left behind.
        int status = 0;
        ::waitpid(startSave(chosen, DefaultLevel), &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(temporaries(dir.path()), std::vector<std::string>{});
        if (c.hardLinked) {
            EXPECT_EQ(fs::hard_link_count(chosen), 2U);
        }
    }
}

// The clean-up looks for its few names one by one: a folder that another
// user filled with names shaped like temporary files costs a save nothing,
// and the save never lists the folder.
TEST(KilledSave, CleanUpFindsItsNamesWithoutListingTheFolder) {
    if (!mayTraceChildren()) {
        GTEST_SKIP() << "following a child process is not allowed here";
    }
    const KillFolder dir;
    for (int i = 0; i < 1000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, ".tumblo-%08x.tmp", i);
        writeFile(dir.file(name), "");
    }
    // What a save killed between naming and rename leaves.
    writeFile(dir.file(".tumblo-0.tmp"), "killed");
    writeFile(dir.file("chosen.rlv"), "old");
    const std::vector<unsigned long long> calls = systemCallsOfSave(dir.file("chosen.rlv"));
    EXPECT_FALSE(calls.empty());
    for (const unsigned long long listing : {SYS_getdents64, SYS_getdents}) {
        EXPECT_EQ(std::count(calls.begin(), calls.end(), listing), 0);
    }
    EXPECT_EQ(readFile(dir.file("chosen.rlv")), bytesOf(DefaultLevel));
    EXPECT_FALSE(fs::exists(dir.file(".tumblo-0.tmp")));
}
