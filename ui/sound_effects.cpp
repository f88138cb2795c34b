#include "ui/sound_effects.h"

#include "ui/quiet_alsa.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tumblo {

namespace {

// One channel per effect, numbered like the effects.
int channelOf(Effect effect) {
    return static_cast<int>(effect);
}

void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

// Short buffers, so an effect starts right with its key.
constexpr int ChunkSamples = 512;

} // namespace

void SoundEffects::open(const EffectPaths& files) {
    if (audioOpen_) {
        return;
    }
    silenceAlsaErrors();
    SDL_LogSetOutputFunction(discardLogMessage, nullptr);
    // The window's own event loop handles Ctrl+C and friends, not SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, ChunkSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audioOpen_ = true;
    Mix_AllocateChannels(static_cast<int>(EffectCount));
    for (std::size_t i = 0; i < EffectCount; ++i) {
        chunks_[i] = Mix_LoadWAV(files[i].c_str());
    }
}

void SoundEffects::play(Effect effect) {
    Mix_Chunk* chunk = chunks_[static_cast<std::size_t>(channelOf(effect))];
    if (audioOpen_ && chunk != nullptr) {
        Mix_PlayChannel(channelOf(effect), chunk, 0);
    }
}

bool SoundEffects::isPlaying(Effect effect) const {
    return audioOpen_ && Mix_Playing(channelOf(effect)) != 0;
}

void SoundEffects::close() {
    if (!audioOpen_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : chunks_) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpen_ = false;
}

} // namespace tumblo
