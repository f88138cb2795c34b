#pragma once

#include "game/level.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tumblo {

// A level as the text of a link's fragment (what follows the "#"), so that
// a level travels in the link itself; the README's "Level links" describes
// the format. The level comes first, in one of two forms:
//   "L1" and 67 characters: walls, gaps and the eight stones, three cells to
//        10 bits (the cells' tiles as the digits of a number below 1000);
//   "X1" and 160 characters: any 120 cell codes, byte for byte.
// Both in the URL-safe base64 alphabet (A-Z a-z 0-9 - _). Then, each at most
// once and in this order: ".s" and a solution (a byte a push, base64: the
// stone's cell, row after row, times two, plus one for a push to the right),
// ".c" and a challenge (a push count, in decimal).

// One push of a solution: the stone in (col, row) moved one column.
struct LinkPush {
    int col = 0;
    int row = 0;
    bool right = false;

    friend bool operator==(const LinkPush&, const LinkPush&) = default;
};

struct LevelLink {
    TLevel level;
    std::vector<LinkPush> solution; // empty: none
    int challenge = 0;              // 0: none

    friend bool operator==(const LevelLink&, const LevelLink&) = default;
};

// The most that a fragment may hold: longer ones are refused unread.
inline constexpr std::size_t MaxLinkCodeLength = 4096;
inline constexpr std::size_t MaxLinkPushes = 1000;
inline constexpr int MaxLinkChallenge = 9999;
// A compact level code, form and version included.
inline constexpr std::size_t CompactLevelCodeLength = 69;

// Why a fragment is no level. The numbers reach the page in its contract.
enum class LinkError {
    none = 0,
    empty = 1,          // no code at all
    tooLong = 2,        // more than MaxLinkCodeLength characters
    unknownVersion = 3, // a form or version this game does not know
    badLevel = 4,       // the level's characters do not make a level
    badSolution = 5,
    badChallenge = 6,
    badSection = 7, // something after the level that is no section, or twice
};

struct LinkReading {
    LinkError error = LinkError::none;
    LevelLink link; // only when error is none
};

// The fragment for `link` (without the "#"). Pushes outside the grid are
// not written: a solution holds at most MaxLinkPushes pushes, each of a
// cell of the grid; a challenge outside 1..MaxLinkChallenge is left out.
std::string linkCode(const LevelLink& link);

// Reads a fragment (with or without its leading "#"). Any text may come in:
// it is read in one pass over at most MaxLinkCodeLength characters.
LinkReading readLinkCode(std::string_view code);

// A short English name of each error, for command-line tools.
const char* linkErrorName(LinkError error);

} // namespace tumblo
