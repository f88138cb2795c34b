#pragma once

#include <QString>

#include <string_view>

namespace tumblo {

// One of the game's UTF-8 texts as Qt shows it.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tumblo
