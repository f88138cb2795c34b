#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <string>
#include <thread>

namespace tumblo::test {

// Runs `work` and gives it 10 s: work that waits on a pipe or a device ends
// the test program with a message rather than hang it. The work runs on the
// calling thread, as in the game; only the watch runs on one of its own.
inline void withinDeadline(const std::function<void()>& work, const std::string& what) {
    std::promise<void> finished;
    std::thread watch([done = finished.get_future(), what] {
        if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            std::cerr << what << ": still waiting after 10 s\n";
            std::_Exit(EXIT_FAILURE);
        }
    });
    work();
    finished.set_value();
    watch.join();
}

} // namespace tumblo::test
