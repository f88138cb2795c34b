#pragma once

#include <optional>
#include <string_view>

namespace tumblo {

// What `tumblo-level --help` prints.
extern const std::string_view ToolHelp;

// What `tumblo-level COMMAND --help` prints; nothing for an unknown command.
std::optional<std::string_view> commandHelp(std::string_view command);

// Whether `word` asks for help (--help or -h).
bool asksForHelp(std::string_view word);

} // namespace tumblo
