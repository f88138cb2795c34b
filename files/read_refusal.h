#pragma once

#include <optional>
#include <string_view>
#include <system_error>

namespace tumblo {

// Why a file from outside could not be read, as the game's error box and
// tumblo-level tell it: one reason for each way RegularFile and the level
// reader refuse a file, in the game's German and in the English of the
// command line.
struct ReadRefusal {
    std::string_view german;
    std::string_view english;
};

// The reason for `error`; nothing for an error the reader does not give
// (the caller then names the system's own).
std::optional<ReadRefusal> readRefusal(std::error_code error);

} // namespace tumblo
