// Saves killed at random moments, on both ways a save writes: replacing the
// file by rename, and writing it in place. The file must hold the old level
// or the new one, never a mixture with bytes of neither, and no temporary
// file may outlive the saves.

#include "game/level_file.h"

#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
    ~KillFolder() { fs::remove_all(path_); }

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

struct KillCase {
    const char* what;
    // The old file's bytes: shorter, as long as or longer than a level file.
    std::string old;
    bool hardLinked;
};

} // namespace

TEST(KilledSave, LeavesTheOldFileOrTheNewOneAndNoTemporaryFile) {
    const KillCase cases[] = {
        {"replaced by rename, shorter old file", std::string(100, '#'), false},
        {"written in place, shorter old file", std::string(100, '#'), true},
        {"written in place, longer old file", std::string(500, '#'), true},
    };
    const std::string level = bytesOf(DefaultLevel);
    std::mt19937 random(20261215);
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.what);
        const KillFolder dir;
        const std::string chosen = dir.file("chosen.rlv");
        if (c.hardLinked) {
            writeFile(dir.file("other-name.rlv"), "");
            fs::create_hard_link(dir.file("other-name.rlv"), chosen);
        }
        writeFile(chosen, c.old);
        const auto duration = saveDuration(chosen, DefaultLevel);
        std::uniform_int_distribution<long> moment(0, duration.count());
        int oldSeen = 0;
        int newSeen = 0;
        for (int kill = 0; kill < Kills; ++kill) {
            writeFile(chosen, c.old);
            const pid_t child = startSave(chosen, DefaultLevel);
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            const std::string now = readFile(chosen);
            // A longer old file keeps its tail until the cut; the game reads
            // the first twelve lines, the new level, from it.
            const bool isNew =
                now == level ||
                (now.size() == c.old.size() && now.rfind(level, 0) == 0 &&
                 now.compare(level.size(), std::string::npos, c.old, level.size()) == 0);
            ASSERT_TRUE(now == c.old || isNew)
                << "kill " << kill << " left " << now.size() << " bytes";
            (now == c.old ? oldSeen : newSeen)++;
        }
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
