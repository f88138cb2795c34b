// The browser never writes files: a level is saved as a download of the
// bytes the core's writer makes. This stands in for the core's file saving,
// which is not built for the browser.
#include "game/file_save.h"

namespace tumblo {

std::error_code saveFileAs(const std::string&, std::string_view) {
    return std::make_error_code(std::errc::not_supported);
}

} // namespace tumblo
