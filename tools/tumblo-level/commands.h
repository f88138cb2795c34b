#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace tumblo {

// Runs `tumblo-level` with its arguments (the program name left out) and
// returns the exit status: 0 done, 2 a usage or file error.
int runTumbloLevel(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

} // namespace tumblo
