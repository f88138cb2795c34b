#include "ui/sound_effects.h"

#include "files/regular_file.h"
#include "ui/quiet_alsa.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string_view>

namespace tumblo {

namespace {

// One channel per effect, numbered like the effects.
int channelOf(Effect effect) {
    return static_cast<int>(effect);
}

void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

// Short buffers, so an effect starts right with its key.
constexpr int ChunkSamples = 512;

// The game's effects last a few seconds; a sound longer than MaxSeconds,
// or taking more than MaxMixedBytes once converted to the mixer's rate and
// format, is not loaded, so hostile sounds cannot take much memory. A larger
// file is refused unread.
constexpr double MaxSeconds = 10.0;
constexpr double MaxMixedBytes = 4.0 * 1024 * 1024;
constexpr std::size_t MaxSoundFileSize = 4 * 1024 * 1024;

bool isWave(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

SDL_RWops* memoryStream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

double frameBytes(SDL_AudioFormat format, int channels) {
    return SDL_AUDIO_BITSIZE(format) / 8.0 * channels;
}

// Whether the sound lasts at most MaxSeconds and, converted for the mixer,
// stays within MaxMixedBytes.
bool fitsTheMixer(const std::string& bytes) {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(memoryStream(bytes), 1, &spec, &samples, &length) == nullptr) {
        return false;
    }
    SDL_FreeWAV(samples);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || spec.freq <= 0 || spec.channels == 0) {
        return false;
    }
    const double frames = length / frameBytes(spec.format, spec.channels);
    const double seconds = frames / spec.freq;
    return seconds <= MaxSeconds && seconds * rate * frameBytes(format, channels) <= MaxMixedBytes;
}

// The effect in file `name`, or nothing when it is no WAV file that fits.
Mix_Chunk* loadEffect(const std::string& name) {
    const auto bytes = readRegularFile(name, MaxSoundFileSize);
    if (!bytes || !isWave(*bytes) || !fitsTheMixer(*bytes)) {
        return nullptr;
    }
    return Mix_LoadWAV_RW(memoryStream(*bytes), 1);
}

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
        chunks_[i] = loadEffect(files[i]);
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
