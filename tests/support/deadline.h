#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <string>

namespace tumblo::test {

// Runs `work` on a thread of its own and gives it 10 s: work that waits on a
// pipe or a device ends the test program with a message rather than hang it.
inline void withinDeadline(const std::function<void()>& work, const std::string& what) {
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::cerr << what << ": still waiting after 10 s\n";
        std::_Exit(EXIT_FAILURE);
    }
    done.get();
}

} // namespace tumblo::test
