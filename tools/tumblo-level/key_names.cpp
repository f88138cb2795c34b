/*
 * Translates between key words typed on the command line and 16-bit key codes: first through the
 * GameKeys table of names and codes, otherwise as a decimal number.
 */
#include "tools/tumblo-level/key_names.h"

#include "game/moves.h"
#include "game/parse_number.h"

#include <algorithm>
#include <cctype>

namespace tumblo {

namespace {

// The command line writes a key's name in capitals: SPACE, LEFT, ...
bool isNameOf(std::string_view word, std::string_view name) {
    // The size check comes first, so std::equal never reads past the end of `name`.
    return word.size() == name.size() &&
           std::equal(word.begin(), word.end(), name.begin(), [](char w, char n) {
               // Only the table's letter is raised to a capital, so the typed word must already be
               // in capitals: "LEFT" matches, "left" does not.
               return w == std::toupper(static_cast<unsigned char>(n));
           });
}

} // namespace

std::optional<std::uint16_t> parseKey(std::string_view word) {
    for (const auto& [name, code] : GameKeys) {
        if (isNameOf(word, name)) {
            return code;
        }
    }
    // Reached when no name matched, e.g. "37" is read as a number.
    return parseNumber<std::uint16_t>(word);
}

std::string keyName(std::uint16_t key) {
    for (const auto& [name, code] : GameKeys) {
        if (key == code) {
            std::string upper(name);
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            return upper;
        }
    }
    // A code with no name in the table prints as its number, e.g. 65 as "65".
    return std::to_string(key);
}

} // namespace tumblo
