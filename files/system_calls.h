#pragma once

#include <string_view>
#include <system_error>

namespace tumblo {

// What the last failed system call left in errno.
std::error_code lastError();

// Writes all of `bytes` at the start of the file open as `fd`, going on
// where a signal or a short write stopped it.
std::error_code writeAll(int fd, std::string_view bytes);

} // namespace tumblo
