#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace tumblo {

// Runs `tumblo-level-generator` with its arguments (the program name left
// out) and returns the exit status: 0 done, 1 nothing made or found, 2 a
// usage error, 3 a file that cannot be read or written.
int runLevelGenerator(const std::vector<std::string_view>& args, std::ostream& out,
                      std::ostream& err);

} // namespace tumblo
