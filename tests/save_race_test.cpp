// Another user flips a link in a sticky shared folder, over and over, while
// the player saves under the link's name: now there is a link to a file that
// does not exist yet in a folder only the player may write, now there is
// nothing. No save may ever create that file.

#include "files/level_file_io.h"
#include "game/level.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <string>

using namespace tumblo;
namespace fs = std::filesystem;

namespace {

#if TUMBLO_SLOW_BUILD
constexpr int Saves = 2000;
#else
constexpr int Saves = 10000;
#endif

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// A folder in memory where there is one, so that the synced saves are
// quick: a sticky folder anyone may write, and the player's own folder.
class RaceGround {
  public:
    RaceGround() {
        const fs::path memory = "/dev/shm";
        const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
        root_ = base / ("tumblo-race-" + std::to_string(std::random_device()()));
        fs::create_directory(root_);
        ::chmod(root_.c_str(), 0755);
        fs::create_directory(shared());
        ::chmod(shared().c_str(), 01777);
        fs::create_directory(own());
        ::chmod(own().c_str(), 0700);
    }
    RaceGround(const RaceGround&) = delete;
    RaceGround& operator=(const RaceGround&) = delete;
    ~RaceGround() { fs::remove_all(root_); }

    fs::path shared() const { return root_ / "shared"; }
    fs::path own() const { return root_ / "own"; }

  private:
    fs::path root_;
};

// The other user's loop: the link, then nothing, until it is stopped.
class LinkFlipper {
  public:
    LinkFlipper(const fs::path& link, const fs::path& target) {
        child_ = ::fork();
        if (child_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0) {
                ::_exit(1);
            }
            for (;;) {
                (void)!::symlink(target.c_str(), link.c_str());
                ::unlink(link.c_str());
            }
        }
    }
    LinkFlipper(const LinkFlipper&) = delete;
    LinkFlipper& operator=(const LinkFlipper&) = delete;
    ~LinkFlipper() {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }

  private:
    pid_t child_ = -1;
};

} // namespace

TEST(SaveRace, FlippedLinkOfAnotherUserNeverCreatesItsFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "SKIPPED: the link flipper runs as another user, which needs root";
    }
    const RaceGround ground;
    const fs::path chosen = ground.shared() / "race.rlv";
    const fs::path target = ground.own() / "planted.rlv";
    int written = 0;
    int refused = 0;
    {
        const LinkFlipper flipper(chosen, target);
        for (int save = 0; save < Saves && !fs::exists(target); ++save) {
            if (saveLevelFile(chosen.string(), DefaultLevel)) {
                ++written;
                // The save made its own file under the name: gone again, so
                // that the flipping goes on.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chosen)));
                fs::remove(chosen);
            } else {
                ++refused;
            }
        }
    }
    EXPECT_FALSE(fs::exists(target)) << "a save created the file the link named";
    std::cout << "saves that wrote their own file: " << written
              << ", refused on meeting the link: " << refused << '\n';
    EXPECT_EQ(written + refused, Saves);
}
