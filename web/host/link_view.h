#pragma once

#include "game/level_code.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumblo {

// What the page reads after it asked the core for a level's link code, or
// opened a link: the error (a LinkError), the link's challenge and solution,
// and the code, NUL-terminated.
struct LinkView {
    std::int32_t error = 0;
    std::int32_t challenge = 0; // 0: none
    std::int32_t pushCount = 0;
    // Three bytes a push: the stone's column and row, 1 for a push to the right.
    std::uint8_t pushes[MaxLinkPushes * 3] = {};
    std::int32_t codeLength = 0;
    char code[MaxLinkCodeLength + 1] = {};
};

// Where a level's file bytes start in the page's buffer when a link is made
// of them: after the room of the longest solution.
inline constexpr std::size_t LinkSolutionRoom = MaxLinkPushes * 3;

// Fills `view` from a reading of a link's code (the code itself left out).
void fillLinkView(LinkView& view, const LinkReading& reading);

// The link code of `link` in `view`, with its solution and challenge.
void fillLinkCode(LinkView& view, const LevelLink& link);

// The pushes of a solution that the page wrote into `bytes`, three bytes a
// push as in LinkView, at most MaxLinkPushes of them.
std::vector<LinkPush> pushesFromBytes(const std::uint8_t* bytes, int count);

} // namespace tumblo
