#pragma once

#include "game/game_host.h"

#include <array>
#include <cstddef>
#include <string>

namespace tumblo {

// The files the game ships with, named once: the window loads them by these
// names, make-assets writes them, the build's install rules copy them
// (game/CMakeLists.txt reads this file) and the tests check them. A name
// with "@2x" is the same picture at twice the size.

// Each effect with its sound file, in the order of `Effect`; make-assets
// has a synthesiser for each.
struct EffectAsset {
    Effect effect;
    const char* file;
};
inline constexpr std::array EffectAssets{
    EffectAsset{Effect::move, "sfx01.wav"},
    EffectAsset{Effect::solve, "sfx02.wav"},
    EffectAsset{Effect::win, "sfx03.wav"},
};

constexpr bool inEffectOrder() {
    for (std::size_t i = 0; i < EffectAssets.size(); ++i) {
        if (EffectAssets[i].effect != static_cast<Effect>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(inEffectOrder(), "an effect's sound is found by its number");

constexpr const char* effectFile(Effect effect) {
    return EffectAssets[static_cast<std::size_t>(effect)].file;
}

// The tiles of the ten palette entries, side by side.
inline constexpr const char* TileSheetFile = "stones.jpg";
inline constexpr const char* DoubleTileSheetFile = "stones@2x.jpg";

// The browser draws cells of any size and takes the smallest sheet at least
// as large, so that no tile is ever enlarged: besides the two above, the
// sheet of each of these tile sizes, "stones-SIZE.jpg".
inline constexpr std::array BrowserTileSizes{24, 48, 96, 144, 192, 288};

inline std::string browserTileSheetFile(int size) {
    return "stones-" + std::to_string(size) + ".jpg";
}

// Built into the About box, not installed beside the game.
inline constexpr const char* AboutPictureFile = "about.jpg";
inline constexpr const char* DoubleAboutPictureFile = "about@2x.jpg";
inline constexpr const char* GlobeGlyphFile = "globe.png";
inline constexpr const char* DoubleGlobeGlyphFile = "globe@2x.png";
inline constexpr const char* OkCheckGlyphFile = "ok-check.png";
inline constexpr const char* DoubleOkCheckGlyphFile = "ok-check@2x.png";

// The program icon "icons/tumblo-SIZE.png", in every size a desktop may ask
// for.
inline constexpr std::array IconSizes{16, 24, 32, 48, 64, 128, 256};

inline std::string iconFile(int size) {
    return "icons/tumblo-" + std::to_string(size) + ".png";
}

// The icons of the browser edition, which a phone shows on its home screen:
// the program icon in the two sizes installed pages must have, and one that
// fills its square to the edges, for the shape (circle, rounded square) a
// phone cuts out of it. Not installed with the desktop game.
inline constexpr const char* HomeScreenIconFile = "home-192.png";
inline constexpr const char* LargeHomeScreenIconFile = "home-512.png";
inline constexpr const char* MaskableHomeScreenIconFile = "home-maskable-512.png";
inline constexpr int HomeScreenIconSize = 192;
inline constexpr int LargeHomeScreenIconSize = 512;

} // namespace tumblo
