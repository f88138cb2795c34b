#pragma once

#include "game/asset_names.h"
#include "game/game_host.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

struct Mix_Chunk;

namespace tumblo {

// The files of the effects, by their bare names, in the order of `Effect`.
inline constexpr auto EffectFiles = [] {
    std::array<const char*, EffectAssets.size()> files{};
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i] = EffectAssets[i].file;
    }
    return files;
}();
using EffectPaths = std::array<std::string, EffectFiles.size()>;

inline EffectPaths bareEffectPaths() {
    EffectPaths paths;
    std::copy(EffectFiles.begin(), EffectFiles.end(), paths.begin());
    return paths;
}

// The effects (game/asset_names.h names their files), from the current
// directory unless found elsewhere, each on a
// channel of its own: starting an effect restarts it from its beginning and
// leaves the others alone.
// Nothing waits and every failure is silent: an effect that could not be
// loaded is simply not heard.
class SoundEffects {
  public:
    SoundEffects() = default;
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;
    ~SoundEffects() { close(); }

    void open(const EffectPaths& files = bareEffectPaths());
    void play(Effect effect);
    void close();

    bool isOpen() const { return audioOpen_; }
    // Whether the effect is sounding right now.
    bool isPlaying(Effect effect) const;

  private:
    static constexpr std::size_t EffectCount = EffectFiles.size();

    bool audioOpen_ = false;
    std::array<Mix_Chunk*, EffectCount> chunks_{};
};

} // namespace tumblo
