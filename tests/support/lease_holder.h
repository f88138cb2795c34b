#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace tumblo::test {

// Another process holds a write lease on a file: whoever opens it waits
// until the holder lets go, which this one never does.
class LeaseHolder {
  public:
    explicit LeaseHolder(const std::filesystem::path& file) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            // Gone with the test program, even when a stall ends it.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::signal(SIGIO, SIG_IGN);
            const int fd = ::open(file.c_str(), O_RDWR);
            const char held = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? 1 : 0;
            (void)!::write(ready[1], &held, 1);
            for (;;) {
                ::pause();
            }
        }
        char held = 0;
        held_ = ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    LeaseHolder(const LeaseHolder&) = delete;
    LeaseHolder& operator=(const LeaseHolder&) = delete;
    ~LeaseHolder() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }

    bool held() const { return held_; }

  private:
    pid_t child_ = -1;
    bool held_ = false;
};

} // namespace tumblo::test
