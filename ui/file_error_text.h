#pragma once

#include <QString>

#include <system_error>

namespace tumblo {

// Why a file could not be read, in the player's words (German): the
// details of a load error and the reason of a failed open.
QString fileErrorText(std::error_code reason);

} // namespace tumblo
