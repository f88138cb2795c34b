#pragma once

#include <cstdint>

namespace assets {

// Integer hash for repeatable texture noise; no global random state so every
// run draws the same pixels.
constexpr std::uint32_t hash3(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Value in [-1, 1].
constexpr double signedNoise(int x, int y, std::uint32_t seed) {
    const auto h = hash3(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed);
    return static_cast<double>(h % 2001u) / 1000.0 - 1.0;
}

} // namespace assets
