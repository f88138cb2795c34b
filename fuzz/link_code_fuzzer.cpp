// Reads any bytes as a level link's fragment. What reads is a level link
// whose code is exactly the bytes read (each link has one code) and which
// reads back as itself.

#include "game/level_code.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tumblo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view code(reinterpret_cast<const char*>(data), size);
    const LinkReading reading = readLinkCode(code);
    if (reading.error != LinkError::none) {
        return 0;
    }
    if (code.starts_with('#')) {
        code.remove_prefix(1);
    }
    const std::string again = linkCode(reading.link);
    if (again != code || readLinkCode(again).link != reading.link) {
        std::abort();
    }
    return 0;
}
