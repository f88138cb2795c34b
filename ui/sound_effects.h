#pragma once

#include "game/game_host.h"

#include <array>
#include <string>

struct Mix_Chunk;

namespace tumblo {

// The files of the effects move, solve and win, by their bare names.
inline constexpr std::array<const char*, 3> EffectFiles = {"sfx01.wav", "sfx02.wav", "sfx03.wav"};
using EffectPaths = std::array<std::string, EffectFiles.size()>;

// The three effects "sfx01.wav" (move), "sfx02.wav" (solve) and "sfx03.wav"
// (win), from the current directory unless found elsewhere, each on a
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

    void open(const EffectPaths& files = {EffectFiles[0], EffectFiles[1], EffectFiles[2]});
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
