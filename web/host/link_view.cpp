/*
 * Moves link data between the core's link types and the flat LinkView and byte layout the page
 * reads and writes: readings and made codes fill the view, and pushes the page wrote come back as
 * LinkPush values.
 */
#include "web/host/link_view.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tumblo {

// The longest code: the long form of a level, the longest solution and the
// largest challenge.
static_assert(2 + 160 + 2 + (MaxLinkPushes * 8 + 5) / 6 + 6 <= MaxLinkCodeLength);

// Zeroing the view first leaves a failed reading with only its error, and no pushes or challenge
// from a call before.
void fillLinkView(LinkView& view, const LinkReading& reading) {
    view = LinkView{};
    view.error = static_cast<std::int32_t>(reading.error);
    if (reading.error != LinkError::none) {
        return;
    }
    view.challenge = reading.link.challenge;
    view.pushCount = static_cast<std::int32_t>(reading.link.solution.size());
    std::uint8_t* out = view.pushes;
    for (const LinkPush& push : reading.link.solution) {
        *out++ = static_cast<std::uint8_t>(push.col);
        *out++ = static_cast<std::uint8_t>(push.row);
        *out++ = push.right ? 1 : 0;
    }
}

void fillLinkCode(LinkView& view, const LevelLink& link) {
    const std::string code = linkCode(link);
    view = LinkView{};
    view.challenge = link.challenge;
    view.codeLength = static_cast<std::int32_t>(code.size());
    std::memcpy(view.code, code.data(), code.size());
}

std::vector<LinkPush> pushesFromBytes(const std::uint8_t* bytes, int count) {
    std::vector<LinkPush> pushes;
    // A count of 5 reads bytes 0 to 14; a negative count reads none.
    const int taken = std::clamp(count, 0, static_cast<int>(MaxLinkPushes));
    for (int i = 0; i < taken; ++i, bytes += 3) {
        pushes.push_back({bytes[0], bytes[1], bytes[2] != 0});
    }
    return pushes;
}

} // namespace tumblo
