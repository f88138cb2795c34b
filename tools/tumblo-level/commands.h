#pragma once

#include "solver/search_memory.h"
#include "solver/solver.h"

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

namespace tumblo {

// Runs `tumblo-level` with its arguments (the program name left out) and
// returns the exit status: 0 done, 1 no solution, 2 a usage or file error,
// 3 the search met its limit, 4 the solver's answer failed its replay. Without
// --max-states, `solve` keeps as many states as fit in `searchBytes`; memory
// running out before that ends the search at its limit as well.
int runTumbloLevel(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                   std::size_t searchBytes = defaultSearchBytes());

} // namespace tumblo
