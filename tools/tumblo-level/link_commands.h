#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

namespace tumblo {

// The commands that turn levels into links and back, and make the level of
// a day. Each takes the command's arguments after its name and returns the
// exit status of runTumbloLevel.
//   link FILE [--solution] [--challenge N]   prints the link's fragment
//   unlink FRAGMENT OUT                      writes the level file OUT
//   daily YYYY-MM-DD OUT                     writes the day's level, prints its par
int linkCommand(const std::vector<std::string_view>& args, std::size_t searchBytes,
                std::ostream& out, std::ostream& err);
int unlinkCommand(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);
int dailyCommand(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

} // namespace tumblo
